// How far the well, its damage zone and its radial composite zone keep from
// the boundary of the region that holds them.
#include "engine/C2DCalculation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {
// Distances measured across the well grow by 1 / cos(deviation): the section
// of a deviated well through a horizontal plane is stretched along its azimuth.
double AcrossDeviatedWell(double length, double deviationDegrees)
{
    const double c = std::cos(deviationDegrees * std::numbers::pi / 180.0);
    // A well lying flat or turned upward has no such section.
    if (!(c > 0.0))
        return HUGE_VAL;
    return length / c;
}
} // namespace

double C2DCalculation::GetMaxDamageRadius(int& iSubLayer) const
{
    const int layers = std::clamp(VNData->ResGeometry.iNumSubLayers, 0, vn::kMaxSubLayers);
    double largest = 0.0;
    iSubLayer = -1;
    for (int k = 0; k < layers; ++k) {
        const double radius = VNData->MaterialProperties.Well[k].dDamageRadius;
        if (radius > largest) {
            largest = radius;
            iSubLayer = k;
        }
    }
    return largest;
}

bool C2DCalculation::bCheckDamageRadius(double dX, double dY, int iSubLayer) const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const double clearance = dGetMinDistance(dX, dY);
    double radius = 0.0;
    if (iSubLayer >= 0 && iSubLayer < vn::kMaxSubLayers)
        radius = AcrossDeviatedWell(VNData->MaterialProperties.Well[iSubLayer].dDamageRadius,
                                    well.dDeviation);
    if (radius > 0.0)
        return clearance >= 1.2 * radius;
    radius = AcrossDeviatedWell(well.dWellBoreRadius, well.dDeviation);
    return clearance >= 12.0 * radius;
}

bool C2DCalculation::bCheckRadialComposite(double dX, double dY, int k) const
{
    const int layer = std::clamp(k, 0, vn::kMaxSubLayers - 1);
    const double radius =
        AcrossDeviatedWell(VNData->ResGeometry.dRegionWidths[layer], VNData->WellConfig.dDeviation);
    return dGetMinDistance(dX, dY) > radius;
}

std::optional<IRECT> C2DCalculation::GetRadialCompositeRect() const
{
    if (VNData->ResGeometry.iNumRadialRegions <= 1)
        return std::nullopt;
    const double radius = VNData->ResGeometry.dRegionWidths[0];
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
