#include "ViewFixture.h"

namespace {
class SetViewTest : public ViewFixture {
  protected:
    void SetPlan()
    {
        rt.iXAxisShift = 120;
        rt.iYAxisShift = 80;
        rt.dXDistance = 4000.0;
        rt.dYDistance = 2000.0;
        rt.dXMin = -1500.0;
        rt.dXMax = 2500.0;
        rt.dYMin = -700.0;
        rt.dYMax = 1300.0;
    }
    void ExpectPlanInPlace()
    {
        EXPECT_EQ(rt.iXAxisShift, 120);
        EXPECT_EQ(rt.iYAxisShift, 80);
        EXPECT_DOUBLE_EQ(rt.dXDistance, 4000.0);
        EXPECT_DOUBLE_EQ(rt.dYDistance, 2000.0);
        EXPECT_DOUBLE_EQ(rt.dXMin, -1500.0);
        EXPECT_DOUBLE_EQ(rt.dXMax, 2500.0);
        EXPECT_DOUBLE_EQ(rt.dYMin, -700.0);
        EXPECT_DOUBLE_EQ(rt.dYMax, 1300.0);
    }
    void ExpectPlanSaved()
    {
        EXPECT_EQ(rt.iOldXAxisShift, 120);
        EXPECT_EQ(rt.iOldYAxisShift, 80);
        EXPECT_DOUBLE_EQ(rt.dOldXDistance, 4000.0);
        EXPECT_DOUBLE_EQ(rt.dOldYDistance, 2000.0);
        EXPECT_DOUBLE_EQ(rt.dOldXMin, -1500.0);
        EXPECT_DOUBLE_EQ(rt.dOldXMax, 2500.0);
        EXPECT_DOUBLE_EQ(rt.dOldYMin, -700.0);
        EXPECT_DOUBLE_EQ(rt.dOldYMax, 1300.0);
    }
};
} // namespace

TEST_F(SetViewTest, EnteringTheElevationSavesThePlanAndLeavingRestoresIt)
{
    SetPlan();
    engine.SetView(3);
    EXPECT_TRUE(rt.bElevation);
    ExpectPlanSaved();
    EXPECT_EQ(rt.iXAxisShift, 0);
    EXPECT_EQ(rt.iYAxisShift, 0);

    // The elevation changes the live values; the plan comes back whole.
    rt.dXMin = 1.0;
    rt.dXDistance = 2.0;
    rt.iXAxisShift = 17;
    engine.SetView(2);
    EXPECT_FALSE(rt.bElevation);
    ExpectPlanInPlace();
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SetViewTest, OneTogglesAndRepeatsDoNotOverwriteTheSavedPlan)
{
    SetPlan();
    engine.SetView(1);
    EXPECT_TRUE(rt.bElevation);
    rt.dXMin = 55.0;
    engine.SetView(3); // already there: the saved plan stays
    ExpectPlanSaved();
    engine.SetView(1);
    EXPECT_FALSE(rt.bElevation);
    ExpectPlanInPlace();
    engine.SetView(2); // already in the plan: nothing to restore
    ExpectPlanInPlace();
}

TEST_F(SetViewTest, AWindowThatRaisedTheFlagFirstStillSavesThePlan)
{
    SetPlan();
    rt.bElevation = true; // the 3D button sets the flag, then switches
    engine.SetView(3);
    ExpectPlanSaved();
    EXPECT_EQ(rt.iXAxisShift, 0);
    engine.SetView(2);
    ExpectPlanInPlace();
}

TEST_F(SetViewTest, APlanReadMeanwhileIsNotOverwrittenOnLeaving)
{
    SetPlan();
    engine.SetView(3);
    // A settings file read during the elevation puts its own plan in place
    // and clears the flag.
    rt.bElevation = false;
    rt.dXMin = -9.0;
    engine.SetView(2);
    EXPECT_DOUBLE_EQ(rt.dXMin, -9.0);
    // The next visit saves that plan afresh.
    engine.SetView(3);
    EXPECT_DOUBLE_EQ(rt.dOldXMin, -9.0);
}

TEST_F(SetViewTest, OtherViewNumbersChangeNothing)
{
    SetPlan();
    engine.SetView(0);
    engine.SetView(4);
    EXPECT_FALSE(rt.bElevation);
    ExpectPlanInPlace();
}
