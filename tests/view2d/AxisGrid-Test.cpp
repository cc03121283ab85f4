/*
 * Exercises the view's axis grid: the table that rounds a raw spacing to a tidy step, the order in
 * which the panel's two sides get their spacings, the pixel positions and labels of the grid
 * lines, when each axis is drawn, and what happens with spacings or window origins that cannot
 * yield lines. ViewFixture provides the engine and its view, ResizePanel and ShowWindow; a test
 * that sets NeedNewGridSpacing to false keeps a spacing it wrote by hand from being recomputed.
 * AxisLabelText is checked on its own for decimals, rounding, signs and the culture's separator.
 */
#include "ViewFixture.h"
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "view2d/core/AxisGrid.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {
class AxisGridTest : public ViewFixture {};

// One expected grid line: its pixel column or row and its label text.
struct ExpectedLine {
    int pixel;
    const char* label;
};

// The size is asserted first, so the loop never indexes past the shorter vector; lines are
// compared in order.
void ExpectLines(const std::vector<AXIS_LINE>& lines, const std::vector<ExpectedLine>& expected)
{
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].iPixel, expected[i].pixel) << "line " << i;
        EXPECT_EQ(lines[i].szLabel, expected[i].label) << "line " << i;
    }
}
} // namespace

TEST_F(AxisGridTest, RoundedSpacingTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double in, out;
    } cases[] = {
        {3.0, 4.0},     {7.0, 5.0},     {8.0, 10.0},        {100.0, 100.0}, {1.0, 1.0},
        {0.03, 0.025},  {0.15, 0.2},    {0.5, 0.5},         {0.25, 0.25},   {0.7, 1.0},
        {250.0, 200.0}, {400.0, 400.0}, {65.0, 50.0},       {38.0, 40.0},   {1500.0, 2000.0},
        {0.1, 0.1},     {0.001, 0.001}, {12000.0, 10000.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CViewWindow::GetRoundedGridSpacing(c.in), c.out, 1e-12 * c.out) << c.in;

    // Nothing nice comes of a spacing that is not a positive number.
    EXPECT_EQ(CViewWindow::GetRoundedGridSpacing(0.0), 0.0);
    EXPECT_EQ(CViewWindow::GetRoundedGridSpacing(-5.0), -5.0);
    EXPECT_TRUE(std::isnan(CViewWindow::GetRoundedGridSpacing(nan)));
    EXPECT_TRUE(
        std::isinf(CViewWindow::GetRoundedGridSpacing(std::numeric_limits<double>::infinity())));
}

TEST_F(AxisGridTest, TheLongerPanelSideIsDividedFirst)
{
    // y is 1.3 times as coarse as x, so the order shows in the result.
    const struct {
        int width, height;
        double spacingX, spacingY;
    } cases[] = {
        {500, 500, 50.0, 50.0}, // square: x first (y first would give x 40)
        {500, 510, 40.0, 50.0}, // taller: y first from 51 pixels
        {510, 500, 50.0, 50.0}, // wider: x first
    };
    for (const auto& c : cases) {
        ResizePanel(c.width, c.height);
        engine.objView.CurrentScaleX = 1.0;
        engine.objView.CurrentScaleY = 1.3;
        // Setting the flag forces DetermineScreenGridSpacing to recompute; the check below shows
        // that it clears the flag again.
        engine.objView.NeedNewGridSpacing = true;
        engine.objView.DetermineScreenGridSpacing();
        EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_X, c.spacingX) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_Y, c.spacingY) << c.width << "x" << c.height;
        EXPECT_FALSE(engine.objView.NeedNewGridSpacing);
    }
}

TEST_F(AxisGridTest, LinesAndLabelsInFeet)
{
    // 4000 ft over 5 ft per pixel makes the panel 800 pixels wide and 400 high, so a 400 ft
    // spacing is 80 pixels between lines.
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0); // 5 ft per pixel
    const AXIS_GRID grid = engine.objView.GetAxisGrid();
    EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_X, 400.0);
    EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_Y, 400.0);
    ExpectLines(grid.VerticalLines, {{0, "-2000.0"},
                                     {80, "-1600.0"},
                                     {160, "-1200.0"},
                                     {240, "-800.0"},
                                     {320, "-400.0"},
                                     {400, "0.0"},
                                     {480, "400.0"},
                                     {560, "800.0"},
                                     {640, "1200.0"},
                                     {720, "1600.0"},
                                     {800, "2000.0"}});
    // Rows count from the top: y = -800 lies 200 ft, or 40 pixels, above the bottom at 400, hence
    // row 360. The list runs from the bottom up and leaves out the panel's top and bottom edges,
    // while the vertical list includes both side edges.
    ExpectLines(grid.HorizontalLines,
                {{360, "-800.0"}, {280, "-400.0"}, {200, "0.0"}, {120, "400.0"}, {40, "800.0"}});
    // Labels: 5 right of a vertical line, 20 above the bottom; 10 from the
    // left, 15 above a horizontal line.
    EXPECT_EQ(grid.VerticalLines[1].ptLabel, (IPOINT{85, 380}));
    EXPECT_EQ(grid.HorizontalLines[0].ptLabel, (IPOINT{10, 345}));
    ASSERT_TRUE(grid.bShowXAxis);
    EXPECT_EQ(grid.XAxis.iPixel, 200);
    EXPECT_EQ(grid.XAxis.szLabel, "0.0");
    EXPECT_EQ(grid.XAxis.ptLabel, (IPOINT{10, 185}));
    ASSERT_TRUE(grid.bShowYAxis);
    EXPECT_EQ(grid.YAxis.iPixel, 400);
    EXPECT_EQ(grid.YAxis.ptLabel, (IPOINT{405, 380}));
}

