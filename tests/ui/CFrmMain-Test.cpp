/*
 * Tests of the main window against the process-wide model built by the fixture. They check that
 * the window reuses the existing engine and hands it its panel, that OK copies the fluid type into
 * the host record, and that Cancel restores the host's value. They also check that showing the
 * window reads the page's settings file, and that destroying the window clears the engine's panel.
 * Each dialog is closed by a click queued on the event loop before ShowDialog runs that loop.
 */
#include "ModelFixture.h"
#include "TestApplication.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
class CFrmMainTest : public ModelFixture {
  protected:
    CFrmMainTest() { TestApplication(); }
};

// Clicks a button of the window as soon as its event loop runs.
void ClickSoon(CFrmMain& window, const char* button)
{
    // A zero-delay timer with the window as context fires once ShowDialog's event loop starts, and
    // is dropped if the window is destroyed first; the button is looked up by object name only at
    // that moment.
    QTimer::singleShot(0, &window,
                       [&window, button] { window.findChild<QPushButton*>(button)->click(); });
}
} // namespace

TEST_F(CFrmMainTest, WindowJoinsTheExistingModelAndGivesTheEngineItsPanel)
{
    // The engine the fixture built; constructing the window must not replace it.
    C2DCalculation* engine = CFrmMain::objC2DCalculation.get();
    CFrmMain window(&hostRecord);
    EXPECT_EQ(CFrmMain::objC2DCalculation.get(), engine);
    EXPECT_EQ(engine->m_pPanel, window.DrawingPanel());
    EXPECT_EQ(window.windowTitle(), "Voronel Data Preparation");
}

TEST_F(CFrmMainTest, OkOnAnEmptyModelReportsBackToTheHost)
{
    CFrmMain window(&hostRecord);
    // The fluid type is changed in the open window (loading it starts from
    // the host's), then OK is clicked.
    QTimer::singleShot(0, &window, [&window] {
        // Set while the dialog is open, after loading has taken the host's value, so only the OK
        // path can carry this 2 into hostRecord.
        CFrmMain::RTData->iFluidType = 2;
        window.findChild<QPushButton*>("btnOK")->click();
    });
    // OK gives 1; the cancel test below expects 2.
    EXPECT_EQ(window.ShowDialog(), 1);
    EXPECT_TRUE(CFrmMain::RTData->bVoronelDataInit);
    EXPECT_EQ(hostRecord.iFluidType, 2);
}

TEST_F(CFrmMainTest, CancelRestoresTheHostsFluidType)
{
    hostRecord.iFluidType = 1;
    CFrmMain window(&hostRecord);
    // Both changes are made before the dialog runs; Cancel must put the host's 1 back and clear
    // the init flag.
    CFrmMain::RTData->iFluidType = 0;
    CFrmMain::RTData->bVoronelDataInit = true;
    ClickSoon(window, "btnCancel");
    EXPECT_EQ(window.ShowDialog(), 2);
    EXPECT_EQ(CFrmMain::RTData->iFluidType, 1);
    EXPECT_FALSE(CFrmMain::RTData->bVoronelDataInit);
}

TEST_F(CFrmMainTest, ShowingTheWindowReadsThePagesSettingsFile)
{
    const std::filesystem::path page =
        std::filesystem::temp_directory_path() / ("vn_frm_load_" + std::to_string(getpid()));
    std::filesystem::create_directories(page);
    CFrmMain::m_strPagePath = page.string() + "/";
    {
        // A triangle in the oldest layout: node count first, Y growing south.
        std::ofstream file(page / "voronel.set", std::ios::binary);
        // The third node's y of -400 is expected to come back as 400 in the check below.
        const char* const lines[] = {"3",
                                     "2",
                                     "0 0 100 0 0 10 0 1 0 1",
                                     "500 0 100 0 0 10 0 2 0 1",
                                     "0 -400 100 0 0 10 0 3 0 1",
                                     "1",
                                     "0",
                                     "1",
                                     "0 0",
                                     "0 0 0",
                                     "1",
                                     "0",
                                     "1 1 1",
                                     "0.2 1 0.00001",
                                     "1 100 3000",
                                     "0.3",
                                     "100 -100 100",
                                     "0 0 0",
                                     "0",
                                     "0",
                                     "0",
                                     "0 0 0",
                                     "0",
                                     "0 0",
                                     "1000 1000",
                                     "0 0",
                                     "No-map-file",
                                     "0",
                                     "1",
                                     "0",
                                     "0 0",
                                     "1",
                                     "1",
                                     "3",
                                     "0",
                                     "0 1 2 ",
                                     "0",
                                     "1 ",
                                     "0 0 0",
                                     "0",
                                     "0",
                                     "0 500",
                                     "0 400",
                                     "0 0",
                                     "0",
                                     "0",
                                     "0"};
        // Lines end in CR LF; the binary mode keeps the stream from converting line endings.
        for (const char* line : lines)
            file << line << "\r\n";
    }
    CFrmMain window(&hostRecord);
    ClickSoon(window, "btnCancel");
    // Cancel still leaves the model as it was read, so the checks below see what loading produced.
    window.ShowDialog();
    EXPECT_EQ(CFrmMain::VNData->ResGeometry.iNumNodes, 3);
    EXPECT_DOUBLE_EQ(CFrmMain::VNData->ResGeometry.Area[2].y, 400.0);
    EXPECT_EQ(CFrmMain::VNData->ReservoirAreal.iNumRegions, 1);
    std::filesystem::remove_all(page);
}

TEST_F(CFrmMainTest, DestroyedWindowLeavesNoPanelBehind)
{
    {
        CFrmMain window(&hostRecord);
    }
    // Checked after the window's destructor ran at the end of the block above.
    EXPECT_EQ(CFrmMain::objC2DCalculation->m_pPanel, nullptr);
}
