/*
 * Builds well checks on the fixture's model and reads the check tree that `RunCheck` returns. Each
 * top-level entry holds an image, a tool tip and a target, and the Perforations entry holds one
 * child per open interval. The tests pin the order of entries for vertical and horizontal wells,
 * the pass, warning and failure results with their exact messages, the deviation and clearance
 * limits, how the well region is set, and how empty or oversized interval tables are handled. Each
 * case first calls `MakeModel` and then places the well and its intervals before running the
 * check.
 */
#include "WellFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {
class WellCheckTreeTest : public WellFixture {
  protected:
    // Returns the texts of a node's direct children in order, so a test can compare the entry
    // order in one assertion.
    std::vector<std::string> Texts(const CheckNode& node)
    {
        std::vector<std::string> texts;
        for (const CheckNode& child : node.children)
            texts.push_back(child.text);
        return texts;
    }
};

// The expected tool-tip bodies, shared by several cases. Where a failure or warning is expected,
// the tests compare them wrapped by `WithHint`.
const char* const kPositionOutside =
    "The entry point of the well is outside the reservoir. Open the Reservoir Geometry Tab to "
    "confirm this and use the mouse to drag the entry point to a valid point within the "
    "reservoir. Alternatively, open the Well Configuration Tab and enter the coordinates more "
    "precisely.";
const char* const kTooCloseAtEntry =
    "The well bore is too close to a boundary at the entry point. The criterion is no closer "
    "than 12 times the well bore radius when no damage zone is defined. Either move the well "
    "bore or define a damage zone with negligible skin and with a damage radius of 1.5 times the "
    "well bore radius. The criterion when a damage zone is defined is 1.2 times the maximum "
    "damage radius (thus meaning the well bore can be within 1.8 times the well bore radius of "
    "the boundary).";
const char* const kTooCloseAtExit =
    "The well bore is too close to a boundary at the exit point (bottom surface). The criterion "
    "is no closer than 12 times the well bore radius when no damage zone is defined. Either move "
    "the well bore or define a damage zone with negligible skin and with a damage radius of 1.5 "
    "times the well bore radius. The criterion when a damage zone is defined is 1.2 times the "
    "maximum damage radius (thus meaning the well bore can be within 1.8 times the well bore "
    "radius of the boundary).";
// The clipping warning for an interval's end. It is appended after a blank line (CRLF CRLF) when
// an interval's start is also outside.
const char* const kEndOutside = "The end of this interval is not within the reservoir. It will "
                                "be clipped to the vertical edge that it intersects.";
const char* const kLaterStartOutside =
    "The start of this interval is not within the reservoir. It will be ignored.";
} // namespace

// A passing vertical well has five entries. A horizontal well adds "Well Depth" as the third
// entry, and its deviation tip changes.
TEST_F(WellCheckTreeTest, EntriesOfEachVariantInOrder)
{
    MakeModel({50, 50});
    VerticalWell(200, 500);
    bool passed = false;
    CheckNode vertical = RunCheck(passed);
    EXPECT_TRUE(passed);
    EXPECT_EQ(Texts(vertical), (std::vector<std::string>{"Wellbore Position", "Wellbore Radius",
                                                         "Azimuth", "Deviation", "Perforations"}));
    // These tips follow the order of the entries above, and the loop pairs them by index.
    const char* verticalTips[] = {"The well bore entry point is valid.",
                                  "The well bore radius is valid.",
                                  "The azimuth angle is in the valid range 0 to 360 degrees.",
                                  "The well deviation is valid.", "Checks the open interval data."};
    for (std::size_t i = 0; i < vertical.children.size(); ++i) {
        EXPECT_EQ(vertical.children[i].image, CheckImage::Passed) << vertical.children[i].text;
        EXPECT_EQ(vertical.children[i].toolTip, verticalTips[i]);
    }
    const CheckNode& interval = Child(Child(vertical, "Perforations"), "Open Interval 1");
    EXPECT_EQ(interval.image, CheckImage::Passed);
    EXPECT_EQ(interval.toolTip, "The interval data is valid.");

    // The depth 1025 lies between the failing depths used below: 990 is above the top and 1050
    // sits on the inner plane.
    HorizontalWell(200, 500, 1025.0);
    CheckNode horizontal = RunCheck(passed);
    EXPECT_TRUE(passed);
    EXPECT_EQ(Texts(horizontal),
              (std::vector<std::string>{"Wellbore Position", "Wellbore Radius", "Well Depth",
                                        "Azimuth", "Deviation", "Perforations"}));
    EXPECT_EQ(Child(horizontal, "Well Depth").toolTip,
              "The horizontal well lies entirely within layer 1.");
    EXPECT_EQ(Child(horizontal, "Deviation").toolTip,
              "The well deviation is implictly 0 degrees (from the horizontal) in this case.");
    EXPECT_EQ(Child(horizontal, "Perforations").toolTip, "Checks the open interval data.");
}

