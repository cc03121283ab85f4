// The well tab.
#include "FrmMainFixture.h"

namespace {
class FrmMainWellPanelTest : public FrmMainFixture {};
} // namespace

TEST_F(FrmMainWellPanelTest, OrientationSwitchesTheBoxesAndTheOffsetsLabel)
{
    SelectTab(1);
    auto* label = Find<QLabel>("label5");
    EXPECT_EQ(label->text(), "MD to Top of Reservoir");
    EXPECT_FALSE(Box("txtZCOORD")->isEnabled());
    EXPECT_TRUE(Box("txtDEVIATION")->isEnabled());

    Find<QRadioButton>("rbOrientationHorizontal")->click();
    EXPECT_EQ(label->text(), "MD to Heel of Well");
    EXPECT_TRUE(Box("txtZCOORD")->isEnabled());
    EXPECT_FALSE(Box("txtDEVIATION")->isEnabled());
    EXPECT_EQ(model().WellConfig.iOrientation, 1);

    Find<QRadioButton>("rbOrientationVertical")->click();
    EXPECT_EQ(model().WellConfig.iOrientation, 0);
}

TEST_F(FrmMainWellPanelTest, CompletionCountEnablesItsRows)
{
    SelectTab(1);
    auto* count = Find<QSpinBox>("numDropCompletion");
    EXPECT_EQ(count->minimum(), 1);
    EXPECT_EQ(count->maximum(), 6);
    count->setValue(3);
    EXPECT_EQ(model().WellConfig.iNumPerforations, 3);
    for (int row = 1; row <= 6; ++row) {
        const std::string n = std::to_string(row);
        EXPECT_EQ(Box(("txtStart" + n).c_str())->isEnabled(), row <= 3) << row;
        EXPECT_EQ(Box(("txtEnd" + n).c_str())->isEnabled(), row <= 3) << row;
    }
}

TEST_F(FrmMainWellPanelTest, IntervalsAreTypedAsMeasuredDepthsAndKeptRelativeToTheOffset)
{
    SelectTab(1);
    Type(Box("txtMDOFFSET"), "1000");
    Type(Box("txtStart1"), "1010");
    Type(Box("txtEnd1"), "1025.5");
    Type(Box("txtXCOORD"), "120");
    Type(Box("txtYCOORD"), "-40");
    Type(Box("txtAZIMUTH"), "30");
    Type(Box("txtWELLRADIUS"), "0.35");
    SelectTab(0);
    const WELL_CONFIG& well = model().WellConfig;
    EXPECT_DOUBLE_EQ(well.dCompletionsOffset, 1000.0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dStart, 10.0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dEnd, 25.5);
    EXPECT_DOUBLE_EQ(well.dXPosition, 120.0);
    EXPECT_DOUBLE_EQ(well.dYPosition, -40.0);
    EXPECT_DOUBLE_EQ(well.dAzimuth, 30.0);
    EXPECT_DOUBLE_EQ(well.dWellBoreRadius, 0.35);
    EXPECT_DOUBLE_EQ(hostRecord.fWellboreRadius, 0.35);

    // Shown again with the offset added back.
    SelectTab(1);
    EXPECT_EQ(Box("txtStart1")->text(), "1010");
    EXPECT_EQ(Box("txtEnd1")->text(), "1025.5");
}

TEST_F(FrmMainWellPanelTest, ANewOffsetKeepsTheMeasuredDepthsTyped)
{
    WELL_CONFIG& well = model().WellConfig;
    well.dCompletionsOffset = 1000.0;
    well.perforations[0] = PERFORATION{10.0, 20.0};
    SelectTab(1);
    Type(Box("txtMDOFFSET"), "1005");
    SelectTab(0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dStart, 5.0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dEnd, 15.0);
}

TEST_F(FrmMainWellPanelTest, WellValuesAreShownInTheDisplayUnits)
{
    model().WellConfig.dXPosition = 1234.5;
    model().WellConfig.dDeviation = 12.0;
    SelectTab(1);
    EXPECT_EQ(Box("txtXCOORD")->text(), "1234.5");
    EXPECT_EQ(Box("txtDEVIATION")->text(), "12");
    EXPECT_EQ(Find<QLabel>("lblXUnit")->text(), "ft");
    EXPECT_EQ(Find<QLabel>("lblDeviationUnit")->text(), "degrees");
    EXPECT_EQ(window->iCurrentHelpid(), 416);
}
