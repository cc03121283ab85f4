// The reader on a few thousand seeded mutations of real settings files: every
// read ends, shows at most one message, and leaves a model whose counts lie
// within its tables (the sanitizers of the test build catch any access beyond
// them).
#include "SettingsFileFixture.h"
#include "SmallSettingsFile.h"

namespace {
using Options = SmallSettingsFile::Options;

class SettingsFileMutationTest : public SettingsFileFixture {
  protected:
    SettingsFileMutationTest() : SettingsFileFixture(true) {}
};

} // namespace

TEST_F(SettingsFileMutationTest, EveryMutationIsReadSafely)
{
    std::vector<std::string> seeds = {
        ReadWholeFile(SourcePath("examples/page/voronel.set")),
        SmallSettingsFile(Options{.layout = 1, .nodes = 5, .subLayers = 3, .internalLine = true})
            .Text(),
        SmallSettingsFile(Options{.layout = 2, .nodeFields = 10, .regions = 2}).Text(),
        SmallSettingsFile(
            Options{.layout = 4, .subLayers = 4, .radial = 2, .regions = 3, .internalLine = true})
            .Text(),
    };
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("tests/files/data")))
        seeds.push_back(ReadWholeFile(entry.path()));
    for (const std::string& seed : seeds)
        ASSERT_GT(seed.size(), 100u);

    const MutationCounts counts = ReadMutations(
        seeds, 20240611, 500,
        [this](const std::string& text) { return files().ReadVoronelIniText(text); },
        [this] { return rt().bVoronelDataValid; });
    // The mutations reach both outcomes in numbers.
    EXPECT_GT(counts.complete, 100);
    EXPECT_GT(counts.failed, 100);
}