TEST_F(AxisGridTest, ASpacingBelowOneUserUnitShowsTwoDecimalsOnBothAxes)
{
    // A display unit of 1024 ft: the spacing becomes 0.5 units on both axes.
    CUnitConversion::bGetTitleData(vn::kTitleLength).dMultiply = 1.0 / 1024.0;
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    const AXIS_GRID grid = engine.objView.GetAxisGrid();
    EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_X, 512.0);
    EXPECT_DOUBLE_EQ(engine.objView.d_gridspacing_Y, 512.0);
    // 512 ft is 102.4 pixels, and positions are cut toward zero: 400 + 102.4 = 502.4 gives 502,
    // and 400 - 102.4 = 297.6 gives 297.
    ExpectLines(grid.VerticalLines, {{92, "-1.50"},
                                     {195, "-1.00"},
                                     {297, "-0.50"},
                                     {400, "0.00"},
                                     {502, "0.50"},
                                     {604, "1.00"},
                                     {707, "1.50"}});
    ExpectLines(grid.HorizontalLines, {{302, "-0.50"}, {200, "0.00"}, {97, "0.50"}});
    EXPECT_EQ(grid.XAxis.szLabel, "0.00");
    EXPECT_EQ(grid.YAxis.szLabel, "0.00");
}

TEST_F(AxisGridTest, AxesShowOnlyWhenTheOriginIsStrictlyInside)
{
    // The origin lying on the border does not count as inside, yet grid lines are still drawn.
    ShowWindow(0.0, 4000.0, 0.0, 2000.0); // origin at the bottom-left corner
    AXIS_GRID grid = engine.objView.GetAxisGrid();
    EXPECT_FALSE(grid.bShowXAxis);
    EXPECT_FALSE(grid.bShowYAxis);
    EXPECT_FALSE(grid.VerticalLines.empty());

    // y = 0 is inside vertically but x = 0 is outside, so only the X axis is drawn.
    ShowWindow(1000.0, 5000.0, -1000.0, 1000.0); // origin left of the panel
    grid = engine.objView.GetAxisGrid();
    EXPECT_TRUE(grid.bShowXAxis);
    EXPECT_FALSE(grid.bShowYAxis);
}

// Each bad x spacing must give no vertical lines while the y spacing still gives its five
// horizontal ones. A spacing of 1e-12 across 4000 ft would mean 4e15 lines, so the grid must
// refuse it rather than loop.
TEST_F(AxisGridTest, UnusableSpacingsDrawNoLinesAndAlwaysFinish)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    const double spacings[] = {0.0,
                               -400.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               1.0e-12, // far closer than a pixel
                               -std::numeric_limits<double>::infinity()};
    for (const double spacing : spacings) {
        engine.objView.NeedNewGridSpacing = false;
        engine.objView.d_gridspacing_X = spacing;
        engine.objView.d_gridspacing_Y = 400.0;
        const AXIS_GRID grid = engine.objView.GetAxisGrid();
        EXPECT_TRUE(grid.VerticalLines.empty()) << spacing;
        EXPECT_EQ(grid.HorizontalLines.size(), 5u) << spacing;
        EXPECT_TRUE(grid.bShowYAxis) << spacing; // the axes need no spacing
    }

    // A window so far out that multiples of the spacing are not distinct
    // numbers any more.
    engine.objView.WOriginX = 1.0e25;
    engine.objView.NeedNewGridSpacing = false;
    engine.objView.d_gridspacing_X = 400.0;
    const AXIS_GRID far = engine.objView.GetAxisGrid();
    EXPECT_TRUE(far.VerticalLines.empty());
    EXPECT_FALSE(far.bShowYAxis);
}

// A spacing below one unit, even 0.999, gives two decimals and any other gives one. Values that
// round to zero print without a minus sign, as -0.004 and -0.04 show, while -0.006 keeps it as
// "-0.01".
TEST_F(AxisGridTest, LabelTextTable)
{
    const struct {
        double value, spacing;
        const char* text;
    } cases[] = {
        {0.5, 0.5, "0.50"},           {-0.0, 0.5, "0.00"},   {-0.004, 0.5, "0.00"},
        {-0.006, 0.5, "-0.01"},       {12.34, 5.0, "12.3"},  {-2000.0, 400.0, "-2000.0"},
        {1.0e6, 1000.0, "1000000.0"}, {0.25, 0.999, "0.25"}, {3.0, 1.0, "3.0"},
        {-0.04, 1.0, "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn::AxisLabelText(c.value, c.spacing), c.text) << c.value << " " << c.spacing;
}

TEST_F(AxisGridTest, LabelTextFollowsTheCulture)
{
    SetCultureOverride("de-DE");
    EXPECT_EQ(vn::AxisLabelText(-2000.0, 400.0), "-2000,0");
    EXPECT_EQ(vn::AxisLabelText(0.25, 0.5), "0,25");
    SetCultureOverride("en-US");
    EXPECT_EQ(vn::AxisLabelText(0.25, 0.5), "0.25");
    // The override is cleared here because this fixture does not reset it.
    SetCultureOverride("");
}
