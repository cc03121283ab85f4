// The template reader on seeded mutations of templates written from the test
// models: every read ends, shows at most one message, and leaves a model whose
// counts lie within its tables (the sanitizers of the test build catch any
// access beyond them); a read that reports success leaves a consistent model.
#include "TemplateFileFixture.h"

namespace {
class TemplateFileMutationTest : public TemplateFileFixture {};

TEST_F(TemplateFileMutationTest, EveryMutationIsReadSafely)
{
    std::vector<std::string> seeds;
    BuildCompositeTemplateModel();
    seeds.push_back(TextAndFreshModel());
    BuildSimpleTemplateModel();
    seeds.push_back(TextAndFreshModel());
    BuildManyLayersModel(Context());
    PlanesFromSelectedNodes();
    seeds.push_back(TextAndFreshModel());
    seeds.push_back(ReplaceLine(seeds[0], "VORONEL_TEMPLATE_FILE 2", "VORONEL_TEMPLATE_FILE 1"));

    const MutationCounts counts =
        ReadMutations(seeds, 20261213, 400, [this](const std::string& text) {
            return files().ReadTemplateText(text, 1);
        });
    // The mutations reach both outcomes in numbers.
    EXPECT_GT(counts.complete, 100);
    EXPECT_GT(counts.failed, 100);
}
} // namespace
