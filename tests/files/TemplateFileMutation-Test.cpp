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

    std::mt19937 random(20261213);
    constexpr int kMutationsPerSeed = 400;
    int complete = 0;
    int failed = 0;
    for (const std::string& seed : seeds) {
        for (int i = 0; i < kMutationsPerSeed; ++i) {
            const std::string text = Mutate(seed, random);
            platform.messages.clear();
            const bool read = files().ReadTemplateText(text, 1);
            ASSERT_LE(platform.messages.size(), 1u) << text;
            ASSERT_EQ(ModelOutsideItsTables(), "") << text;
            if (read) {
                ++complete;
                ASSERT_EQ(CompleteModelInconsistency(), "") << text;
            } else {
                ++failed;
            }
        }
    }
    // The mutations reach both outcomes in numbers.
    EXPECT_GT(complete, 100);
    EXPECT_GT(failed, 100);
}
} // namespace