TEST_F(WellCheckTreeTest, DeviatedWellExampleWarnsAboutTheIntervalEnd)
{
    MakeModel({100});
    VerticalWell(200, 500, 30.0, 90.0);
    // With deviation 30 through a 100 thick layer, the bore runs 100 / cos 30 ≈ 115.5 and moves
    // 100 · tan 30 ≈ 57.7 along x at azimuth 90. An interval ending at 120 therefore reaches past
    // the penetration.
    Intervals({{0.0, 120.0}}); // the well penetrates about 115.5
    bool passed = false;
    const CheckNode tree = RunCheck(passed);

    // An end beyond the reservoir is only a warning, so the check still passes.
    EXPECT_TRUE(passed);
    EXPECT_NEAR(well.dXPositionExit - 200.0, 57.7, 0.05);
    EXPECT_NEAR(well.dPenetrationLength, 115.5, 0.05);
    EXPECT_EQ(Child(tree, "Deviation").image, CheckImage::Passed);
    const CheckNode& group = Child(tree, "Perforations");
    EXPECT_EQ(group.image, CheckImage::Warning);
    // The group is not expanded for a warning. The failure cases below expect expansion only when
    // the image is Failed.
    EXPECT_FALSE(group.expanded);
    const CheckNode& interval = Child(group, "Open Interval 1");
    EXPECT_EQ(interval.image, CheckImage::Warning);
    EXPECT_EQ(interval.toolTip, WithHint(kEndOutside));
    EXPECT_EQ(interval.target, CheckTarget::WellTab);

    // An end of 115 stays inside the 115.5 penetration, so the interval passes.
    Intervals({{0.0, 115.0}});
    EXPECT_EQ(Child(Child(RunCheck(passed), "Perforations"), "Open Interval 1").image,
              CheckImage::Passed);
}

TEST_F(WellCheckTreeTest, DeviationLimit)
{
    MakeModel({2}); // thin enough for a steep well to stay in its region
    const struct {
        double deviation;
        bool passes;
    } cases[] = {{0.0, true}, {87.0, true}, {87.5, false}, {-0.5, false}, {90.0, false}};
    for (const auto& c : cases) {
        VerticalWell(200, 500, c.deviation, 90.0);
        // A 1 long interval keeps the interval check from failing, so only the deviation decides
        // `passed`.
        Intervals({{0.0, 1.0}});
        bool passed = false;
        const CheckNode tree = RunCheck(passed);
        const CheckNode& deviation = Child(tree, "Deviation");
        EXPECT_EQ(passed, c.passes) << c.deviation;
        if (c.passes) {
            EXPECT_EQ(deviation.image, CheckImage::Passed) << c.deviation;
            EXPECT_EQ(deviation.toolTip, "The well deviation is valid.");
        } else {
            EXPECT_EQ(deviation.image, CheckImage::Failed) << c.deviation;
            EXPECT_EQ(deviation.toolTip, WithHint("The well deviation is not valid. It must be in "
                                                  "the range 0 to 87 degrees from the vertical."))
                << c.deviation;
            EXPECT_EQ(deviation.target, CheckTarget::WellTab);
        }
    }
}

TEST_F(WellCheckTreeTest, WellboreClearanceAtTheEntryPoint)
{
    MakeModel({100});
    const struct {
        double x;
        bool passes;
    } cases[] = {{2.9, false}, {3.0, true}, {497.1, false}, {497.0, true}};
    for (const auto& c : cases) {
        VerticalWell(c.x, 500);
        bool passed = false;
        const CheckNode tree = RunCheck(passed);
        const CheckNode& position = Child(tree, "Wellbore Position");
        EXPECT_EQ(passed, c.passes) << c.x;
        if (c.passes) {
            EXPECT_EQ(position.image, CheckImage::Passed) << c.x;
            EXPECT_EQ(position.toolTip, "The well bore entry point is valid.");
        } else {
            EXPECT_EQ(position.image, CheckImage::Failed) << c.x;
            EXPECT_EQ(position.toolTip, WithHint(kTooCloseAtEntry)) << c.x;
            EXPECT_EQ(position.target, CheckTarget::WellEntryPoint);
        }
    }
}

