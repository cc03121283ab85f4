/*
 * Exercises how the view derives its scales and origin from a requested world window, and the
 * operations that request one: zoom to extents, drag-box zoom, explicit scales, wheel and sliders,
 * panning and zooms to the well. Most cases set a window through the fixture's ShowWindow or call
 * a zoom. They then read back CurrentScaleX/Y, WOriginX/Y, rCurrentZoomRectangle and the rt
 * extents. Several zooms change only the zoom rectangle, so SetZoomWindow must run before the
 * scales and pixel conversions reflect them.
 */
#include "ViewFixture.h"

#include <cmath>
#include <limits>

namespace {
class ZoomTest : public ViewFixture {
  protected:
    void AddNode(double x, double y)
    {
        NODE& node = model.ResGeometry.Area[model.ResGeometry.iNumNodes++];
        node.x = x;
        node.y = y;
        node.iType = 2;
    }
    void ExpectRectangle(double left, double right, double bottom, double top)
    {
        const DRECT& r = engine.objView.rCurrentZoomRectangle;
        EXPECT_NEAR(r.left, left, 1e-9);
        EXPECT_NEAR(r.right, right, 1e-9);
        EXPECT_NEAR(r.bottom, bottom, 1e-9);
        EXPECT_NEAR(r.top, top, 1e-9);
    }
    // Besides the bounds, the distances in rt must stay equal to max − min.
    void ExpectExtents(double xMin, double xMax, double yMin, double yMax)
    {
        EXPECT_NEAR(rt.dXMin, xMin, 1e-9);
        EXPECT_NEAR(rt.dXMax, xMax, 1e-9);
        EXPECT_NEAR(rt.dYMin, yMin, 1e-9);
        EXPECT_NEAR(rt.dYMax, yMax, 1e-9);
        EXPECT_NEAR(rt.dXDistance, xMax - xMin, 1e-9);
        EXPECT_NEAR(rt.dYDistance, yMax - yMin, 1e-9);
    }
    // Fails on NaN, infinite, zero or negative scales and on non-finite origins, any of which
    // would make later pixel conversions meaningless.
    bool ScalesAreUsable() const
    {
        return std::isfinite(engine.objView.CurrentScaleX) && engine.objView.CurrentScaleX > 0.0 &&
               std::isfinite(engine.objView.CurrentScaleY) && engine.objView.CurrentScaleY > 0.0 &&
               std::isfinite(engine.objView.WOriginX) && std::isfinite(engine.objView.WOriginY);
    }
};
} // namespace

TEST_F(ZoomTest, FittingTakesTheWidthOnATallerPanelAndTheHeightOtherwise)
{
    // The fit takes scaleX = max(window width / panel width, window height / (panel height ×
    // ratio)) and scaleY = ratio × scaleX, then centres the window. For a 400 × 800 panel,
    // max(4000 / 400, 2000 / 800) = 10, so 8000 units show vertically and the top is 4000. For
    // ratio 0.25 on 800 × 400, max(5, 2000 / 100) = 20, so 16000 units show across, starting at
    // -8000.
    const struct {
        int width, height;
        double ratio;
        double scaleX, scaleY, originX, originY;
    } cases[] = {
        // 4000 x 2000 world units asked.
        {800, 400, 1.0, 5.0, 5.0, -2000.0, 1000.0},   // same proportions: height branch
        {400, 800, 1.0, 10.0, 10.0, -2000.0, 4000.0}, // taller: width decides
        {1000, 400, 1.0, 5.0, 5.0, -2500.0, 1000.0},  // wider: height decides
        {800, 400, 2.0, 5.0, 10.0, -2000.0, 2000.0},  // y twice as coarse: width decides
        {800, 400, 0.25, 20.0, 5.0, -8000.0, 1000.0}, // y four times finer: height decides
    };
    for (const auto& c : cases) {
        ResizePanel(c.width, c.height);
        engine.objView.YX_ratio = c.ratio;
        ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " ratio " << c.ratio);
        EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(engine.objView.WOriginX, c.originX);
        EXPECT_DOUBLE_EQ(engine.objView.WOriginY, c.originY);
        // The zoom rectangle becomes the whole visible window.
        ExpectRectangle(c.originX, c.originX + c.width * c.scaleX, c.originY - c.height * c.scaleY,
                        c.originY);
    }
}

