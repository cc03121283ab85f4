/*
 * Tests the convexity check reached through engine.objHitTests.bCheckForConvexity on regions laid
 * out directly by GeometryFixture. Each case builds nodes and regions, calls Check and compares
 * four results: the return value, geometry.iDirection (1 or 2 by turn sense), the error text
 * naming each concave region, and rt.iCurrentRegion. Cases that loop reset the node and region
 * counts first, because the fixture's helpers only ever append.
 */
#include "GeometryFixture.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {
class ConvexityTest : public GeometryFixture {
  protected:
    // Clears the text first, so each call's text is compared on its own rather than after an
    // earlier call's.
    bool Check()
    {
        error.clear();
        return engine.objHitTests.bCheckForConvexity(error);
    }
    std::string error;
};

double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST_F(ConvexityTest, TurnSenseOfTheOutline)
{
    // With newMapping false the y axis is flipped, so the same clockwise square is expected to
    // read as direction 2.
    const struct {
        std::vector<std::pair<double, double>> outline;
        bool newMapping;
        int direction;
        const char* what;
    } cases[] = {
        {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}, true, 1, "clockwise square"},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, 2, "counter-clockwise square"},
        {{{0, 0}, {50, 90}, {100, 0}}, true, 1, "clockwise triangle"},
        {{{0, 0}, {100, 0}, {50, 90}}, true, 2, "counter-clockwise triangle"},
        {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}, false, 2, "clockwise, y flipped"},
    };
    for (const auto& c : cases) {
        // The counts are reset so that Outline starts again at node 0 and region 0. The direction
        // is reset so that only the value this check sets is compared.
        model.ReservoirAreal.iNumRegions = 0;
        geometry.iNumNodes = 0;
        geometry.iDirection = 0;
        engine.objView.UseNewMapping = c.newMapping;
        Outline(c.outline);
        EXPECT_TRUE(Check()) << c.what;
        EXPECT_EQ(geometry.iDirection, c.direction) << c.what;
        EXPECT_EQ(error, "") << c.what;
    }
}

TEST_F(ConvexityTest, AConcaveCornerIsReported)
{
    // Counter-clockwise with a notch in the top side.
    Outline({{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}});
    // Preset to 9 to show that the check overwrites it with the failing region's index, 0.
    rt.iCurrentRegion = 9;
    EXPECT_FALSE(Check());
    EXPECT_EQ(error, "Reservoir region 1 must be convex");
    EXPECT_EQ(rt.iCurrentRegion, 0);
    EXPECT_EQ(geometry.iDirection, 2);
    // The check reports through its text only; the caller shows it.
    EXPECT_TRUE(platform.messages.empty());
}

// The reported number is the region index shifted by iNumRadialRegions. Here index 2, with 2
// radial regions, reads as region 4.
TEST_F(ConvexityTest, RegionNumbersCountTheRadialZone)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AddRegion({0, 1, 2, 3});
    const int notch = AddNode(50, 40);
    AddRegion({0, 1, 2, notch, 3});
    geometry.iNumRadialRegions = 2;
    EXPECT_FALSE(Check());
    EXPECT_EQ(error, "Reservoir region 4 must be convex");
    EXPECT_EQ(rt.iCurrentRegion, 2);
}

// Region 1 leaves out the notch node 3 and stays convex. Only regions 0 and 2 fail, and their
// messages are joined by "\n\r".
TEST_F(ConvexityTest, EveryConcaveRegionIsReportedInOrder)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}});
    AddRegion({0, 1, 2, 4});
    AddRegion({0, 1, 2, 3, 4});
    EXPECT_FALSE(Check());
    EXPECT_EQ(error, "Reservoir region 1 must be convex\n\rReservoir region 3 must be convex");
    EXPECT_EQ(rt.iCurrentRegion, 2);
}

