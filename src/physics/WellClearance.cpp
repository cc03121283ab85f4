// How far the well, its damage zone and its radial composite zone keep from
// the boundary of the region that holds them.
#include "physics/CWell.h"

#include "base/Angles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Distances measured across the well grow by 1 / cos(deviation): the section
// of a deviated well through a horizontal plane is stretched along its azimuth.
double AcrossDeviatedWell(double length, double deviationDegrees)
{
    const double c = std::cos(vn::DegToRad(deviationDegrees));
    // A well lying flat or turned upward has no such section.
    if (!(c > 0.0))
        return HUGE_VAL;
    return length / c;
}
} // namespace

bool CWell::bCheckDamageRadius(double dX, double dY, int iSubLayer) const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const double clearance = objGeometry.dGetMinDistance(dX, dY);
    double radius = 0.0;
    if (iSubLayer >= 0 && iSubLayer < vn::kMaxSubLayers)
        radius = AcrossDeviatedWell(VNData->MaterialProperties.Well[iSubLayer].dDamageRadius,
                                    well.dDeviation);
    if (radius > 0.0)
        return clearance >= 1.2 * radius;
    radius = AcrossDeviatedWell(well.dWellBoreRadius, well.dDeviation);
    return clearance >= 12.0 * radius;
}

bool CWell::bCheckRadialComposite(double dX, double dY, int k) const
{
    const int layer = std::clamp(k, 0, vn::kMaxSubLayers - 1);
    const double radius =
        AcrossDeviatedWell(VNData->ResGeometry.dRegionWidths[layer], VNData->WellConfig.dDeviation);
    return objGeometry.dGetMinDistance(dX, dY) > radius;
}
