// Which sub-layer a horizontal well lies in, and whether it stays there.
#include "model/geometry/WellAxis.h"
#include "physics/CWell.h"
#include "physics/OpenIntervals.h"

#include <algorithm>
#include <cmath>

int CWell::GetWellSubLayer() const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const double x = well.dXPosition;
    const double y = well.dYPosition;
    const double z = -well.dZPosition;
    const int layers = VNData->SubLayersInUse();
    for (int k = 0; k < layers; ++k)
        if (z < objLayers.PlaneZ(k, x, y) && z > objLayers.PlaneZ(k + 1, x, y))
            return k;
    return 0;
}

int CWell::GetHorizontalWellAxisLayer() const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const double x = well.dXPosition;
    const double y = well.dYPosition;
    const double z = -well.dZPosition;
    const int layers = VNData->SubLayersInUse();
    if (z >= objLayers.PlaneZ(0, x, y))
        return -1;
    if (z <= objLayers.PlaneZ(layers, x, y))
        return layers + 1;
    for (int k = 0; k < layers; ++k)
        if (z < objLayers.PlaneZ(k, x, y) && z > objLayers.PlaneZ(k + 1, x, y))
            return k;
    // Exactly on an inner plane: in neither of the sub-layers it separates.
    return -1;
}

bool CWell::bCheckHorizontalWellWithinLayer(int k) const
{
    const int layers = VNData->SubLayersInUse();
    if (k < 0 || k >= layers)
        return false;
    WELL_CONFIG horizontal = VNData->WellConfig;
    horizontal.iOrientation = 1;
    // The axis runs from the heel along the azimuth, downward for a positive
    // dip; t is the distance along it, as the open intervals are measured.
    const C3DLine axis = vn::WellAxisLine(horizontal);
    const CRealPoint& heel = axis.Origin;
    const double reach = vn::OpenIntervalsReach(horizontal);
    for (int p : {k, k + 1}) {
        const PLANE& plane = VNData->IFPlanes[p];
        const double along = plane.a * axis.Alpha + plane.b * axis.Beta + plane.c * axis.Gamma;
        if (along == 0.0)
            continue;
        const double t =
            (plane.d - (plane.a * heel.x + plane.b * heel.y + plane.c * heel.z)) / along;
        // Only the part of the well that is open matters: a crossing behind the
        // heel or beyond the last interval lies outside the completion.
        if (!(t >= 0.0 && t <= reach))
            continue;
        const CRealPoint crossing = axis.point_at_t(t);
        int region = -1;
        if (objHitTests.bCheckIfInReservoir(crossing.x, crossing.y, 2, region))
            return false;
    }
    return true;
}