TEST_F(WellCheckTreeTest, EachFailingCheckGivesItsEntryAndMessage)
{
    const struct {
        const char* name;
        std::function<void(WellCheckTreeTest&)> arrange;
        const char* entry;
        const char* child; // under the entry, or null
        CheckImage image;
        std::string toolTip;
        CheckTarget target;
        bool branchPasses;
        // Counts the top-level entries expected to fail. Rows that give only eight values keep the
        // default of 1.
        int failures = 1; // entries failing in all
    } cases[] = {
        {"vertical well outside", [](WellCheckTreeTest& t) { t.VerticalWell(-10, 500); },
         "Wellbore Position", nullptr, CheckImage::Failed, WithHint(kPositionOutside),
         CheckTarget::WellEntryPoint, false,
         2}, // the deviation check finds no region for the well either
        {"horizontal heel outside",
         [](WellCheckTreeTest& t) {
             t.HorizontalWell(-10, 500, 1025, 0, 90);
             t.Intervals({{20.0, 100.0}});
         },
         "Wellbore Position", nullptr, CheckImage::Failed,
         WithHint("The heel of the horizontal well (its entry point) is outside the reservoir. "
                  "Open the Reservoir Geometry Tab to confirm this and use the mouse to drag the "
                  "entry point to a valid point within the reservoir. Alternatively, open the "
                  "Well Configuration Tab and enter the coordinates of the heel more precisely."),
         CheckTarget::WellEntryPoint, false},
        {"damage zone too close at the entry",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(30, 500);
             // Index 1 is the layer the message calls layer 2. The needed clearance is 1.2 × 40 =
             // 48, which exceeds the 30 from the boundary at the entry.
             t.model.MaterialProperties.Well[1].dDamageRadius = 40.0;
         },
         "Wellbore Position", nullptr, CheckImage::Failed,
         WithHint("The well bore is too close to a boundary at the entry point. The criterion is "
                  "no closer than 1.2 times the maximum damage radius. Reduce the damage radius "
                  "in layer 2 or move the well bore entry point."),
         CheckTarget::WellEntryPoint, false},
        {"wellbore too close at the exit",
         [](WellCheckTreeTest& t) {
             // The exit sits at 400 + 57.7 = 457.7, which is 42.3 short of the line at 500.
             t.VerticalWell(400, 500, 30, 90); // exits 42.3 from the internal line
             t.well.dWellBoreRadius = 4.0;     // needs 12 * 4 / cos 30 = 55.4
         },
         "Wellbore Position", nullptr, CheckImage::Failed, WithHint(kTooCloseAtExit),
         CheckTarget::WellExitPoint, false},
        {"damage zone too close at the exit",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(400, 500, 30, 90);
             // Index 0 is layer 1. The damage rule needs 1.2 × 40 / cos 30 ≈ 55.4, which is more
             // than the 42.3 available at the exit.
             t.model.MaterialProperties.Well[0].dDamageRadius = 40.0; // needs 55.4
         },
         "Wellbore Position", nullptr, CheckImage::Failed,
         WithHint("The well bore is too close to a boundary at the exit point (bottom surface). "
                  "The criterion is no closer than 1.2 times the maximum damage radius. Reduce "
                  "the damage radius in layer 1, move the well bore entry point OR change the "
                  "azimuth and/or the well bore deviation angle. A combination of all of these "
                  "possibilities might keep the well bore close to the original, desired "
                  "configuration."),
         CheckTarget::WellExitPoint, false},
        {"no wellbore radius",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             t.well.dWellBoreRadius = 0.0;
         },
         "Wellbore Radius", nullptr, CheckImage::Failed,
         WithHint("Well bore radius must be a value greater than zero."), CheckTarget::WellTab,
         false},
        {"azimuth above 360", [](WellCheckTreeTest& t) { t.VerticalWell(200, 500, 0, 360.5); },
         "Azimuth", nullptr, CheckImage::Failed,
         WithHint("The azimuth angle is invalid. It must be in the range 0 to 360 degrees."),
         CheckTarget::WellTab, false},
        {"negative azimuth", [](WellCheckTreeTest& t) { t.HorizontalWell(200, 500, 1025, 0, -1); },
         "Azimuth", nullptr, CheckImage::Failed,
         WithHint("The azimuth angle is invalid. It must be in the range 0 to 360 degrees."),
         CheckTarget::WellTab, false},
        {"deviated well leaves its region",
         [](WellCheckTreeTest& t) { t.VerticalWell(450, 500, 30, 90); }, "Deviation", nullptr,
         CheckImage::Failed,
         WithHint("The well bore either does not remain within one region, or it does not exit "
                  "through the bottom surface. Alter the well coordinates and/or the angle of "
                  "deviation from the vertical."),
         CheckTarget::WellTab, false},
        {"horizontal well above the top",
         [](WellCheckTreeTest& t) { t.HorizontalWell(200, 500, 990); }, "Well Depth", nullptr,
         CheckImage::Failed,
         WithHint("The horizontal well is above the top surface of the reservoir at the defined "
                  "well position."),
         CheckTarget::WellTab, false},
        {"horizontal well on the inner plane",
         [](WellCheckTreeTest& t) { t.HorizontalWell(200, 500, 1050); }, "Well Depth", nullptr,
         CheckImage::Failed,
         WithHint("The horizontal well is above the top surface of the reservoir at the defined "
                  "well position."),
         CheckTarget::WellTab, false},
        {"horizontal well below the base",
         [](WellCheckTreeTest& t) { t.HorizontalWell(200, 500, 1100); }, "Well Depth", nullptr,
         CheckImage::Failed,
         WithHint("The horizontal well is below the bottom surface of the reservoir at the "
                  "defined well position."),
         CheckTarget::WellTab, false},
        {"horizontal well dips out of its layer",
         [](WellCheckTreeTest& t) {
             // At 1075 the well begins in sub layer 2. With a fourth argument of 5.0 and an
             // interval reaching 350, the case expects the bore to cross a bounding plane of that
             // layer.
             t.HorizontalWell(100, 500, 1075, 5.0, 90);
             t.Intervals({{0.0, 350.0}});
         },
         "Well Depth", nullptr, CheckImage::Failed,
         WithHint("The well bore starts in sub layer 2 but then protrudes through the top or "
                  "bottom surface of that layer. To correct this either change the depth of the "
                  "well bore, the thickness of the sub layer or the slope of the planes that "
                  "bound the layer."),
         CheckTarget::WellTab, false},
        {"horizontal first interval starts outside",
         [](WellCheckTreeTest& t) {
             // With azimuth 270 from x = 100, the case expects a start 200 along the well to fall
             // outside the reservoir. The end warning follows the start message.
             t.HorizontalWell(100, 500, 1025, 0, 270);
             t.Intervals({{200.0, 300.0}});
         },
         "Perforations", "Open Interval 1", CheckImage::Failed,
         WithHint(
             "The start of the first interval is not within the reservoir. If the MD to "
             "heel is correct, then reduce the distance to the start of the interval.\r\n\r\n" +
             std::string(kEndOutside)),
         CheckTarget::WellTab, false},
        {"vertical first interval starts below the reservoir",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             // The penetration here is 100, so a first interval starting at 101 begins below the
             // reservoir. For the first interval this is a failure.
             t.Intervals({{101.0, 102.0}});
         },
         "Perforations", "Open Interval 1", CheckImage::Failed,
         WithHint("The start of the first interval is below the reservoir.... Reduce the MD to "
                  "the start.\r\n\r\n" +
                  std::string(kEndOutside)),
         CheckTarget::WellTab, false},
        {"first interval starts above the offset",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             // A negative relative start lies above the completion offset and fails with its own
             // message, without the end warning.
             t.Intervals({{-1.0, 10.0}});
         },
         "Perforations", "Open Interval 1", CheckImage::Failed,
         WithHint("The MD to the start of the intervals must be greater than the MD to the "
                  "heel."),
         CheckTarget::WellTab, false},
        {"second interval starts before the first ends",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             // The second start of 15 falls before the first end of 20, so the second interval
             // fails.
             t.Intervals({{0.0, 20.0}, {15.0, 30.0}});
         },
         "Perforations", "Open Interval 2", CheckImage::Failed,
         WithHint("The MD to the start of this interval is less than the end of the last. This "
                  "is not admissible."),
         CheckTarget::WellTab, false},
        {"interval ends where it starts",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             // Equal start and end count as inadmissible and get the message used for a start
             // greater than the end.
             t.Intervals({{10.0, 10.0}});
         },
         "Perforations", "Open Interval 1", CheckImage::Failed,
         WithHint("The MD to the start of this interval is greater than the MD to the end. This "
                  "is not admissible."),
         CheckTarget::WellTab, false},
        {"second horizontal interval starts outside: a warning only",
         [](WellCheckTreeTest& t) {
             t.HorizontalWell(100, 500, 1025, 0, 90);
             // Only the first interval is held to failing on an outside start. A later interval
             // starting outside gets a warning, the branch passes and no top-level entry fails.
             t.Intervals({{0.0, 100.0}, {1000.0, 1100.0}});
         },
         "Perforations", "Open Interval 2", CheckImage::Warning,
         WithHint(std::string(kLaterStartOutside) + "\r\n\r\n" + kEndOutside), CheckTarget::WellTab,
         true, 0},
        {"second vertical interval starts below the reservoir: a warning only",
         [](WellCheckTreeTest& t) {
             t.VerticalWell(200, 500);
             // A later start of 100.5, below the 100 base, is likewise only a warning.
             t.Intervals({{0.0, 50.0}, {100.5, 101.0}});
         },
         "Perforations", "Open Interval 2", CheckImage::Warning,
         WithHint(std::string(kLaterStartOutside) + "\r\n\r\n" + kEndOutside), CheckTarget::WellTab,
         true, 0},
    };
    for (const auto& c : cases) {
        MakeModel({50, 50});
        c.arrange(*this);
        // `passed` starts opposite to the expected result, so the test fails if `RunCheck` leaves
        // it unwritten.
        bool passed = !c.branchPasses;
        const CheckNode tree = RunCheck(passed);
        EXPECT_EQ(passed, c.branchPasses) << c.name;
        const CheckNode& entry = Child(tree, c.entry);
        const CheckNode& item = c.child != nullptr ? Child(entry, c.child) : entry;
        EXPECT_EQ(item.image, c.image) << c.name;
        EXPECT_EQ(item.toolTip, c.toolTip) << c.name;
        EXPECT_EQ(item.target, c.target) << c.name;
        // For interval rows the group takes its child's image and is expanded only when that image
        // is Failed.
        if (c.child != nullptr) {
            EXPECT_EQ(entry.image, c.image) << c.name;
            EXPECT_EQ(entry.expanded, c.image == CheckImage::Failed) << c.name;
        }
        // Counts failing top-level entries to confirm a single fault does not spill into unrelated
        // entries, except where a row expects more.
        int failures = 0;
        for (const CheckNode& child : tree.children)
            failures += child.image == CheckImage::Failed ? 1 : 0;
        EXPECT_EQ(failures, c.failures) << c.name;
    }
}

