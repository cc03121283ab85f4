// The map backdrop's state: placing the image in the window, the two-point
// georeference, importing, resetting the scale and removing the map.
#include "ViewFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {
// Fixture for the map tests: view names the fixture engine's view window. The helpers build a 200
// x 100 image, import it, georeference it and append model nodes.
class MapBackdropTest : public ViewFixture {
  protected:
    // A 200 x 100 image of one colour.
    static MapBitmap Image(int width = 200, int height = 100)
    {
        MapBitmap image;
        image.width = width;
        image.height = height;
        // The width is widened to std::size_t before the multiply, so the pixel count is computed
        // in that type.
        image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF336699u);
        return image;
    }
    // Imports under a fixed path, which the import test expects back in rt.szMapFileName.
    void TakeImage() { engine.objView.TakeMapImage("/maps/sheet.bmp", Image()); }
    // Image pixels (10, 20) and (110, 70) at east/north (1000, 5000) and
    // (1400, 4700): 4 east and 6 north per pixel.
    bool Georeference()
    {
        // Between the two points the column grows by 100 while east grows by 400, and the row
        // grows by 50 while north falls by 300.
        const double dx[2] = {1000.0, 1400.0};
        const double dy[2] = {5000.0, 4700.0};
        const int ibmpx[2] = {10, 110};
        const int ibmpy[2] = {20, 70};
        return engine.objView.GeoreferenceMap(dx, dy, ibmpx, ibmpy);
    }
    void AddNode(double x, double y)
    {
        // Appends at slot iNumNodes and post-increments the count, so successive calls fill slots
        // 0, 1 and 2 in order.
        NODE& node = model.ResGeometry.Area[model.ResGeometry.iNumNodes++];
        node.x = x;
        node.y = y;
        node.iType = 2;
    }
    CViewWindow& view = engine.objView;
};

bool SameRect(const IRECT& a, const IRECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

TEST_F(MapBackdropTest, TheVisiblePartFollowsTheWindow)
{
    // One world unit per image pixel: the 200 x 100 image covers x 0..200
    // and y -100..0. The panel is 800 x 400, so a window 800 units wide
    // shows one panel pixel per world unit.
    const struct {
        const char* what;
        double left, bottom, width;
        bool visible;
        // Portion is the image's pixels to draw, and position is where they land on the panel. In
        // the first case the window spans x -100..700 and y -300..100, so the whole image, columns
        // 0..200 and rows 0..100, lands on panel columns 100..300 and rows 100..200.
        IRECT portion, position;
    } cases[] = {
        {"whole image inside", -100.0, -300.0, 800.0, true, {100, 0, 0, 200}, {200, 100, 100, 300}},
        // Ten pixels per world unit from here.
        {"window inside the image", 50.0, -60.0, 80.0, true, {60, 50, 20, 130}, {400, 0, 0, 800}},
        {"window starting mid-pixel",
         50.5,
         -60.5,
         80.0,
         true,
         {61, 50, 20, 131},
         {405, -5, -5, 805}},
        {"entirely left of the image", -900.0, -300.0, 800.0, false, {}, {}},
        {"entirely right of the image", 200.0, -300.0, 800.0, false, {}, {}},
        {"entirely above the image", -100.0, 0.0, 800.0, false, {}, {}},
        {"entirely below the image", -100.0, -500.0, 800.0, false, {}, {}},
    };
    rt.objMapBitmap = std::make_shared<const MapBitmap>(Image());
    // In the mid-pixel case the partly covered pixels widen the portion to columns 50..131 and
    // rows 20..61. The position therefore starts half a pixel, 5 panel pixels, before the panel's
    // top-left corner and ends 5 past its bottom-right (805 and 405). Three of the outside cases
    // only touch an image edge (x 200, y 0, y -100), so a shared edge counts as not visible.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing both rectangles keeps a case from passing on values left by the one before.
        view.rBMP_Portion = IRECT{};
        view.rScreenBMP_Position = IRECT{};
        // The height is half the width, matching the 800 x 400 panel.
        ShowWindow(c.left, c.left + c.width, c.bottom, c.bottom + c.width / 2.0);
        view.SetMapPosition();
        EXPECT_EQ(view.MapNotInDrawingWindow, !c.visible);
        if (c.visible) {
            EXPECT_TRUE(SameRect(view.rBMP_Portion, c.portion));
            EXPECT_TRUE(SameRect(view.rScreenBMP_Position, c.position));
        }
    }
}

