// The well tab.
#include "FrmMainFixture.h"
#include "ui/WellEntryMarks.h"

#include <QPalette>

namespace {
// The fixture is used unchanged.
class FrmMainWellPanelTest : public FrmMainFixture {};
} // namespace

TEST_F(FrmMainWellPanelTest, OrientationSwitchesTheBoxesAndTheOffsetsLabel)
{
    SelectTab(1);
    auto* label = Find<QLabel>("label5");
    EXPECT_EQ(label->text(), "MD to Top of Reservoir");
    EXPECT_FALSE(Box("txtZCOORD")->isEnabled());
    EXPECT_TRUE(Box("txtDEVIATION")->isEnabled());

    // Horizontal enables the Z box, disables deviation, relabels the offset and stores orientation
    // 1.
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
    // The completion count runs from 1 to 6.
    auto* count = Find<QSpinBox>("numDropCompletion");
    EXPECT_EQ(count->minimum(), 1);
    EXPECT_EQ(count->maximum(), 6);
    // A count of 3 enables start and end boxes 1 to 3 and disables 4 to 6.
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
    // The offset is typed first. The intervals are stored relative to it: 1010 − 1000 = 10 and
    // 1025.5 − 1000 = 25.5.
    Type(Box("txtMDOFFSET"), "1000");
    Type(Box("txtStart1"), "1010");
    Type(Box("txtEnd1"), "1025.5");
    Type(Box("txtXCOORD"), "120");
    Type(Box("txtYCOORD"), "-40");
    Type(Box("txtAZIMUTH"), "30");
    Type(Box("txtWELLRADIUS"), "0.35");
    // Leaving the tab commits the typed boxes to the model.
    SelectTab(0);
    const WELL_CONFIG& well = model().WellConfig;
    EXPECT_DOUBLE_EQ(well.dCompletionsOffset, 1000.0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dStart, 10.0);
    EXPECT_DOUBLE_EQ(well.perforations[0].dEnd, 25.5);
    EXPECT_DOUBLE_EQ(well.dXPosition, 120.0);
    EXPECT_DOUBLE_EQ(well.dYPosition, -40.0);
    EXPECT_DOUBLE_EQ(well.dAzimuth, 30.0);
    EXPECT_DOUBLE_EQ(well.dWellBoreRadius, 0.35);
    // The radius also reaches the host record.
    EXPECT_DOUBLE_EQ(hostRecord.fWellboreRadius, 0.35);

    // Shown again with the offset added back.
    SelectTab(1);
    EXPECT_EQ(Box("txtStart1")->text(), "1010");
    EXPECT_EQ(Box("txtEnd1")->text(), "1025.5");
}

TEST_F(FrmMainWellPanelTest, ANewOffsetKeepsTheMeasuredDepthsTyped)
{
    WELL_CONFIG& well = model().WellConfig;
    // Stored 10 and 20 under offset 1000 are measured depths 1010 and 1020.
    well.dCompletionsOffset = 1000.0;
    well.perforations[0] = PERFORATION{10.0, 20.0};
    SelectTab(1);
    // The new offset keeps those depths, so the stored values become 1010 − 1005 = 5 and 1020 −
    // 1005 = 15.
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
    // Values show without trailing zeros: 12.0 is "12".
    EXPECT_EQ(Box("txtXCOORD")->text(), "1234.5");
    EXPECT_EQ(Box("txtDEVIATION")->text(), "12");
    EXPECT_EQ(Find<QLabel>("lblXUnit")->text(), "ft");
    EXPECT_EQ(Find<QLabel>("lblDeviationUnit")->text(), "degrees");
    // Showing the well tab makes 416 the current help id.
    EXPECT_EQ(window->iCurrentHelpid(), 416);
}

TEST_F(FrmMainWellPanelTest, EntriesWhoseChecksFailAreMarkedErrorsAndWarningsApart)
{
    // The two-region square, one sub-layer 100 thick, the well inside it.
    TwoRegionSquare();
    FlatLayers(1);
    WELL_CONFIG& well = model().WellConfig;
    well.iOrientation = 0;
    well.dXPosition = 25.0;
    well.dYPosition = 50.0;
    well.dAzimuth = 30.0;
    well.dDeviation = 0.0;
    // A zero radius fails its check.
    well.dWellBoreRadius = 0.0;
    well.iNumPerforations = 2;
    // The first interval ends before it starts; the second ends below the
    // base, which the simulator clips (a warning).
    well.perforations[0] = PERFORATION{10.0, 5.0};
    well.perforations[1] = PERFORATION{50.0, 200.0};
    SelectTab(1);
    // EntryMark reads the check image attached to a box.
    const auto mark = [this](const char* box) { return vn::ui::EntryMark(Box(box)); };
    struct Expected {
        const char* box;
        CheckImage mark;
    };
    for (const Expected e : {Expected{"txtWELLRADIUS", CheckImage::Failed},
                             {"txtEnd1", CheckImage::Failed},
                             {"txtEnd2", CheckImage::Warning},
                             {"txtStart1", CheckImage::Passed},
                             {"txtStart2", CheckImage::Passed},
                             {"txtXCOORD", CheckImage::Passed},
                             {"txtAZIMUTH", CheckImage::Passed},
                             {"txtDEVIATION", CheckImage::Passed}}) {
        EXPECT_EQ(mark(e.box), e.mark) << e.box;
    }
    // Errors and warnings are told apart by their background.
    const QColor error = Box("txtWELLRADIUS")->palette().color(QPalette::Base);
    const QColor warning = Box("txtEnd2")->palette().color(QPalette::Base);
    const QColor normal = Box("txtXCOORD")->palette().color(QPalette::Base);
    EXPECT_NE(error, warning);
    EXPECT_NE(error, normal);
    EXPECT_NE(warning, normal);

    // Mended and shown again, the marks go.
    Type(Box("txtWELLRADIUS"), "0.35");
    Type(Box("txtEnd1"), "20");
    // Leaving the tab and coming back runs the checks again on the mended values.
    SelectTab(0);
    SelectTab(1);
    EXPECT_EQ(mark("txtWELLRADIUS"), CheckImage::Passed);
    EXPECT_EQ(mark("txtEnd1"), CheckImage::Passed);
    EXPECT_EQ(Box("txtWELLRADIUS")->palette().color(QPalette::Base), normal);
    // A disabled entry keeps the style's disabled background throughout.
    EXPECT_EQ(Box("txtWELLRADIUS")->palette().color(QPalette::Disabled, QPalette::Base),
              QPalette().color(QPalette::Disabled, QPalette::Base));
    // The box still marked as a warning keeps the disabled colour as well.
    EXPECT_EQ(Box("txtEnd2")->palette().color(QPalette::Disabled, QPalette::Base),
              QPalette().color(QPalette::Disabled, QPalette::Base));
}