TEST_F(ZoomTest, AScaleChangeAboveOnePercentAsksForANewGridSpacing)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // A growth of 0.5% leaves the flag alone and a growth of 2% sets it, in both directions.
    const struct {
        double growth;
        bool newSpacing;
    } cases[] = {{1.0, false}, {1.005, false}, {0.995, false}, {1.02, true}, {0.98, true}};
    for (const auto& c : cases) {
        // Each round restarts from scale 5 and clears the flag, so only the second fit is judged.
        ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
        engine.objView.NeedNewGridSpacing = false;
        ShowWindow(-2000.0 * c.growth, 2000.0 * c.growth, -1000.0 * c.growth, 1000.0 * c.growth);
        EXPECT_EQ(engine.objView.NeedNewGridSpacing, c.newSpacing) << c.growth;
    }
}

TEST_F(ZoomTest, DegenerateWindowsAndPanelsLeaveUsableScales)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // A single point keeps the scale and is centred.
    ShowWindow(300.0, 300.0, -40.0, -40.0);
    ASSERT_TRUE(ScalesAreUsable());
    // A zero-sized window keeps the previous 5 units per pixel and places the point at the panel
    // centre (400, 200).
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_EQ(engine.objView.WPtoDPX(300.0), 400);
    EXPECT_EQ(engine.objView.WPtoDPY(-40.0), 200);

    // Numbers beyond the range keep the window.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ShowWindow(nan, 10.0, 0.0, 10.0);
    ASSERT_TRUE(ScalesAreUsable());
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    // The width 2e308 overflows a double to infinity; the scales must still come out finite and
    // positive.
    ShowWindow(-1.0e308, 1.0e308, -1.0e308, 1.0e308);
    ASSERT_TRUE(ScalesAreUsable());

    // A reversed rectangle is the same window.
    ShowWindow(2000.0, -2000.0, 1000.0, -1000.0);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_DOUBLE_EQ(engine.objView.WOriginX, -2000.0);

    // A panel without area fits nothing.
    ResizePanel(0, 0);
    // With no pixels there is nothing to divide by: the scale stays 5, yet the zoom rectangle
    // still records the requested window.
    ShowWindow(0.0, 10.0, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_DOUBLE_EQ(engine.objView.rCurrentZoomRectangle.right, 10.0);

    // A ratio that is not a number fits as 1:1.
    ResizePanel(800, 400);
    engine.objView.YX_ratio = nan;
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleY, engine.objView.CurrentScaleX);
}

TEST_F(ZoomTest, ZoomExtentsFramesTheNodesAndTheWell)
{
    AddNode(0.0, 0.0);
    AddNode(100.0, 0.0);
    AddNode(100.0, 100.0);
    model.WellConfig.dXPosition = 300.0;
    model.WellConfig.dYPosition = 50.0;
    // The box spans the nodes and the well, 0..300 × 0..100. Its half sides, 150 and 50, times
    // 1.15 give 172.5 and 57.5. The rt extents keep the unenlarged box, and ZoomExtents alone
    // leaves rt.bMapRedo unset.
    engine.objView.ZoomExtents();
    // The box 0..300 x 0..100, enlarged by 1.15 about its centre.
    ExpectRectangle(150.0 - 172.5, 150.0 + 172.5, 50.0 - 57.5, 50.0 + 57.5);
    ExpectExtents(0.0, 300.0, 0.0, 100.0);
    EXPECT_FALSE(rt.bMapRedo);

    // DoGraphScalesAuto is what sets the redraw flag, and it refreshes the panel exactly once.
    engine.objView.DoGraphScalesAuto();
    EXPECT_TRUE(rt.bMapRedo);
    EXPECT_EQ(panel.refreshes, 1);
}