TEST_F(MapBackdropTest, ZoomingToTheMapShowsTheWholeImageAndNothingWithoutOne)
{
    ShowWindow(-5.0, 5.0, -2.5, 2.5);
    // With no image loaded, the window stays as it was.
    view.ZoomMapExtents();
    EXPECT_DOUBLE_EQ(view.rCurrentZoomRectangle.left, -5.0);

    rt.objMapBitmap = std::make_shared<const MapBitmap>(Image());
    // The 200 columns at 2 units span x 1000..1400, and the 100 rows at 3 units span y 500 down to
    // 200. On the 2:1 panel, 300 units of height need 600 across, centred on 1200.
    view.BMP_WOriginX = 1000.0;
    view.BMP_WOriginY = 500.0;
    view.BMP_ScaleX = 2.0;
    view.BMP_ScaleY = 3.0;
    view.ZoomMapExtents();
    const DRECT& zoom = view.rCurrentZoomRectangle;
    // The image's 400 x 300 units fill the panel's height; the window
    // widens about the image's centre to the panel's proportions.
    EXPECT_DOUBLE_EQ(zoom.left, 900.0);
    EXPECT_DOUBLE_EQ(zoom.right, 1500.0);
    EXPECT_DOUBLE_EQ(zoom.top, 500.0);
    EXPECT_DOUBLE_EQ(zoom.bottom, 200.0);
    EXPECT_FALSE(view.MapNotInDrawingWindow);
    EXPECT_TRUE(SameRect(view.rBMP_Portion, IRECT{100, 0, 0, 200}));
}

