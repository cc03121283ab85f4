/*
 * Computes the pixel rectangle of the first radial region around the well's entry point. It gives
 * nothing when there is at most one radial region, when the radius is unusable or when the
 * rectangle would reach outside rScreen.
 */
#include "view2d/core/CViewWindow.h"

#include <cmath>
#include <cstdlib>

std::optional<IRECT> CViewWindow::GetRadialCompositeRect() const
{
    if (VNData->ResGeometry.iNumRadialRegions <= 1)
        return std::nullopt;
    const double radius = VNData->ResGeometry.dRegionWidths[0];
    // The negated comparison also rejects NaN.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return std::nullopt;
    const WELL_CONFIG& well = VNData->WellConfig;
    int x = 0;
    int y = 0;
    Trans2Screen(well.dXPosition, well.dYPosition, x, y);
    // Wide arithmetic: the pixel values are clamped to the int range.
    const long long rx = std::llabs(static_cast<long long>(WLength2DLengthX(radius)));
    const long long ry = std::llabs(static_cast<long long>(WLength2DLengthY(radius)));
    const long long left = x - rx;
    const long long right = x + rx;
    const long long top = y - ry;
    const long long bottom = y + ry;
    // Keeping the rectangle inside rScreen also keeps the narrowing casts below within int range.
    // Example: well at pixel (200,150), radius 50 world units at one unit per pixel gives 150..250
    // by 100..200.
    if (left < rScreen.left || right > rScreen.right || top < rScreen.top ||
        bottom > rScreen.bottom)
        return std::nullopt;
    IRECT zone;
    zone.left = static_cast<int32_t>(left);
    zone.right = static_cast<int32_t>(right);
    zone.top = static_cast<int32_t>(top);
    zone.bottom = static_cast<int32_t>(bottom);
    return zone;
}