TEST_F(ZoomTest, ZoomExtentsOfNodesOnOneVerticalLineStillYieldsAWindow)
{
    AddNode(100.0, -500.0);
    AddNode(100.0, 0.0);
    AddNode(100.0, 700.0);
    model.WellConfig.dXPosition = 100.0;
    model.WellConfig.dYPosition = 0.0;
    // A zero width must not become a zero scale: the height of 1200 decides, and x = 100 lands on
    // the centre column.
    engine.objView.ZoomExtents();
    ExpectExtents(100.0, 100.0, -500.0, 700.0);
    engine.objView.SetZoomWindow();
    ASSERT_TRUE(ScalesAreUsable());
    // The height decides: 1200 * 1.15 world units over 400 pixels.
    EXPECT_NEAR(engine.objView.CurrentScaleY, 1200.0 * 1.15 / 400.0, 1e-12);
    EXPECT_EQ(engine.objView.WPtoDPX(100.0), 400);
}

TEST_F(ZoomTest, ZoomExtentsOfASinglePointKeepsTheScale)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    AddNode(40.0, 60.0);
    model.WellConfig.dXPosition = 40.0;
    model.WellConfig.dYPosition = 60.0;
    // With no extent at all, the previous scale of 5 is kept and the point is centred.
    engine.objView.ZoomExtents();
    engine.objView.SetZoomWindow();
    ASSERT_TRUE(ScalesAreUsable());
    EXPECT_EQ(engine.objView.WPtoDPX(40.0), 400);
    EXPECT_EQ(engine.objView.WPtoDPY(60.0), 200);
}

TEST_F(ZoomTest, WithoutNodesTheDefaultWindowOrTheMapIsShown)
{
    engine.objView.ZoomExtents();
    // 4000 units across; the height follows the panel (800 x 400).
    ExpectRectangle(-2000.0, 2000.0, -1000.0, 1000.0);
    ExpectExtents(-2000.0, 2000.0, -1000.0, 1000.0);

    ResizePanel(500, 1000);
    // On a 500 × 1000 panel the same rule gives 4000 / 500 × 1000 = 8000 units tall.
    engine.objView.ResetReservoirScale();
    ExpectRectangle(-2000.0, 2000.0, -4000.0, 4000.0);
    ExpectExtents(-2000.0, 2000.0, -4000.0, 4000.0);

    // With these four map flags set, ZoomExtents frames the map bounds exactly, without the 1.15
    // enlargement.
    rt.bUsingMap = true;
    rt.bShowMap = true;
    rt.bMapPorted = true;
    rt.bMapCoordsInit = true;
    rt.dMapMinX = 1000.0;
    rt.dMapMaxX = 9000.0;
    rt.dMapMinY = -300.0;
    rt.dMapMaxY = 700.0;
    engine.objView.ZoomExtents();
    ExpectRectangle(1000.0, 9000.0, -300.0, 700.0);
}

TEST_F(ZoomTest, ZoomGraphTakesOnlyBoxesLargerThanOneUnit)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0); // 5 units per pixel
    rt.dXMin = -10.0;
    rt.dXMax = 10.0;
    rt.dYMin = -20.0;
    rt.dYMax = 20.0;
    rt.bZooming = true;
    // The drag runs right to left and bottom to top, and ZoomGraph still yields an ordered
    // rectangle.
    rt.ptStart = IPOINT{600, 100};
    rt.ptEnd = IPOINT{400, 300};
    engine.objView.ZoomGraph();
    // Pixels (400..600, 100..300) are x 0..1000, y -500..500.
    ExpectRectangle(0.0, 1000.0, -500.0, 500.0);
    ExpectExtents(0.0, 1000.0, -500.0, 500.0);
    // The extents from before the first zoom are kept as the originals.
    EXPECT_DOUBLE_EQ(rt.dOriginalXMin, -10.0);
    EXPECT_DOUBLE_EQ(rt.dOriginalYMax, 20.0);
    EXPECT_EQ(rt.iZoomLevel, 1);
    EXPECT_FALSE(rt.bZooming);
    EXPECT_TRUE(rt.bMapRedo);

    // A drag of a single pixel column (5 units wide but 0 tall) changes
    // nothing but still ends the zoom; the originals stay from the first.
    rt.bZooming = true;
    rt.bMapRedo = false;
    rt.ptStart = IPOINT{10, 10};
    rt.ptEnd = IPOINT{11, 10};
    engine.objView.ZoomGraph();
    ExpectRectangle(0.0, 1000.0, -500.0, 500.0);
    ExpectExtents(0.0, 1000.0, -500.0, 500.0);
    EXPECT_DOUBLE_EQ(rt.dOriginalXMin, -10.0);
    EXPECT_EQ(rt.iZoomLevel, 2);
    EXPECT_FALSE(rt.bZooming);
    EXPECT_TRUE(rt.bMapRedo);
}