TEST_F(WellCheckTreeTest, ChecksSetTheWellRegion)
{
    MakeModel({50, 50});
    // The region is preset to 5 to show that the check overwrites it. The horizontal well at x =
    // 700 gives region 1 and the vertical well at x = 200 gives region 0.
    rt.iWellRegion = 5;
    HorizontalWell(700, 500, 1025, 0, 90);
    bool passed = false;
    RunCheck(passed);
    EXPECT_EQ(rt.iWellRegion, 1);
    VerticalWell(200, 500);
    RunCheck(passed);
    EXPECT_EQ(rt.iWellRegion, 0);
    VerticalWell(-10, 500);
    // A well outside the model fails the check, which leaves the region at the value it had
    // before.
    rt.iWellRegion = 1;
    RunCheck(passed);
    EXPECT_FALSE(passed);
    EXPECT_EQ(rt.iWellRegion, 1);
}

TEST_F(WellCheckTreeTest, NoOpenIntervalsIsAValidWell)
{
    MakeModel({50, 50});
    // Both orientations are run with an empty interval table. In each the Perforations group has
    // no children and still passes.
    for (int orientation : {0, 1}) {
        if (orientation == 0)
            VerticalWell(200, 500, 10.0, 45.0);
        else
            HorizontalWell(200, 500, 1025, 3.0, 45.0);
        Intervals({});
        bool passed = false;
        const CheckNode tree = RunCheck(passed);
        EXPECT_TRUE(passed) << orientation;
        const CheckNode& group = Child(tree, "Perforations");
        EXPECT_TRUE(group.children.empty()) << orientation;
        EXPECT_EQ(group.image, CheckImage::Passed) << orientation;
    }
    // A count beyond the table is held to its six intervals.
    VerticalWell(200, 500);
    // A count of 9 is held to the six table entries. Each entry spans 10i to 10i + 5, so all six
    // are ordered and valid and the check passes with six children.
    well.iNumPerforations = 9;
    for (int i = 0; i < 6; ++i)
        well.perforations[i] = PERFORATION{10.0 * i, 10.0 * i + 5.0};
    bool passed = false;
    EXPECT_EQ(Child(RunCheck(passed), "Perforations").children.size(), 6u);
    EXPECT_TRUE(passed);
}
