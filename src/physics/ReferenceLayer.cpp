/*
 * Works out which sub-layer and region the well belongs to and keeps the production layer and
 * region equal in CWell and RTData. GetReferenceLayer places the well's reference point between
 * consecutive boundary planes. A user's choice overrides it until the default is restored, and
 * UpdateReferenceLayerAndRegion reapplies whichever of the two applies. GetDipAndStrike turns a
 * boundary plane's normal into dip and strike angles in degrees.
 */
#include "physics/CWell.h"

#include "base/Angles.h"

#include <algorithm>
#include <cmath>

namespace {
double ReduceDegrees(double angle)
{
    const double reduced = std::fmod(angle, 360.0);
    // fmod keeps the sign of its input, so −30 becomes 330.
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// Bearing of the horizontal vector (east, north), clockwise from north.
double Bearing(double east, double north)
{
    // A zero vector gives 0, and the axis directions are settled before atan2. East 1 and north 1
    // give 45, while east 1 and north −1 give 135.
    if (east == 0.0 && north == 0.0)
        return 0.0;
    if (east == 0.0)
        return north > 0.0 ? 0.0 : 180.0;
    if (north == 0.0)
        return east > 0.0 ? 90.0 : 270.0;
    if (east > 0.0 && north > 0.0)
        return 90.0 - vn::RadToDeg(std::atan2(north, east));
    if (east > 0.0)
        return 90.0 + vn::RadToDeg(std::atan2(std::fabs(north), east));
    if (north < 0.0)
        return 270.0 - vn::RadToDeg(std::atan2(std::fabs(north), std::fabs(east)));
    return 270.0 + vn::RadToDeg(std::atan2(north, std::fabs(east)));
}
} // namespace

int32_t CWell::GetReferenceLayer()
{
    const WELL_CONFIG& well = VNData->WellConfig;
    double x = well.dXPosition;
    double y = well.dYPosition;
    // A horizontal well uses its configured position with Z negated; otherwise
    // GetWellReferencePosition may replace x, y and z.
    double z = -well.dZPosition;
    if (well.iOrientation != 1)
        GetWellReferencePosition(x, y, z);
    const int layers = VNData->SubLayersInUse();
    // Sub-layer k + 1 holds points at or below plane k and strictly above plane k + 1; a point
    // outside every sub-layer falls back to 1.
    for (int k = 0; k < layers; ++k)
        if (z <= objLayers.PlaneZ(k, x, y) && z > objLayers.PlaneZ(k + 1, x, y))
            return k + 1;
    return 1;
}

int32_t CWell::GetReferenceRegion() const
{
    // Returned 1-based, while RTData holds the well region 0-based.
    return RTData->iWellRegion + 1;
}

void CWell::SetProductionLayerAndRegion(int32_t layer, int32_t region)
{
    iProductionLayer = layer;
    iProductionRegion = region;
    RTData->iProductionLayer = layer;
    RTData->iProductionRegion = region;
}

void CWell::SetReferenceLayerByUser(int32_t layer)
{
    // Layers outside 1 .. iNumSubLayers are ignored. The flag is set only when the choice differs
    // from the computed layer, so choosing the computed one keeps following the geometry.
    if (layer < 1 || layer > VNData->ResGeometry.iNumSubLayers)
        return;
    bReferenceLayerSetByUser = layer != GetReferenceLayer();
    SetProductionLayerAndRegion(layer, iProductionRegion);
}

void CWell::SetDefaultReferenceLayer()
{
    bReferenceLayerSetByUser = false;
    SetProductionLayerAndRegion(GetReferenceLayer(), iProductionRegion);
}

void CWell::ValidateReferenceLayer()
{
    // Only a layer number above the sub-layer count reverts to the computed layer.
    if (iProductionLayer > VNData->ResGeometry.iNumSubLayers)
        SetDefaultReferenceLayer();
}

void CWell::UpdateReferenceLayerAndRegion()
{
    const int32_t layer = bReferenceLayerSetByUser ? iProductionLayer : GetReferenceLayer();
    SetProductionLayerAndRegion(layer, GetReferenceRegion());
}

void CWell::GetDipAndStrike(double& dip, double& strike, int layer) const
{
    // Sub-layer n is described by plane n + 1, its lower boundary, with the index clamped into the
    // table.
    const PLANE& plane = VNData->IFPlanes[std::clamp(layer + 1, 0, vn::kMaxPlanes - 1)];
    const double norm = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    dip = 0.0;
    if (norm > 0.0 && std::isfinite(norm)) {
        // Dip is the angle between the normal and the vertical, folded into 0 .. 90 so both normal
        // signs agree; a normal of (0, 0, 1) gives 0.
        dip = vn::RadToDeg(std::acos(std::clamp(plane.c / norm, -1.0, 1.0)));
        if (dip > 90.0)
            dip = 180.0 - dip;
    }
    // Strike is the bearing of (a, −b) turned by 180 and reduced to 0 .. 360; a non-finite norm
    // gives dip 0 and strike 180.
    const double bearing = std::isfinite(norm) ? Bearing(plane.a, -plane.b) : 0.0;
    strike = ReduceDegrees(bearing + 180.0);
}