TEST_F(ZoomTest, AlterScaleIgnoresScalesBelowOnePixelsWorth)
{
    const struct {
        double scale;
        bool taken;
    } cases[] = {{2.0, true},
                 {1.0 / 800.0, true},
                 {0.999 / 800.0, false},
                 {0.0, false},
                 {-3.0, false},
                 {std::numeric_limits<double>::quiet_NaN(), false},
                 {std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases) {
        ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
        // AlterScaleX keeps the centre and the height and makes the width 800 pixels × scale, so 2
        // gives -800..800. The change is taken only when that width is at least one unit: 1/800
        // passes and 0.999/800 fails. Zero, negative, NaN and infinite scales are refused and
        // leave the rectangle as it was.
        const bool taken = engine.objView.AlterScaleX(c.scale);
        EXPECT_EQ(taken, c.taken) << c.scale;
        if (c.taken)
            ExpectRectangle(-400.0 * c.scale, 400.0 * c.scale, -1000.0, 1000.0);
        else
            ExpectRectangle(-2000.0, 2000.0, -1000.0, 1000.0);
    }
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // For y, the 400 rows give 400 × 1 = 400 units tall, while 0.5 / 400 gives only half a unit.
    EXPECT_TRUE(engine.objView.AlterScaleY(1.0));
    ExpectRectangle(-2000.0, 2000.0, -200.0, 200.0);
    EXPECT_FALSE(engine.objView.AlterScaleY(0.5 / 400.0));
}

TEST_F(ZoomTest, WheelSlidersAndLockChangeTheScales)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // Each wheel notch multiplies the scale by 0.9 (zoom in) or divides by it (zoom out), taking
    // effect at SetZoomWindow: 5 × 0.9 = 4.5.
    engine.objView.ZoomWheel(120); // away from the user: zoom in
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleX, 4.5, 1e-12);
    EXPECT_NEAR(engine.objView.CurrentScaleY, 4.5, 1e-12);
    engine.objView.ZoomWheel(-120); // towards the user: zoom out by 1/0.9
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleX, 5.0, 1e-12);

    // The slider is read relative to 50, one factor of 0.9 per step, applied to the scale stored
    // by BeginZoomSliderX: 60 gives 5 × 0.9^10 on both locked axes.
    engine.objView.BeginZoomSliderX();
    engine.objView.ZoomSliderX(60);
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleX, 5.0 * std::pow(0.9, 10), 1e-12);
    EXPECT_NEAR(engine.objView.CurrentScaleY, 5.0 * std::pow(0.9, 10), 1e-12);
    engine.objView.ZoomSliderX(40); // from the scale remembered at the press
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleX, 5.0 / std::pow(0.9, 10), 1e-12);

    // The y slider unlocks the ratio; the next fit keeps it.
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    engine.objView.SetLockXYScales(false);
    engine.objView.BeginZoomSliderY();
    // Unlocked, only y moves: 45 is five steps out, giving 5 / 0.9^5, and YX_ratio is updated at
    // once rather than at the next fit.
    engine.objView.ZoomSliderY(45);
    const double expectedY = 5.0 / std::pow(0.9, 5);
    EXPECT_NEAR(engine.objView.YX_ratio, expectedY / 5.0, 1e-12);
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleY, expectedY, 1e-12);
    EXPECT_NEAR(engine.objView.CurrentScaleX, 5.0, 1e-12);

    // The x slider then keeps the ratio.
    engine.objView.BeginZoomSliderX();
    engine.objView.ZoomSliderX(50);
    engine.objView.SetZoomWindow();
    EXPECT_NEAR(engine.objView.CurrentScaleY / engine.objView.CurrentScaleX, expectedY / 5.0,
                1e-12);

    // Locking resets the ratio to 1, so the next fit gives equal scales.
    engine.objView.SetLockXYScales(true);
    EXPECT_TRUE(engine.objView.bLockXYScales);
    EXPECT_DOUBLE_EQ(engine.objView.YX_ratio, 1.0);
    engine.objView.SetZoomWindow();
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, engine.objView.CurrentScaleY);
}

