// The quick geometric test: the first condition that keeps the model from
// the elevation view and the simulator, as a code.
#include "editing/CModelCheck.h"

#include "base/Angles.h"

#include <cmath>

CModelCheck::CModelCheck(ModelRefs& refs, CReservoirGeometry& objGeometry, CHitTests& objHitTests,
                         CLayers& objLayers, CWell& objWell, CMaterials& objMaterials)
    : CModelAccess(refs), objGeometry(objGeometry), objHitTests(objHitTests), objLayers(objLayers),
      objWell(objWell), objMaterials(objMaterials)
{
}

// Angle in degrees between the plane's normal (a, b, c) and the vertical, folded into 0..90 so the
// normal's sign does not matter. For example, (0, 0, -1) gives acos(-1) = 180, which folds to 0,
// and (1, 0, 1) gives 45. A zero normal yields NaN.
double CModelCheck::PlaneInclination(const PLANE& plane)
{
    const double length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    const double angle = vn::RadToDeg(std::acos(plane.c / length));
    return angle > 90.0 ? 180.0 - angle : angle;
}

bool CModelCheck::bPlaneTooSteep(const PLANE& plane)
{
    constexpr double kRounding = 1e-9; // degrees
    // The 1e-9 allowance lets a plane lying exactly at the limit pass despite rounding. The
    // negated <= also counts a NaN angle as too steep.
    return !(PlaneInclination(plane) <= kMaxPlaneInclination + kRounding);
}

bool CModelCheck::PlanesInOrder() const
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int layers = VNData->SubLayersInUse();
    // A plane with c = 0 fails here, before any PlaneZ is evaluated.
    for (int k = 0; k <= layers; ++k)
        if (VNData->IFPlanes[k].c == 0.0)
            return false;
    // The planes hold heights in the upward frame: each plane must lie
    // strictly below the one above it. The top plane has none above it.
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        const NODE& node = geometry.Area[i];
        for (int k = 1; k <= layers; ++k)
            if (!(objLayers.PlaneZ(k, node.x, node.y) < objLayers.PlaneZ(k - 1, node.x, node.y)))
                return false;
    }
    return true;
}

bool CModelCheck::RadialZoneExists() const
{
    return VNData->ResGeometry.iNumRadialRegions > 1;
}

// Returns the first failing code in a fixed order, else kGeometryValid. sError is handed only to
// the convexity test.
int CModelCheck::CheckGeometry(std::string& sError)
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int layers = VNData->SubLayersInUse();
    const int nodes = VNData->NodesInUse();

    for (int i = 0; i < nodes; ++i) {
        const NODE& node = geometry.Area[i];
        if (!node.selected)
            continue;
        for (int k = 0; k < layers; ++k)
            if (!(node.thickness[k] > 0.0))
                return kMissingThickness;
    }

    // Planes are recomputed only once every selected node has all its thicknesses, and the order
    // and slope tests below read the new IFPlanes.
    objLayers.CalculatePlanes(1);
    if (!PlanesInOrder())
        return kPlanesOutOfOrder;

    for (int k = 0; k <= layers; ++k)
        if (bPlaneTooSteep(VNData->IFPlanes[k]))
            return kSteepPlane;

    if (!objHitTests.bCheckForConvexity(sError))
        return kConcaveRegion;

    // Without a radial zone, the damage and zone tests do not apply.
    if (!RadialZoneExists())
        return kGeometryValid;
    const double zoneRadius = geometry.dRegionWidths[0];
    for (int k = 0; k < layers; ++k)
        if (!(VNData->MaterialProperties.Well[k].dDamageRadius < zoneRadius))
            return kDamageBeyondRadialZone;

    const WELL_CONFIG& well = VNData->WellConfig;
    double exitX = 0.0;
    double exitY = 0.0;
    // Only a vertical well whose slant check succeeds and yields an exit point is tested: the
    // bottom sub-layer at the exit and the top one at the well head.
    if (well.iOrientation == 0 && objWell.bCheckVertWellSlant(exitX, exitY) &&
        (!objWell.bCheckRadialComposite(exitX, exitY, layers - 1) ||
         !objWell.bCheckRadialComposite(well.dXPosition, well.dYPosition, 0)))
        return kRadialZoneOutsideRegion;
    return kGeometryValid;
}
