/*
 * Exercises grid snapping on the view, whose spacing starts at 10 units. SnapToGridX and
 * SnapToGridY round a coordinate to the nearest multiple of the spacing, with halves going to the
 * even multiple. SnapToGrid applies them whatever bSnapToGrid says, or to just one axis when
 * movement is axis-locked. GetSnapGridPoints turns the multiples inside the window into panel
 * pixels, skipping both axes. It returns none when bSnapToGrid is off, when more than 50 points
 * lie across the window, or when the spacing can't be used.
 */
#include "ViewFixture.h"

#include <cmath>
#include <limits>

namespace {
class SnapGridTest : public ViewFixture {};
} // namespace

TEST_F(SnapGridTest, RoundsToTheNearestMultipleWithHalvesToEven)
{
    ASSERT_DOUBLE_EQ(engine.objView.dSnapGridSpacing, 10.0);
    const struct {
        double in, out;
    } cases[] = {{15.0, 20.0}, {25.0, 20.0}, {-15.0, -20.0},   {-25.0, -20.0}, {4.0, 0.0},
                 {12.0, 10.0}, {35.0, 40.0}, {0.0, 0.0},       {-4.9, 0.0},    {5.0, 0.0},
                 {5.01, 10.0}, {-5.0, 0.0},  {1234.5, 1230.0}, {3.0, 0.0}};
    // Halves go to the even quotient: 15 is 1.5 spacings and goes to 20, and 25 is 2.5 spacings
    // and also goes to 20. Likewise 5 is 0.5 and goes to 0, and 1234.5 is 123.45 and goes to 1230.
    for (const auto& c : cases) {
        double x = c.in;
        double y = c.in;
        engine.objView.SnapToGridX(x);
        engine.objView.SnapToGridY(y);
        EXPECT_DOUBLE_EQ(x, c.out) << c.in;
        EXPECT_DOUBLE_EQ(y, c.out) << c.in;
        // -5 is -0.5 spacings, which rounds to zero, and the result must be a plain 0.0.
        EXPECT_FALSE(std::signbit(x) && x == 0.0) << "no negative zero from " << c.in;
    }
    // Snapping does not depend on the switch; callers test it.
    engine.objView.bSnapToGrid = false;
    double x = 3.0;
    double y = 4.0;
    engine.objView.SnapToGrid(x, y);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST_F(SnapGridTest, AxisLockedMovementSnapsOnlyTheMovingAxis)
{
    const struct {
        bool locked;
        double dXFull, dYFull;
        double x, y;
    } cases[] = {
        {false, 30.0, 10.0, 10.0, 20.0}, {true, 30.0, 10.0, 10.0, 17.0},
        {true, -30.0, 10.0, 10.0, 17.0}, {true, 10.0, 30.0, 13.0, 20.0},
        {true, 10.0, 10.0, 13.0, 20.0}, // equal: y
    };
    // Starting from (13, 17), when locked, the axis with the larger absolute full move snaps and
    // the other keeps its value. A tie snaps y, so full moves of (10, 10) give (13, 20).
    for (const auto& c : cases) {
        engine.RTData->bLockXorYMovement = c.locked;
        double x = 13.0;
        double y = 17.0;
        engine.objView.SnapToGrid(x, y, c.dXFull, c.dYFull);
        EXPECT_DOUBLE_EQ(x, c.x) << c.locked << " " << c.dXFull << " " << c.dYFull;
        EXPECT_DOUBLE_EQ(y, c.y) << c.locked << " " << c.dXFull << " " << c.dYFull;
    }
}

TEST_F(SnapGridTest, UnusableSpacingsNeverTurnCoordinatesIntoNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative, NaN, infinite and subnormal spacings each leave both coordinates unchanged
    // and give no grid points.
    for (const double spacing : {0.0, -10.0, nan, inf, -inf, 1.0e-320}) {
        engine.objView.dSnapGridSpacing = spacing;
        double x = 15.0;
        double y = -27.5;
        engine.objView.SnapToGrid(x, y);
        EXPECT_DOUBLE_EQ(x, 15.0) << spacing;
        EXPECT_DOUBLE_EQ(y, -27.5) << spacing;
        EXPECT_TRUE(engine.objView.GetSnapGridPoints().empty()) << spacing;
    }
    // A coordinate that is not finite stays as it is.
    engine.objView.dSnapGridSpacing = 10.0;
    double x = inf;
    engine.objView.SnapToGridX(x);
    EXPECT_TRUE(std::isinf(x));
}

TEST_F(SnapGridTest, GridPointCountsAndTheFiftyPointLimit)
{
    const struct {
        double halfWidth; // of a window centred on the origin, 800 x 400 pixels
        int countX, countY;
        bool shown;
    } cases[] = {
        {2000.0, 400, 200, false},
        {250.0, 50, 25, true},
        {255.0, 51, 25, false},
        {200.0, 40, 20, true},
    };
    // On the 800 x 400 panel, a window 2h wide holds 2h/10 columns and h/10 rows. A half-width of
    // 250 gives 50 columns and shows the points, while 255 gives 51 and shows none.
    for (const auto& c : cases) {
        ShowWindow(-c.halfWidth, c.halfWidth, -c.halfWidth / 2.0, c.halfWidth / 2.0);
        EXPECT_EQ(engine.objView.NumGridPointsX(), c.countX) << c.halfWidth;
        EXPECT_EQ(engine.objView.NumGridPointsY(), c.countY) << c.halfWidth;
        EXPECT_EQ(!engine.objView.GetSnapGridPoints().empty(), c.shown) << c.halfWidth;
    }
    // A spacing of zero gives a clamped count, not an undefined one.
    engine.objView.dSnapGridSpacing = 0.0;
    // The clamp value is the largest 32-bit int.
    EXPECT_EQ(engine.objView.NumGridPointsX(), 2147483647);
}

TEST_F(SnapGridTest, GridPointsLieOnMultiplesInsideThePanelOffTheAxes)
{
    ShowWindow(-200.0, 200.0, -100.0, 100.0); // half a foot per pixel
    const std::vector<IPOINT> points = engine.objView.GetSnapGridPoints();
    // x from -200 to 190 without 0 (39 columns; 200 is the panel's edge),
    // y from -90 to 100 without 0 (19 rows; -100 is the panel's edge).
    EXPECT_EQ(points.size(), 39u * 19u);
    for (const IPOINT& p : points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, 800);
        EXPECT_GE(p.y, 0);
        EXPECT_LT(p.y, 400);
        EXPECT_NE(p.x, 400) << "on the y axis";
        EXPECT_NE(p.y, 200) << "on the x axis";
        // Ten units is 20 panel pixels at half a unit per pixel, with the origin at panel (400,
        // 200). So every point lies a multiple of 20 away from the origin.
        EXPECT_EQ((p.x - 400) % 20, 0);
        EXPECT_EQ((p.y - 200) % 20, 0);
    }

    engine.objView.bSnapToGrid = false;
    EXPECT_TRUE(engine.objView.GetSnapGridPoints().empty());
}
