// The run-mode tab: the mode buttons, starting, extending and ending a batch
// set-up, and OK adding runs while the settings file stays as it was.
#include "FrmMainFixture.h"
#include "ScopedDataHome.h"
#include "VNNumDataPrep.h"
#include "session/BatchRuns.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Fixture adding typed button lookup and reading whole files from the page folder.
class FrmMainRunModeTest : public FrmMainFixture {
  protected:
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    // The file is read in binary, so CR LF pairs are kept for byte-exact comparison; a file that
    // cannot be opened yields an empty string.
    std::string PageFile(const char* name) const
    {
        std::ifstream in(page / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FrmMainRunModeTest, TheModeDecidesWhichBatchControlsAct)
{
    const struct {
        const char* name;
        int runs;
        bool extend;
    } cases[] = {{"no runs yet", 0, false}, {"three runs", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The run count is set before the radio button is checked, so the enabling done at the
        // switch sees that count.
        rt().iBatchNum = c.runs;
        Find<QRadioButton>("rbGbModeBatch")->setChecked(true);
        EXPECT_TRUE(rt().bBatchMode);
        EXPECT_TRUE(Button("btnStartNewBatch")->isEnabled());
        EXPECT_EQ(Button("btnExtendBatchSetup")->isEnabled(), c.extend);
        EXPECT_EQ(Box("txtBatchName")->isEnabled(), c.extend);

        // Single-run mode disables all three batch buttons and the name box, leaves set-up, and
        // restores OK and Cancel.
        Find<QRadioButton>("rbGbModeSingleRun")->setChecked(true);
        EXPECT_FALSE(rt().bBatchMode);
        EXPECT_FALSE(rt().bSettingUpBatch);
        for (const char* name : {"btnStartNewBatch", "btnExtendBatchSetup", "btnEndBatchSetup"})
            EXPECT_FALSE(Button(name)->isEnabled()) << name;
        EXPECT_FALSE(Box("txtBatchName")->isEnabled());
        EXPECT_EQ(Button("btnOK")->text(), "OK");
        EXPECT_TRUE(Button("btnCancel")->isEnabled());
        EXPECT_FALSE(Button("btnSaveWtdFile")->isVisible());
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmMainRunModeTest, ANewSetUpOverExistingRunsAsksFirst)
{
    rt().iBatchNum = 3;
    Find<QRadioButton>("rbGbModeBatch")->setChecked(true);
    // Answer No leaves the three runs and the normal OK button; the Yes that follows resets the
    // count to 0 and enters set-up.
    platform.answers = {vn::MessageAnswer::No};
    Button("btnStartNewBatch")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "OK to overwrite existing batch ?");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
    EXPECT_EQ(rt().iBatchNum, 3);
    EXPECT_FALSE(rt().bSettingUpBatch);
    EXPECT_EQ(Button("btnOK")->text(), "OK");

    platform.answers = {vn::MessageAnswer::Yes};
    Button("btnStartNewBatch")->click();
    // Messages accumulate across clicks, so the second question makes the count 2.
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(rt().iBatchNum, 0);
    EXPECT_TRUE(rt().bSettingUpBatch);
    // During set-up OK reads "Add to Batch", Cancel is disabled, the save button shows, and only
    // End remains of the batch buttons.
    EXPECT_EQ(Button("btnOK")->text(), "Add to Batch");
    EXPECT_FALSE(Button("btnCancel")->isEnabled());
    EXPECT_TRUE(Button("btnSaveWtdFile")->isVisible());
    EXPECT_FALSE(Button("btnExtendBatchSetup")->isEnabled());
    EXPECT_TRUE(Button("btnEndBatchSetup")->isEnabled());
    EXPECT_EQ(Box("txtBatchRuns")->text(), "Number of runs in batch : 0");
}

TEST_F(FrmMainRunModeTest, OkAddsRunsAndLeavesTheSettingsFileAsItWas)
{
    // The triangle with the well at (500, 300) gives OK a model to add as runs. At y 300 the
    // triangle spans x 187.5 to 812.5, so the well lies inside.
    Outline({{0, 0}, {1000, 0}, {500, 800}}, true);
    model().WellConfig.dXPosition = 500.0;
    model().WellConfig.dYPosition = 300.0;
    // The settings file is written with CR LF beforehand, so the byte comparison at the end proves
    // adding runs never rewrote it.
    std::ofstream(page / "voronel.set", std::ios::binary) << "before the set-up\r\n";
    SelectTab(3);
    Find<QRadioButton>("rbGbModeBatch")->setChecked(true);
    Button("btnStartNewBatch")->click();

    // Without a name no run is added.
    Button("btnOK")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Provide batch name");
    EXPECT_EQ(platform.messages[0].caption, "Information");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Information);
    EXPECT_EQ(rt().iBatchNum, 0);

    Type(Box("txtBatchName"), "wells");
    // Two clicks add runs 1 and 2. The second run's own numbered file, data2.set, is not empty.
    Button("btnOK")->click();
    Button("btnOK")->click();
    // Still only the earlier "Provide batch name" message.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(rt().iBatchNum, 2);
    // Adding a run keeps the window open.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(PageFile("data2.set").empty());
    EXPECT_EQ(Box("txtBatchRuns")->text(), "Number of runs in batch : 2");
    EXPECT_EQ(PageFile("voronel.set"), "before the set-up\r\n");

    // Ending set-up keeps the two runs, so Extend is enabled again and End disabled.
    Button("btnEndBatchSetup")->click();
    EXPECT_FALSE(rt().bSettingUpBatch);
    EXPECT_EQ(Button("btnOK")->text(), "OK");
    EXPECT_TRUE(Button("btnCancel")->isEnabled());
    EXPECT_FALSE(Button("btnSaveWtdFile")->isVisible());
    EXPECT_TRUE(Button("btnExtendBatchSetup")->isEnabled());
    EXPECT_FALSE(Button("btnEndBatchSetup")->isEnabled());
}

TEST_F(FrmMainRunModeTest, TheHostGetsTheBatchListOfTheRunsSetUp)
{
    // The data home is redirected for this test's scope, so BatchFolder lies under the page
    // folder.
    const ScopedDataHome dataHome((page / "data").string());
    // The buffer is pre-filled so the test can see that the call writes an empty string when no
    // run was set up.
    char path[512] = "untouched";
    // No run set up: nothing is written.
    EXPECT_EQ(CFrmMain_SetupBatchRun(window.get(), 0, path, sizeof path), 0);
    EXPECT_STREQ(path, "");
    EXPECT_FALSE(std::filesystem::exists(vn::BatchFolder() + "data.set"));

    Outline({{0, 0}, {1000, 0}, {500, 800}}, true);
    model().WellConfig.dXPosition = 500.0;
    model().WellConfig.dYPosition = 300.0;
    SelectTab(3);
    Find<QRadioButton>("rbGbModeBatch")->setChecked(true);
    Button("btnStartNewBatch")->click();
    Type(Box("txtBatchName"), "wells");
    Button("btnOK")->click();
    Button("btnOK")->click();
    Button("btnEndBatchSetup")->click();

    // The return value is the run count. The list holds "BATCH", the count, then for each run its
    // file path, a line "1 1 1 0" and a line "0".
    EXPECT_EQ(CFrmMain_SetupBatchRun(window.get(), 0, path, sizeof path), 2);
    const std::string folder = vn::BatchFolder();
    EXPECT_EQ(std::string(path), folder + "data.set");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "BATCH\n2\n" + folder + "data1.set\n1 1 1 0\n0\n" + folder +
                              "data2.set\n1 1 1 0\n0\n");

    // A buffer too small gets as much of the path as fits.
    char shortPath[8];
    // An 8-byte buffer holds 7 characters and the terminating null.
    EXPECT_EQ(CFrmMain_SetupBatchRun(window.get(), 0, shortPath, sizeof shortPath), 2);
    EXPECT_EQ(std::string(shortPath), (folder + "data.set").substr(0, 7));
}

} // namespace