// Every region is concave, so the text must be cut off at a whole message. The messages are 33
// characters for one digit and 34 for two, with 2-character separators. If kMaxSplitRegions
// exceeds 57, then 57 messages fit in 2041 characters, and a 58th would reach 2077.
TEST_F(ConvexityTest, TheTextStopsShortOf2048Characters)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}});
    while (model.ReservoirAreal.iNumRegions < vn::kMaxSplitRegions)
        AddRegion({0, 1, 2, 3, 4});
    EXPECT_FALSE(Check());
    EXPECT_LT(error.size(), 2048u);
    EXPECT_EQ(error.rfind("Reservoir region 1 must be convex\n\r", 0), 0u);
    // Regions follow one another without a gap until the limit.
    int reported = 0;
    std::string expected;
    for (int r = 1; r <= vn::kMaxSplitRegions; ++r) {
        const std::string text = "Reservoir region " + std::to_string(r) + " must be convex";
        const std::string next = expected.empty() ? text : expected + "\n\r" + text;
        // A message that would bring the length to 2048 or more is dropped, so the text stays
        // strictly under 2048.
        if (next.size() >= 2048)
            break;
        expected = next;
        ++reported;
    }
    EXPECT_EQ(error, expected);
    EXPECT_GT(reported, 50);
    EXPECT_LT(reported, vn::kMaxSplitRegions);
    // The current region still moves on to the last failing index, even past the messages that
    // were cut off.
    EXPECT_EQ(rt.iCurrentRegion, vn::kMaxSplitRegions - 1) << "the last failing region";
}

TEST_F(ConvexityTest, TurnsWithinOneDegreeDoNotCount)
{
    // A counter-clockwise square whose bottom side bends inward at its
    // middle vertex (the last one) by a given angle.
    const struct {
        double bendDegrees;
        bool convex;
    } cases[] = {{0.0, true}, {0.9, true}, {1.1, false}, {5.0, false}};
    for (const auto& c : cases) {
        model.ReservoirAreal.iNumRegions = 0;
        geometry.iNumNodes = 0;
        // Each half of the bottom side tilts by half the bend, so the turn at (50, rise) is the
        // whole bend. For 0.9 degrees, rise is about 0.393; for 1.1 degrees, about 0.480. A
        // positive rise points into the square, which lies above y = 0.
        const double rise = 50.0 * std::tan(DegreesToRadians(c.bendDegrees / 2.0));
        Outline({{100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, rise}});
        EXPECT_EQ(Check(), c.convex) << c.bendDegrees << " degrees";
        EXPECT_EQ(geometry.iDirection, 2);
    }
}

TEST_F(ConvexityTest, AStraightRunLeavesTheDirection)
{
    // Preset to 1: a near-straight run with a turn far under one degree must leave it untouched.
    geometry.iDirection = 1;
    Outline({{0, 0}, {50, 0.0001}, {100, 0}});
    EXPECT_TRUE(Check());
    EXPECT_EQ(geometry.iDirection, 1);
    EXPECT_EQ(error, "");
}

TEST_F(ConvexityTest, CoincidentVerticesAreNoTurn)
{
    // Repeated points give zero-length sides, which must not be taken as a turn either way.
    Outline({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}});
    EXPECT_TRUE(Check());
    EXPECT_EQ(geometry.iDirection, 2);
}

TEST_F(ConvexityTest, RightAnglesCountAsTurns)
{
    // A small tilted square whose corner sines all round to just above 1.
    Outline({{0.0, 0.0}, {0.1, 1.0}, {-0.9, 1.1}, {-1.0, 0.1}});
    EXPECT_TRUE(Check());
    EXPECT_EQ(geometry.iDirection, 2);
}

// With bDrawn false, the corner at vertex 0 is not examined and the check passes. Once the outline
// is closed, the notch there is found.
TEST_F(ConvexityTest, TheClosingCornersCountOnlyOnceClosed)
{
    // The notch sits at vertex 0, whose corner (last, first, second vertex)
    // exists only once the outline is closed.
    Outline({{50, 40}, {0, 100}, {0, 0}, {100, 0}, {100, 100}}, false);
    EXPECT_TRUE(Check());
    geometry.bDrawn = true;
    EXPECT_FALSE(Check());
}

// A two-node region is passed over: the check succeeds and sets no direction.
TEST_F(ConvexityTest, RegionsOfFewerThanThreeVerticesAreSkipped)
{
    AddNode(0, 0);
    AddNode(10, 0);
    AddRegion({0, 1});
    geometry.bDrawn = true;
    EXPECT_TRUE(Check());
    EXPECT_EQ(geometry.iDirection, 0);
}
} // namespace
