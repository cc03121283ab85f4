/*
 * Checks the view's conversions between world coordinates and panel pixels, either after a window
 * is fitted to the fixture panel or after scales and origins are set by hand. ShowWindow and
 * ResizePanel set the view up. Trans2Screen, Trans2World and the single-axis and length
 * conversions are then compared with values worked out as column = (x − WOriginX) / CurrentScaleX
 * and row = (WOriginY − y) / CurrentScaleY, with the fraction dropped. Results that do not fit an
 * int are expected to be clamped to its limits, and NaN is expected to give 0.
 */
#include "ViewFixture.h"

#include <cmath>
#include <limits>

namespace {
class ViewTransformsTest : public ViewFixture {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST_F(ViewTransformsTest, FittedWindowMapsCornersAndOriginToTheExpectedPixels)
{
    // 800 x 400 pixels showing 4000 x 2000 world units: 5 units per pixel.
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleY, 5.0);

    // With origin (-2000, 1000) and 5 units per pixel, fractions are dropped rather than rounded:
    // x = -4 gives (-4 + 2000) / 5 = 399.2, column 399, and x = 4 gives 400.8, column 400. So each
    // pixel covers the 5 × 5 world cell that starts at its corner.
    const struct {
        double x, y;
        int px, py;
    } cases[] = {
        {0.0, 0.0, 400, 200},       {-2000.0, 1000.0, 0, 0}, {2000.0, -1000.0, 800, 400},
        {1000.0, -500.0, 600, 300}, {-4.0, 4.0, 399, 199},   {4.0, -4.0, 400, 200},
        {-6.0, 6.0, 398, 198},      {12.5, 0.0, 402, 200},
    };
    for (const auto& c : cases) {
        int px = 0;
        int py = 0;
        engine.objView.Trans2Screen(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x << ", " << c.y;
        EXPECT_EQ(py, c.py) << c.x << ", " << c.y;
    }
    double x = 0.0;
    double y = 0.0;
    // The reverse gives the pixel's corner: -2000 + 600 × 5 = 1000 and 1000 − 300 × 5 = -500.
    engine.objView.Trans2World(600, 300, x, y);
    EXPECT_DOUBLE_EQ(x, 1000.0);
    EXPECT_DOUBLE_EQ(y, -500.0);
}

TEST_F(ViewTransformsTest, WorldToScreenToWorldStaysWithinOnePixel)
{
    // Covers panels both wider and taller than the window, unlocked y/x ratios and coordinates far
    // from zero, where floating rounding is largest.
    const struct {
        int width, height;
        double left, right, bottom, top;
        double ratio;
    } windows[] = {
        {800, 400, -2000.0, 2000.0, -1000.0, 1000.0, 1.0},   // exact fit, locked 1:1
        {400, 800, -2000.0, 2000.0, -1000.0, 1000.0, 1.0},   // taller panel, locked 1:1
        {733, 500, 100.0, 350.0, -40.0, 960.0, 1.0},         // tall window on a wide panel
        {1000, 300, -1.0e6, 1.0e6, -5.0, 5.0, 1.0},          // very wide window
        {640, 480, 0.0, 10.0, 0.0, 1000.0, 2.5},             // unlocked scales
        {300, 900, -0.5, 0.5, -0.25, 0.25, 0.4},             // sub-unit window
        {1280, 800, 516000.0, 523000.0, 6.7e6, 6.705e6, 1.0} // map coordinates
    };
    for (const auto& w : windows) {
        ResizePanel(w.width, w.height);
        engine.objView.YX_ratio = w.ratio;
        ShowWindow(w.left, w.right, w.bottom, w.top);
        SCOPED_TRACE(::testing::Message()
                     << w.width << "x" << w.height << " [" << w.left << ", " << w.right << "] x ["
                     << w.bottom << ", " << w.top << "] ratio " << w.ratio);

        // The whole requested rectangle is visible and one side fits exactly.
        const DRECT& seen = engine.objView.rCurrentZoomRectangle;
        // The tolerance grows with the size of the coordinates, so windows near 6.7e6 allow for
        // the rounding of doubles that large.
        const double tol = 1e-9 * (std::fabs(w.left) + std::fabs(w.right) + std::fabs(w.top) +
                                   std::fabs(w.bottom) + 1.0);
        EXPECT_LE(seen.left, w.left + tol);
        EXPECT_GE(seen.right, w.right - tol);
        EXPECT_LE(seen.bottom, w.bottom + tol);
        EXPECT_GE(seen.top, w.top - tol);
        const bool widthFits = std::fabs((seen.right - seen.left) - (w.right - w.left)) <= tol;
        const bool heightFits = std::fabs((seen.top - seen.bottom) - (w.top - w.bottom)) <= tol;
        // The fit keeps the ratio, so only one side can match the request exactly; the other side
        // shows extra world.
        EXPECT_TRUE(widthFits || heightFits);
        EXPECT_NEAR(engine.objView.CurrentScaleY / engine.objView.CurrentScaleX, w.ratio, 1e-12);

        for (int i = 0; i <= 8; ++i) {
            for (int j = 0; j <= 8; ++j) {
                const double x = w.left + (w.right - w.left) * i / 8.0;
                const double y = w.bottom + (w.top - w.bottom) * j / 8.0;
                int px = 0;
                int py = 0;
                engine.objView.Trans2Screen(x, y, px, py);
                double bx = 0.0;
                double by = 0.0;
                engine.objView.Trans2World(px, py, bx, by);
                // Truncating to a pixel loses less than one pixel, which is one scale's worth of
                // world units; the small factor absorbs floating rounding.
                EXPECT_LE(std::fabs(bx - x), engine.objView.CurrentScaleX * (1.0 + 1e-9)) << x;
                EXPECT_LE(std::fabs(by - y), engine.objView.CurrentScaleY * (1.0 + 1e-9)) << y;
            }
        }
    }
}

TEST_F(ViewTransformsTest, ScreenToWorldToScreenKeepsEveryPixel)
{
    // Scales that are not exact binary fractions: plain truncation would
    // lose a pixel to rounding now and then.
    for (const double scale : {0.1, 1.0 / 3.0, 0.7, 12.3}) {
        // Scales and origins are set directly, without a fit, and y gets a different scale so that
        // a swap of the axes would show.
        engine.objView.CurrentScaleX = scale;
        engine.objView.CurrentScaleY = scale * 1.1;
        engine.objView.WOriginX = -123.4;
        engine.objView.WOriginY = 56.7;
        // Pixels left of and beyond the panel are included; ASSERT ends the test at the first
        // mismatch instead of reporting hundreds.
        for (int p = -50; p <= 900; ++p) {
            double x = 0.0;
            double y = 0.0;
            engine.objView.Trans2World(p, p, x, y);
            int px = 0;
            int py = 0;
            engine.objView.Trans2Screen(x, y, px, py);
            ASSERT_EQ(px, p) << "scale " << scale;
            ASSERT_EQ(py, p) << "scale " << scale;
        }
    }
}

TEST_F(ViewTransformsTest, PixelsAreClampedAndNeverUndefined)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    const int iMax = 2147483647;
    const int iMin = -2147483647 - 1;
    // Rows grow downwards, so a huge world y clamps to the smallest row while a huge x clamps to
    // the largest column. 1e11 is only (1e11 + 2000) / 5 = 2e10 pixels, which is still past the
    // int range.
    const struct {
        double world;
        int px; // column of x = world
        int py; // row of y = world
    } cases[] = {
        {1.0e300, iMax, iMin}, {-1.0e300, iMin, iMax}, {kInf, iMax, iMin},
        {-kInf, iMin, iMax},   {kNaN, 0, 0},           {1.0e11, iMax, iMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.objView.WPtoDPX(c.world), c.px) << c.world;
        EXPECT_EQ(engine.objView.WPtoDPY(c.world), c.py) << c.world;
    }
    EXPECT_EQ(engine.objView.WLength2DLengthX(1.0e300), iMax);
    EXPECT_EQ(engine.objView.WLength2DLengthY(-1.0e300), iMin);
    EXPECT_EQ(engine.objView.WLength2DLengthX(kNaN), 0);
    // Lengths drop the fraction towards zero: 12 / 5 = 2.4 gives 2, and -12 gives -2, not -3.
    EXPECT_EQ(engine.objView.WLength2DLengthX(12.0), 2);
    int length = 0;
    engine.objView.WLength2DLengthY(-12.0, length);
    EXPECT_EQ(length, -2);
    double world = 0.0;
    // Pixel lengths go back by multiplying, 7 × 5 = 35; the out-parameter and returning forms
    // agree.
    engine.objView.DLength2WLengthX(7, world);
    EXPECT_DOUBLE_EQ(world, 35.0);
    EXPECT_DOUBLE_EQ(engine.objView.DLength2WLengthY(-3), -15.0);
}

TEST_F(ViewTransformsTest, MapBitmapConversionsUseTheImageMapping)
{
    engine.objView.BMP_WOriginX = 1000.0;
    engine.objView.BMP_WOriginY = 5000.0;
    engine.objView.BMP_ScaleX = 2.0;
    engine.objView.BMP_ScaleY = 3.0;
    double x = 0.0;
    double y = 0.0;
    // Bitmap rows count downwards from BMP_WOriginY: x = 1000 + 10 × 2 = 1020 and y = 5000 − 20 ×
    // 3 = 4940.
    engine.objView.BMPtoWP(10, 20, x, y);
    EXPECT_DOUBLE_EQ(x, 1020.0);
    EXPECT_DOUBLE_EQ(y, 4940.0);
    int bx = 0;
    int by = 0;
    engine.objView.WPtoBMP(1020.0, 4940.0, bx, by);
    EXPECT_EQ(bx, 10);
    EXPECT_EQ(by, 20);
    // A scale of zero (no image mapping) gives clamped pixels, not UB.
    engine.objView.BMP_ScaleX = 0.0;
    // With scale 0, 20 / 0 is infinite and clamps to the int maximum, while 0 / 0 at the origin is
    // NaN and gives 0.
    EXPECT_EQ(engine.objView.WPtoBMPX(1020.0), 2147483647);
    EXPECT_EQ(engine.objView.WPtoBMPX(1000.0), 0);
}
