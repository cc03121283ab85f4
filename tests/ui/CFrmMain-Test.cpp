#include "ModelFixture.h"
#include "TestApplication.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class CFrmMainTest : public ModelFixture {
  protected:
    CFrmMainTest() { TestApplication(); }
};

// Clicks a button of the window as soon as its event loop runs.
void ClickSoon(CFrmMain& window, const char* button)
{
    QTimer::singleShot(0, &window,
                       [&window, button] { window.findChild<QPushButton*>(button)->click(); });
}
} // namespace

TEST_F(CFrmMainTest, WindowJoinsTheExistingModelAndGivesTheEngineItsPanel)
{
    C2DCalculation* engine = CFrmMain::objC2DCalculation.get();
    CFrmMain window(&hostRecord);
    EXPECT_EQ(CFrmMain::objC2DCalculation.get(), engine);
    EXPECT_EQ(engine->m_pPanel, window.DrawingPanel());
    EXPECT_EQ(window.windowTitle(), "Voronel Data Preparation");
}

TEST_F(CFrmMainTest, OkOnAnEmptyModelReportsBackToTheHost)
{
    CFrmMain window(&hostRecord);
    // The fluid type in force once the window has loaded.
    QTimer::singleShot(0, &window, [&window] {
        CFrmMain::RTData->iFluidType = 2;
        window.findChild<QPushButton*>("btnOK")->click();
    });
    EXPECT_EQ(window.ShowDialog(), 1);
    EXPECT_TRUE(CFrmMain::RTData->bVoronelDataInit);
    EXPECT_EQ(hostRecord.iFluidType, 2);
}

TEST_F(CFrmMainTest, CancelRestoresTheHostsFluidType)
{
    hostRecord.iFluidType = 1;
    CFrmMain window(&hostRecord);
    CFrmMain::RTData->iFluidType = 0;
    CFrmMain::RTData->bVoronelDataInit = true;
    ClickSoon(window, "btnCancel");
    EXPECT_EQ(window.ShowDialog(), 2);
    EXPECT_EQ(CFrmMain::RTData->iFluidType, 1);
    EXPECT_FALSE(CFrmMain::RTData->bVoronelDataInit);
}

TEST_F(CFrmMainTest, DestroyedWindowLeavesNoPanelBehind)
{
    {
        CFrmMain window(&hostRecord);
    }
    EXPECT_EQ(CFrmMain::objC2DCalculation->m_pPanel, nullptr);
}
