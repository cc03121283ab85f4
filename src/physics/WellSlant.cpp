// Where a vertical or deviated well leaves the reservoir through its base.
#include "physics/CWell.h"

#include "base/Angles.h"

#include <algorithm>
#include <cmath>

namespace {
// The well's direction for one unit of depth: tan(deviation) along the
// azimuth (clockwise from north) and one unit down.
CRealPoint DownwardDirection(const WELL_CONFIG& well)
{
    const double spread = std::tan(vn::DegToRad(well.dDeviation));
    const double azimuth = vn::DegToRad(well.dAzimuth);
    return CRealPoint(spread * std::sin(azimuth), spread * std::cos(azimuth), -1.0);
}
} // namespace

std::optional<CRealPoint> CWell::VertWellExitPoint() const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const int layers = VNData->SubLayersInUse();
    const PLANE& base = VNData->IFPlanes[layers];
    const CRealPoint top(well.dXPosition, well.dYPosition,
                         objLayers.PlaneZ(0, well.dXPosition, well.dYPosition));
    const CRealPoint d = DownwardDirection(well);
    const double along = base.a * d.x + base.b * d.y + base.c * d.z;
    if (along == 0.0)
        return std::nullopt;
    const double t = (base.d - (base.a * top.x + base.b * top.y + base.c * top.z)) / along;
    const CRealPoint exit(top.x + d.x * t, top.y + d.y * t, top.z + d.z * t);
    if (!std::isfinite(exit.x) || !std::isfinite(exit.y) || !std::isfinite(exit.z))
        return std::nullopt;
    return exit;
}

bool CWell::bCheckVertWellSlant(double& dExitX, double& dExitY)
{
    const std::optional<CRealPoint> exit = VertWellExitPoint();
    if (!exit)
        return false;
    WELL_CONFIG& well = VNData->WellConfig;
    const double topZ = objLayers.PlaneZ(0, well.dXPosition, well.dYPosition);
    well.dXPositionExit = exit->x;
    well.dYPositionExit = exit->y;
    well.dZPositionExit = exit->z;
    const double dx = exit->x - well.dXPosition;
    const double dy = exit->y - well.dYPosition;
    const double dz = exit->z - topZ;
    well.dPenetrationLength = std::sqrt(dx * dx + dy * dy + dz * dz);
    dExitX = exit->x;
    dExitY = exit->y;
    // A base that does not lie below the top at the well gives no exit.
    if (!(exit->z < topZ))
        return false;
    int entryRegion = -1;
    int exitRegion = -1;
    if (!objGeometry.bCheckIfInReservoir(well.dXPosition, well.dYPosition, 2, entryRegion))
        return false;
    if (!objGeometry.bCheckIfInReservoir(exit->x, exit->y, 2, exitRegion))
        return false;
    return entryRegion == exitRegion;
}
