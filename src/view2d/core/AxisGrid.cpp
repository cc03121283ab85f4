// The labelled axis grid of the plan view: which lines, where, with which
// labels. The lines are multiples of the grid spacing; the drawing paints
// them, so this holds all the arithmetic.
#include "view2d/core/AxisGrid.h"

#include "base/NumberText.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

#include <cmath>

namespace {
// Label offsets from a vertical line and the panel's bottom edge, and from
// the left edge and a horizontal line.
constexpr int kVerticalLabelRight = 5;
constexpr int kVerticalLabelAboveBottom = 20;
constexpr int kHorizontalLabelLeft = 10;
constexpr int kHorizontalLabelAbove = 15;

double ToUser(double world)
{
    return CUnitConversion::fConvertInternalToUserUnit(
        CUnitConversion::bGetTitleData(vn::kTitleLength), world);
}

// The multiples k * spacing whose pixel (given by toPixel) lies in
// [0, extent]. Lines closer than a pixel apart would only fill the panel, and
// a spacing that is not a positive number has no multiples: no lines then.
template <typename ToPixel>
std::vector<std::pair<double, int>> GridMultiples(double spacing, double scale, double worldA,
                                                  double worldB, int extent, ToPixel toPixel)
{
    std::vector<std::pair<double, int>> lines;
    if (!vn::IsUsableSpacing(spacing) || !vn::IsUsableSpacing(scale) || spacing / scale < 1.0)
        return lines;
    const double low = std::min(worldA, worldB) / spacing;
    const double high = std::max(worldA, worldB) / spacing;
    // Multiples so far out that consecutive ones are no longer distinct
    // numbers cannot be stepped through.
    constexpr double kLargestExactMultiple = 4503599627370496.0; // 2^52
    if (!std::isfinite(low) || !std::isfinite(high) || high - low > extent + 2.0 ||
        std::fabs(low) > kLargestExactMultiple || std::fabs(high) > kLargestExactMultiple)
        return lines;
    // One multiple beyond each end, so that a line on the panel's edge is
    // not lost to rounding; the pixel test below decides.
    const double first = std::floor(low) - 1.0;
    const int count = static_cast<int>(std::ceil(high) + 1.0 - first);
    for (int j = 0; j <= count; ++j) {
        const double world = (first + j) * spacing + 0.0; // + 0.0 turns -0 into 0
        const int pixel = toPixel(world);
        if (pixel >= 0 && pixel <= extent)
            lines.emplace_back(world, pixel);
    }
    return lines;
}

AXIS_LINE VerticalLine(double world, int column, double userSpacing, int height)
{
    AXIS_LINE line;
    line.iPixel = column;
    line.dUserValue = ToUser(world);
    line.szLabel = vn::AxisLabelText(line.dUserValue, userSpacing);
    line.ptLabel = IPOINT{column + kVerticalLabelRight, height - kVerticalLabelAboveBottom};
    return line;
}

AXIS_LINE HorizontalLine(double world, int row, double userSpacing)
{
    AXIS_LINE line;
    line.iPixel = row;
    line.dUserValue = ToUser(world);
    line.szLabel = vn::AxisLabelText(line.dUserValue, userSpacing);
    line.ptLabel = IPOINT{kHorizontalLabelLeft, row - kHorizontalLabelAbove};
    return line;
}
} // namespace

std::string vn::AxisLabelText(double userValue, double userSpacing)
{
    // A value that rounds to zero is labelled without a sign; the label has
    // the user's decimal separator, like every number the window shows.
    return vn::FormatUserFixed(userValue, std::fabs(userSpacing) < 1.0 ? 2 : 1);
}

AXIS_GRID CViewWindow::GetAxisGrid()
{
    if (NeedNewGridSpacing)
        DetermineScreenGridSpacing();

    AXIS_GRID grid;
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    if (W <= 0 || H <= 0)
        return grid;
    const double userSpacingX = ToUser(d_gridspacing_X);
    const double userSpacingY = ToUser(d_gridspacing_Y);

    const double left = WOriginX;
    const double right = WOriginX + W * CurrentScaleX;
    for (const auto& [world, column] : GridMultiples(d_gridspacing_X, CurrentScaleX, left, right, W,
                                                     [this](double x) { return WPtoDPX(x); }))
        grid.VerticalLines.push_back(VerticalLine(world, column, userSpacingX, H));

    const double top = WOriginY;
    const double bottom = WOriginY - H * CurrentScaleY;
    for (const auto& [world, row] : GridMultiples(d_gridspacing_Y, CurrentScaleY, bottom, top, H,
                                                  [this](double y) { return WPtoDPY(y); }))
        grid.HorizontalLines.push_back(HorizontalLine(world, row, userSpacingY));

    // The axes themselves, when the origin lies strictly inside the panel.
    const int originColumn = WPtoDPX(0.0);
    const int originRow = WPtoDPY(0.0);
    if (originRow > 0 && originRow < H) {
        grid.bShowXAxis = true;
        grid.XAxis = HorizontalLine(0.0, originRow, userSpacingY);
    }
    if (originColumn > 0 && originColumn < W) {
        grid.bShowYAxis = true;
        grid.YAxis = VerticalLine(0.0, originColumn, userSpacingX, H);
    }
    return grid;
}
