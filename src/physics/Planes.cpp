/*
 * Fits the sub-layer boundary planes through three selected nodes and derives node tops and
 * sub-layer thicknesses from them. CalculatePlanes lowers each node's Z by the thicknesses above
 * boundary k and takes the plane through the three points by a cross product. It normalises each
 * plane and writes them to IFPlanes only once all have succeeded, then runs DetermineThicknesses.
 * PlaneZ solves a stored plane for Z at a plan position, and the thickness queries read from it.
 * ScaleReservoirThickness multiplies thicknesses and, for a horizontal well, also the tops of
 * selected nodes, then refits the planes.
 */
#include "base/HandleError.h"
#include "physics/CLayers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Below this plan-view cross product (world units squared) three nodes lie on
// one straight line: the same tolerance as the straightness check.
constexpr double kStraightTolerance = 1e-06;

// Usable means finite coefficients and a nonzero c, since PlaneZ divides by c.
bool IsUsablePlane(const PLANE& plane)
{
    return std::isfinite(plane.a) && std::isfinite(plane.b) && std::isfinite(plane.c) &&
           std::isfinite(plane.d) && plane.c != 0.0;
}
} // namespace

bool CLayers::CalculatePlanes(int mode, FitReport report)
{
    if (objGeometry.GetNumberOfSelectedNodes() != 3)
        return false;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const std::array<int, 3> chosen = objGeometry.GetSelectedNodes();
    // A negative third index ends the fit without touching the model.
    if (chosen[2] < 0)
        return false;

    const int layers = VNData->SubLayersInUse();
    // Every plane is computed first, so that a refusal leaves the model as it was.
    std::array<PLANE, vn::kMaxPlanes> planes{};
    // There are layers + 1 boundaries: plane 0 is the top and plane k lies below the first k
    // sub-layers.
    for (int k = 0; k <= layers; ++k) {
        std::array<double, 3> px{}, py{}, pz{};
        for (int p = 0; p < 3; ++p) {
            const NODE& node = geometry.Area[chosen[p]];
            double above = 0.0;
            for (int j = 0; j < k; ++j)
                above += node.thickness[j];
            px[p] = node.x;
            py[p] = node.y;
            // For example, a node with Z 100 and thicknesses 10 and 5 gives 100, 90 and 85 for
            // planes 0, 1 and 2.
            pz[p] = node.GetZ() - above;
        }
        PLANE& plane = planes[k];
        // The normal is (P1 − P0) × (P2 − P0); its c part is the plan-view cross product that the
        // tolerance is tested on.
        plane.a = (py[1] - py[0]) * (pz[2] - pz[0]) - (pz[1] - pz[0]) * (py[2] - py[0]);
        plane.b = (pz[1] - pz[0]) * (px[2] - px[0]) - (px[1] - px[0]) * (pz[2] - pz[0]);
        plane.c = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
        // Nodes on one line in plan view give a vertical plane (or none): no
        // layer top can be derived from it.
        if (!(std::fabs(plane.c) >= kStraightTolerance)) {
            if (report == FitReport::Message)
                bHandleError(100, RTData->resManager.Text("ST_VORONEL_RES_ERR_22"));
            return false;
        }
        // d is chosen so that the first point satisfies a·x + b·y + c·z = d.
        plane.d = plane.a * px[0] + plane.b * py[0] + plane.c * pz[0];
        // Dividing by the largest magnitude keeps every coefficient within −1 .. 1 without moving
        // the plane. scale is at least |c| ≥ 1e-06, so it is never zero.
        const double scale = std::max({std::fabs(plane.a), std::fabs(plane.b), std::fabs(plane.c)});
        plane.a /= scale;
        plane.b /= scale;
        plane.c /= scale;
        plane.d /= scale;
    }
    // Only the planes in use are written; the rest of IFPlanes keeps its values.
    std::copy_n(planes.begin(), layers + 1, VNData->IFPlanes.begin());
    DetermineThicknesses(mode);
    return true;
}

void CLayers::DetermineThicknesses(int /*mode*/)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int layers = VNData->SubLayersInUse();
    // A single unusable plane leaves every node unchanged.
    for (int k = 0; k <= layers; ++k)
        if (!IsUsablePlane(VNData->IFPlanes[k]))
            return; // planes that were never fitted give no thicknesses
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        NODE& node = geometry.Area[i];
        // Each node's Z is set to the negated top plane value. Each thickness is the drop from one
        // plane to the next: plane values 100, 90 and 85 give thicknesses 10 and 5.
        double previous = PlaneZ(0, node.x, node.y);
        node.SetZ(-previous);
        for (int k = 1; k <= layers; ++k) {
            const double z = PlaneZ(k, node.x, node.y);
            node.thickness[k - 1] = previous - z;
            previous = z;
        }
    }
}

double CLayers::PlaneZ(int plane, double x, double y) const
{
    // Out-of-range plane numbers are clamped into the table, and a plane with c = 0 yields 0.
    const PLANE& p = VNData->IFPlanes[std::clamp(plane, 0, vn::kMaxPlanes - 1)];
    if (p.c == 0.0)
        return 0.0;
    return (p.d - p.a * x - p.b * y) / p.c;
}

double CLayers::DetermineThicknessAtPoint(double x, double y) const
{
    const int layers = VNData->SubLayersInUse();
    // The total is the absolute gap between the top plane and the lowest plane in use at that
    // point.
    return std::fabs(PlaneZ(0, x, y) - PlaneZ(layers, x, y));
}

double CLayers::DetermineThicknessAtWellbore() const
{
    return DetermineThicknessAtPoint(VNData->WellConfig.dXPosition, VNData->WellConfig.dYPosition);
}

void CLayers::ScaleReservoirThickness(double factor)
{
    if (!std::isfinite(factor))
        return;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int layers = VNData->SubLayersInUse();
    const int nodes = VNData->NodesInUse();
    const bool horizontal = VNData->WellConfig.iOrientation == 1;
    const double wellDepth = VNData->WellConfig.dZPosition;
    for (int i = 0; i < nodes; ++i) {
        NODE& node = geometry.Area[i];
        // For a horizontal well only selected nodes change; for other wells every node's
        // thicknesses scale and its top stays.
        if (horizontal && !node.selected)
            continue;
        if (horizontal) {
            // The top is scaled about the depth of the well.
            const double top = -wellDepth + (node.GetZ() + wellDepth) * factor;
            node.SetZ(-top);
        }
        for (int k = 0; k < layers; ++k)
            node.thickness[k] *= factor;
    }
    // The result is not checked: without exactly three selected nodes CalculatePlanes returns
    // false and the planes stay as they were.
    if (horizontal)
        CalculatePlanes(1);
}
