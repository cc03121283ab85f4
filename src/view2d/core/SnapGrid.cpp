// The snap grid: positions made with the pointer snap to multiples of
// dSnapGridSpacing; the grid shows as dots when it is not too dense.
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

#include <cmath>

namespace {
constexpr int kMaxSnapGridPoints = 50;

// The nearest integer, halves to the even one, whatever the floating-point
// rounding mode of the process.
double RoundHalfToEven(double q)
{
    const double lower = std::floor(q);
    const double fraction = q - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// A coordinate snapped to the spacing. A spacing that is not a positive
// number, or a coordinate that is not finite, leaves the coordinate as it is
// rather than turning it into NaN.
double Snapped(double value, double spacing)
{
    if (!vn::IsUsableSpacing(spacing) || !std::isfinite(value))
        return value;
    const double snapped = RoundHalfToEven(value / spacing) * spacing;
    return std::isfinite(snapped) ? snapped + 0.0 : value;
}
} // namespace

void CViewWindow::SnapToGridX(double& dX) const
{
    dX = Snapped(dX, dSnapGridSpacing);
}

void CViewWindow::SnapToGridY(double& dY) const
{
    dY = Snapped(dY, dSnapGridSpacing);
}

void CViewWindow::SnapToGrid(double& dX, double& dY) const
{
    SnapToGridX(dX);
    SnapToGridY(dY);
}

void CViewWindow::SnapToGrid(double& dX, double& dY, double dXFull, double dYFull) const
{
    if (!RTData->bLockXorYMovement) {
        SnapToGrid(dX, dY);
        return;
    }
    // Movement locked to one axis snaps only the moving axis.
    if (std::fabs(dXFull) > std::fabs(dYFull))
        SnapToGridX(dX);
    else
        SnapToGridY(dY);
}

int CViewWindow::NumGridPointsX() const
{
    return vn::ToPixel(ScreenWidth() * CurrentScaleX / dSnapGridSpacing, iMin, iMax);
}

int CViewWindow::NumGridPointsY() const
{
    return vn::ToPixel(ScreenHeight() * CurrentScaleY / dSnapGridSpacing, iMin, iMax);
}

std::vector<IPOINT> CViewWindow::GetSnapGridPoints() const
{
    std::vector<IPOINT> points;
    if (!bSnapToGrid || !vn::IsUsableSpacing(dSnapGridSpacing))
        return points;
    // NumGridPoints of a spacing that is not positive is not a count.
    const int countX = NumGridPointsX();
    const int countY = NumGridPointsY();
    if (countX < 0 || countY < 0 || countX > kMaxSnapGridPoints || countY > kMaxSnapGridPoints)
        return points;

    const int W = ScreenWidth();
    const int H = ScreenHeight();
    const double s = dSnapGridSpacing;
    const double left = WOriginX;
    const double right = WOriginX + W * CurrentScaleX;
    const double top = WOriginY;
    const double bottom = WOriginY - H * CurrentScaleY;
    const double firstX = std::floor(left / s);
    const double firstY = std::floor(bottom / s);
    const int stepsX = static_cast<int>(std::ceil(right / s) - firstX);
    const int stepsY = static_cast<int>(std::ceil(top / s) - firstY);
    for (int i = 0; i <= stepsX; ++i) {
        const double kx = firstX + i;
        if (kx == 0.0)
            continue; // not on the y axis
        const int column = WPtoDPX(kx * s);
        if (column < 0 || column >= W)
            continue;
        for (int j = 0; j <= stepsY; ++j) {
            const double ky = firstY + j;
            if (ky == 0.0)
                continue; // not on the x axis
            const int row = WPtoDPY(ky * s);
            if (row >= 0 && row < H)
                points.push_back(IPOINT{column, row});
        }
    }
    return points;
}