TEST_F(ZoomTest, PanningMovesThePictureWithThePointer)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // Dragging 10 pixels right and 20 down moves the window 50 units left and 100 units up, at 5
    // units per pixel.
    engine.objView.PanZoomRectangle(10, 20); // right and down
    ExpectRectangle(-2050.0, 1950.0, -900.0, 1100.0);
    engine.objView.SetZoomWindow();
    // The world origin followed the pointer.
    EXPECT_EQ(engine.objView.WPtoDPX(0.0), 410);
    EXPECT_EQ(engine.objView.WPtoDPY(0.0), 220);
}

TEST_F(ZoomTest, AxisShiftFollowsTheExtentsWithoutUndefinedConversions)
{
    // The shift is the column of x = 0 and the row of y = 0 on the 800 × 400 panel: 1000 / 4000 ×
    // 800 = 200 and 400 − 500 / 2000 × 400 = 300. In the last case 1000 / 0 clamps to the int
    // maximum, and 0 / 0 gives 0, so the row is the full 400.
    const struct {
        double xMin, xDistance, yMin, yDistance;
        int xShift, yShift;
    } cases[] = {
        {-1000.0, 4000.0, -500.0, 2000.0, 200, 300},
        {-2000.0, 4000.0, -1000.0, 2000.0, 400, 200},
        {500.0, 1000.0, 100.0, 400.0, -400, 500},
        // Distances of zero: clamped, or 0 for 0 / 0.
        {-1000.0, 0.0, 0.0, 0.0, 2147483647, 400},
    };
    for (const auto& c : cases) {
        rt.dXMin = c.xMin;
        rt.dXDistance = c.xDistance;
        rt.dYMin = c.yMin;
        rt.dYDistance = c.yDistance;
        engine.objView.UpdateAxisShift();
        EXPECT_EQ(rt.iXAxisShift, c.xShift) << c.xMin;
        EXPECT_EQ(rt.iYAxisShift, c.yShift) << c.yMin;
    }
}

TEST_F(ZoomTest, ZoomToTheWellEntryAndExitPoints)
{
    WELL_CONFIG& well = model.WellConfig;
    well.dXPosition = 50.0;
    well.dYPosition = 60.0;
    well.dWellBoreRadius = 0.5;
    // The entry zoom is a square of half side 1.5 × the bore radius, here 0.75, around the well.
    // It is copied into the extents and followed by a map redraw.
    engine.objView.ZoomToEntryPoint();
    ExpectRectangle(49.25, 50.75, 59.25, 60.75);
    ExpectExtents(49.25, 50.75, 59.25, 60.75);
    EXPECT_TRUE(rt.bMapRedo);

    well.dWellBoreRadius = 0.1; // a square of at least one unit
    // 1.5 × 0.1 would give a side of only 0.3, so the minimum side of one unit wins.
    engine.objView.ZoomToEntryPointVertical();
    ExpectRectangle(49.5, 50.5, 59.5, 60.5);

    well.dWellBoreRadius = 0.5;
    well.dXPositionExit = 80.0;
    well.dYPositionExit = 90.0;
    well.dDeviation = 30.0;
    // A deviated well zooms on its exit point; with no deviation, the entry point is used.
    engine.objView.ZoomToExitPoint();
    ExpectRectangle(79.25, 80.75, 89.25, 90.75);

    well.dDeviation = 0.0;
    engine.objView.ZoomToExitPoint();
    ExpectRectangle(49.25, 50.75, 59.25, 60.75);

    // With iOrientation 1 the well positions are not used: the rectangle set just before comes out
    // as -2..2 across and -1..1 up.
    well.iOrientation = 1;
    engine.objView.rCurrentZoomRectangle = DRECT{-1.0, -2.0, 1.0, 2.0};
    engine.objView.ZoomToExitPoint();
    ExpectRectangle(-2.0, 2.0, -1.0, 1.0);
}