TEST_F(MapBackdropTest, TwoPointsGiveTheImageMapping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ordinary points give 400 east over 100 columns (4) and 300 north over 100 rows (3). An axis
    // with no change in pixels or in place borrows the other axis's scale. The mapping is refused
    // for the same pixel or the same place at both points, a span that overflows to infinity
    // (1e308 minus -1e308), or a NaN.
    const struct {
        const char* what;
        double dx[2], dy[2];
        int ibmpx[2], ibmpy[2];
        bool taken;
        double scaleX, scaleY;
    } cases[] = {
        {"ordinary points",
         {1000.0, 1400.0},
         {5000.0, 4700.0},
         {10, 110},
         {20, 120},
         true,
         4.0,
         3.0},
        {"same image column: x scale from y",
         {1000.0, 1400.0},
         {5000.0, 4700.0},
         {10, 10},
         {20, 120},
         true,
         3.0,
         3.0},
        {"same image row: y scale from x",
         {1000.0, 1400.0},
         {5000.0, 4700.0},
         {10, 110},
         {20, 20},
         true,
         4.0,
         4.0},
        {"same east: x scale from y",
         {1000.0, 1000.0},
         {5000.0, 4700.0},
         {10, 110},
         {20, 120},
         true,
         3.0,
         3.0},
        {"one pixel for both",
         {1000.0, 1400.0},
         {5000.0, 4700.0},
         {10, 10},
         {20, 20},
         false,
         0.0,
         0.0},
        {"one place for both",
         {1000.0, 1000.0},
         {5000.0, 5000.0},
         {10, 110},
         {20, 120},
         false,
         0.0,
         0.0},
        {"an infinite scale", {-1e308, 1e308}, {0.0, 1.0}, {10, 11}, {20, 21}, false, 0.0, 0.0},
        {"not a number", {nan, 1.0}, {0.0, 1.0}, {10, 11}, {20, 21}, false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting first gives the scale 1 and origin 0 that a refused mapping must leave in
        // place.
        view.ResetBMPScale();
        EXPECT_EQ(view.SetBMPScale(c.dx, c.dy, c.ibmpx, c.ibmpy), c.taken);
        if (!c.taken) {
            EXPECT_EQ(view.BMP_ScaleX, 1.0);
            EXPECT_EQ(view.BMP_ScaleY, 1.0);
            EXPECT_EQ(view.BMP_WOriginX, 0.0);
            EXPECT_EQ(view.BMP_WOriginY, 0.0);
            continue;
        }
        EXPECT_DOUBLE_EQ(view.BMP_ScaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(view.BMP_ScaleY, c.scaleY);
        // The second point maps exactly.
        EXPECT_DOUBLE_EQ(view.BMPtoWPX(c.ibmpx[1]), c.dx[1]);
        EXPECT_DOUBLE_EQ(view.BMPtoWPY(c.ibmpy[1]), c.dy[1]);
    }
}

TEST_F(MapBackdropTest, ImportingWaitsForAGeoreferenceAndKeepsTheModel)
{
    AddNode(10.0, 10.0);
    AddNode(90.0, 10.0);
    AddNode(50.0, 80.0);
    const VORONEL_GEOMETRY before = model.ResGeometry;
    // These are a stale georeference flag and a non-unit scale, both of which the import clears.
    rt.bMapCoordsInit = true;
    view.BMP_ScaleX = 7.0;

    TakeImage();

    EXPECT_TRUE(model.ResGeometry == before);
    EXPECT_TRUE(rt.bMapPorted);
    EXPECT_FALSE(rt.bMapCoordsInit);
    EXPECT_TRUE(rt.bUsingMap && rt.bShowMap && rt.bMapRedo);
    EXPECT_EQ(rt.szMapFileName, "/maps/sheet.bmp");
    EXPECT_EQ(rt.lMapWidth, 200);
    EXPECT_EQ(rt.lMapHeight, 100);
    EXPECT_EQ(view.BMP_ScaleX, 1.0);
    // The view shows the whole image.
    EXPECT_DOUBLE_EQ(view.rCurrentZoomRectangle.right, 200.0);
    EXPECT_DOUBLE_EQ(view.rCurrentZoomRectangle.bottom, -100.0);
    // Zooming to the extents still shows the image while it awaits its
    // georeference.
    view.ZoomExtents();
    // The nodes span only x 10..90, so a right edge of 200 shows the extents still come from the
    // image.
    EXPECT_DOUBLE_EQ(view.rCurrentZoomRectangle.right, 200.0);
}

TEST_F(MapBackdropTest, AGeoreferencedMapSetsTheExtentsFromTheImageCorners)
{
    TakeImage();
    ASSERT_TRUE(Georeference());
    EXPECT_TRUE(rt.bMapCoordsInit);
    // 4 east and 6 north per pixel: x from 960 to 1760, y from 4520 to 5120.
    EXPECT_DOUBLE_EQ(rt.dMapMinX, 960.0);
    EXPECT_DOUBLE_EQ(rt.dMapMaxX, 1760.0);
    EXPECT_DOUBLE_EQ(rt.dMapMinY, 4520.0);
    EXPECT_DOUBLE_EQ(rt.dMapMaxY, 5120.0);

    view.ShowGeoreferencedMap();
    EXPECT_DOUBLE_EQ(rt.dXMin, 960.0);
    EXPECT_DOUBLE_EQ(rt.dYMax, 5120.0);
    EXPECT_DOUBLE_EQ(rt.dXDistance, 800.0);
    EXPECT_DOUBLE_EQ(rt.dYDistance, 600.0);
    // Without nodes the view shows the map, and the image lies where the
    // mapping puts it.
    view.PreparePaint();
    EXPECT_FALSE(view.MapNotInDrawingWindow);
    int px = 0;
    int py = 0;
    view.WPtoDP(1000.0, 5000.0, px, py);
    const IRECT& at = view.rScreenBMP_Position;
    // This is panel pixels per image column. A row covers 6 north against a column's 4 east, so
    // rows are drawn 1.5 times as tall. The expected spot is column 10, row 20, with a pixel and a
    // half of rounding allowed.
    const double perPixel = (at.right - at.left) / 200.0;
    EXPECT_NEAR(at.left + 10 * perPixel, px, 1.5);
    EXPECT_NEAR(at.top + 20 * perPixel * 1.5, py, 1.5);
}

TEST_F(MapBackdropTest, ARefusedGeoreferenceChangesNothing)
{
    TakeImage();
    // Two clicks on one image pixel.
    const double dx[2] = {1000.0, 1400.0};
    const double dy[2] = {5000.0, 4700.0};
    const int ibmpx[2] = {10, 10};
    const int ibmpy[2] = {20, 20};
    // Saved to show that the refusal leaves the map extents untouched.
    const double minX = rt.dMapMinX;
    EXPECT_FALSE(view.GeoreferenceMap(dx, dy, ibmpx, ibmpy));
    EXPECT_FALSE(rt.bMapCoordsInit);
    EXPECT_EQ(rt.dMapMinX, minX);
    EXPECT_EQ(view.BMP_ScaleX, 1.0);
}

TEST_F(MapBackdropTest, ResettingTheScaleKeepsTheWorldExtentsUntilTheNextGeoreference)
{
    TakeImage();
    ASSERT_TRUE(Georeference());
    view.ShowGeoreferencedMap();

    view.ResetMapScale();
    EXPECT_FALSE(rt.bMapCoordsInit);
    EXPECT_TRUE(rt.bMapPorted);
    EXPECT_EQ(view.BMP_ScaleX, 1.0);
    EXPECT_EQ(view.BMP_WOriginY, 0.0);
    // The world extents keep the georeferenced 960..1760 by 4520..5120 even though the mapping is
    // back to one unit per pixel.
    EXPECT_DOUBLE_EQ(rt.dXMin, 960.0);
    EXPECT_DOUBLE_EQ(rt.dXMax, 1760.0);
    EXPECT_DOUBLE_EQ(rt.dYMin, 4520.0);
    EXPECT_DOUBLE_EQ(rt.dYMax, 5120.0);
    // The view shows the image again, one unit per pixel.
    EXPECT_DOUBLE_EQ(view.rCurrentZoomRectangle.right, 200.0);
}

TEST_F(MapBackdropTest, RemovingTheMapAndStartingAfreshLeaveNoMap)
{
    const struct {
        const char* what;
        std::function<void(CViewWindow&)> operation;
    } cases[] = {
        {"remove map", [](CViewWindow& v) { v.RemoveMap(); }},
        {"start the map system afresh", [](CViewWindow& v) { v.InitUTMSystem(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Re-importing and raising the flag on each pass means the second operation also starts
        // from a loaded map marked as georeferenced.
        TakeImage();
        rt.bMapCoordsInit = true;
        c.operation(view);
        EXPECT_FALSE(rt.objMapBitmap);
        EXPECT_FALSE(rt.bMapPorted || rt.bMapCoordsInit || rt.bUsingMap || rt.bShowMap);
        EXPECT_EQ(rt.szMapFileName, "No-map-file");
    }
    // Removing the map also forgets its mapping.
    view.BMP_ScaleX = 3.0;
    view.RemoveMap();
    EXPECT_EQ(view.BMP_ScaleX, 1.0);
}

TEST_F(MapBackdropTest, TheMapAxisShiftPlacesTheOriginInTheImage)
{
    rt.lMapWidth = 200;
    rt.lMapHeight = 100;
    rt.dMapMinX = -50.0;
    rt.dMapMaxX = 150.0;
    rt.dMapMinY = -25.0;
    rt.dMapMaxY = 75.0;
    // 200 units over 200 pixels is one unit per pixel. So x 0 lies 50 columns right of -50, and y
    // 0 lies 75 rows below the top edge at 75.
    view.UpdateMapAxisShift();
    EXPECT_EQ(rt.iXAxisShift, 50);
    EXPECT_EQ(rt.iYAxisShift, 75);
}
