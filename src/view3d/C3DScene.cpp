// Building the 3D view's scene from the model: prisms per region and
// sub-layer, the well's values and the clip planes.
#include "view3d/C3DScene.h"

#include "engine/C2DCalculation.h"
#include "view3d/WireFrameLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kColoursPerHalf = 20;

int32_t Flipped(int32_t winding)
{
    return winding == C3DScene::kClockwise ? C3DScene::kCounterClockwise : C3DScene::kClockwise;
}

// The normal points out of the prism when it follows the winding's sense.
int NormalDirection(int32_t winding)
{
    return winding == C3DScene::kCounterClockwise ? 1 : -1;
}

// A colour index taken modulo the half of the table, never negative.
int ColourWithinHalf(int index)
{
    const int within = index % kColoursPerHalf;
    return within < 0 ? within + kColoursPerHalf : within;
}

bool MaterialActive(const VNResData& model, int subLayer, int column)
{
    const RegionalMaterialTable& table = model.MaterialProperties.Regional;
    if (!table.IsAllocated() || column < 0 || column >= table.Regions())
        return true;
    return table(subLayer, column).bActive;
}

} // namespace

C3DScene::~C3DScene()
{
    CsGLRemovePolygons();
}

double C3DScene::dGetY(const VNResData& model, double x, double y, int plane) const
{
    const PLANE& p =
        model.IFPlanes[static_cast<std::size_t>(std::clamp(plane, 0, vn::kMaxPlanes - 1))];
    if (p.c == 0.0 || !std::isfinite(p.c))
        return 0.0;
    const double height = (p.d - p.a * x - p.b * y) / p.c;
    return std::isfinite(height) ? height : 0.0;
}

POLYGON& C3DScene::CsGLAddPolygon(int colour, int32_t orientation,
                                  const std::vector<VERTEX>& vertices, bool active, int32_t type)
{
    auto polygon = std::make_unique<POLYGON>();
    polygon->iColour = colour;
    polygon->iOrientation = orientation;
    polygon->iNoVertices = static_cast<int32_t>(vertices.size());
    polygon->pVertices = vertices;
    polygon->bActive = active;
    polygon->iType = type;
    POLYGON* added = polygon.get();
    if (pLast == nullptr)
        pPolygons = std::move(polygon);
    else
        pLast->next = std::move(polygon);
    pLast = added;
    ++iPolygonCount;
    return *added;
}

void C3DScene::CsGLAddNormal(POLYGON& polygon, int direction)
{
    // The sum of the cross products over all edges (Newell): for a triangle
    // or a convex corner (v1 - v0) x (v2 - v0) doubled, and still right when
    // the first corner is straight, as where a node sits on an edge.
    const std::vector<VERTEX>& v = polygon.pVertices;
    VERTEX n;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const VERTEX& a = v[i];
        const VERTEX& b = v[(i + 1) % v.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    n.x *= direction;
    n.y *= direction;
    n.z *= direction;
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length > 0.0) {
        n.x /= length;
        n.y /= length;
        n.z /= length;
    }
    polygon.Normal = n;
}

void C3DScene::CsGLRemovePolygons()
{
    // One by one: a recursive release of a long chain would exhaust the stack.
    std::unique_ptr<POLYGON> polygon = std::move(pPolygons);
    while (polygon)
        polygon = std::move(polygon->next);
    pLast = nullptr;
    iPolygonCount = 0;
}

void C3DScene::ResetExtents()
{
    dMinX = dMaxX = dMinY = dMaxY = dMinZ = dMaxZ = 0.0;
    bHaveExtents = false;
}

void C3DScene::UpdateExtents(const std::vector<VERTEX>& vertices)
{
    for (const VERTEX& v : vertices) {
        if (!bHaveExtents) {
            dMinX = dMaxX = v.x;
            dMinY = dMaxY = v.y;
            dMinZ = dMaxZ = v.z;
            bHaveExtents = true;
            continue;
        }
        dMinX = std::min(dMinX, v.x);
        dMaxX = std::max(dMaxX, v.x);
        dMinY = std::min(dMinY, v.y);
        dMaxY = std::max(dMaxY, v.y);
        dMinZ = std::min(dMinZ, v.z);
        dMaxZ = std::max(dMaxZ, v.z);
    }
}

void C3DScene::CopyWell(C2DCalculation& engine)
{
    const VNResData& model = *engine.VNData;
    const WELL_CONFIG& well = model.WellConfig;
    dWellRadius = well.dWellBoreRadius;
    dWellAzimuth = well.dAzimuth;
    dWellDeviation = well.dDeviation;
    iWellOrientation = well.iOrientation;
    OpenIntervals.clear();
    const int intervals = std::clamp(well.iNumPerforations, 0, vn::kMaxPerforations);
    for (int i = 0; i < intervals; ++i) {
        const PERFORATION& p = well.perforations[static_cast<std::size_t>(i)];
        OpenIntervals.push_back({p.dStart, p.dEnd - p.dStart});
    }
    // Without open intervals the well has no length.
    dWellLength =
        intervals > 0 ? well.perforations[static_cast<std::size_t>(intervals - 1)].dEnd : 0.0;
    dRadialComposite = model.ResGeometry.dRegionWidths[0];
    dDamageRadius = model.MaterialProperties.Well[0].dDamageRadius;

    dWellX = dGetX(well.dXPosition);
    dWellZ = dGetZ(well.dYPosition);
    if (well.iOrientation == 1) {
        dWellY = -well.dZPosition;
        return;
    }
    dWellY = dGetY(model, well.dXPosition, well.dYPosition, 0);
    // Refreshes the exit point the plan and the files show.
    double exitX = 0.0;
    double exitY = 0.0;
    engine.objWell.bCheckVertWellSlant(exitX, exitY);
}

void C3DScene::SetClipPlanes(const VNResData& model)
{
    // Plane a*x + b*y + c*z = d holds c*Y + a*X - b*Z - d = 0 in the scene.
    // Written with c > 0, its positive side lies above it.
    const auto above = [](const PLANE& p) {
        const double sign = p.c < 0.0 ? -1.0 : 1.0;
        return std::array<double, 4>{sign * p.a, sign * p.c, -sign * p.b, -sign * p.d};
    };
    const std::array<double, 4> top = above(model.IFPlanes[0]);
    dClipPlane0 = {-top[0], -top[1], -top[2], -top[3]};
    dClipPlane1 = above(model.IFPlanes[static_cast<std::size_t>(model.SubLayersInUse())]);
}

void C3DScene::CsGLSetScene(C2DCalculation& engine, int viewType)
{
    CsGLRemovePolygons();
    ResetExtents();
    OuterWireEdges.clear();
    InnerWireEdges.clear();
    const VNResData& model = *engine.VNData;
    const VORONEL_GEOMETRY& geometry = model.ResGeometry;
    const int q = geometry.iNumRadialRegions == 2 ? 1 : 0;
    CopyWell(engine);

    // Every region's top takes the outline's turn sense; its sides and its
    // bottom face the other way.
    const int32_t topWinding = geometry.iDirection == 1 ? kClockwise : kCounterClockwise;
    const int32_t bottomWinding = Flipped(topWinding);
    const int32_t sideType = viewType == kTransparentView ? kStippledFace : kNormalFace;

    // The regions' outlines, resolved once for all sub-layers; a region
    // whose list cannot be resolved, or that has no area, is left out.
    const int regions = model.RegionsInUse();
    std::vector<vn::view3d::Outline> outlines(static_cast<std::size_t>(regions));
    REGION_VERTICES region;
    for (int r = 0; r < regions; ++r) {
        if (!engine.objGeometry.MakeAReservoirRegion(region, r) || region.iNumNodes < 3)
            continue;
        for (int k = 0; k < region.iNumNodes; ++k) {
            const NODE& node = region.Area[static_cast<std::size_t>(k)];
            outlines[static_cast<std::size_t>(r)].push_back({node.x, node.y});
        }
    }
    const vn::view3d::OutlineTopology topology = vn::view3d::FindOutlineTopology(outlines);

    std::vector<VERTEX> top;
    std::vector<VERTEX> bottom;
    // The active faces of the sub-layer above and of this one that
    // neighbouring prisms may share: each region's bottom, and its sides.
    std::vector<POLYGON*> bottomAbove(static_cast<std::size_t>(regions), nullptr);
    std::vector<std::vector<POLYGON*>> sides(static_cast<std::size_t>(regions));
    const int subLayers = model.SubLayersInUse();
    int base = 1;
    for (int s = 0; s < subLayers; ++s) {
        for (int r = 0; r < regions; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            const auto& outline = outlines[ri];
            if (outline.empty())
                continue;
            const int m = static_cast<int>(outline.size());
            top.resize(outline.size());
            bottom.resize(outline.size());
            for (std::size_t k = 0; k < outline.size(); ++k) {
                const auto [x, y] = outline[k];
                top[k] = {dGetX(x), dGetY(model, x, y, s), dGetZ(y)};
                bottom[k] = {dGetX(x), dGetY(model, x, y, s + 1), dGetZ(y)};
            }
            const RESERVOIR_REGION& record = model.ReservoirAreal.Regions[ri];
            const int colour =
                base + ColourWithinHalf(record.iColourIndex[static_cast<std::size_t>(s)]);
            const bool active = MaterialActive(model, s, r + q);

            POLYGON& topFace = CsGLAddPolygon(colour, topWinding, top, active, kNormalFace);
            CsGLAddNormal(topFace, NormalDirection(topWinding));
            UpdateExtents(top);
            // The bottom of the same region's prism above has the same
            // corners in the same order. Seen through see-through sides it
            // shows; otherwise the two prisms hide it.
            if (active && bottomAbove[ri] != nullptr) {
                topFace.bShadowed = true;
                const bool enclosed = sideType != kStippledFace;
                topFace.bInner = enclosed;
                bottomAbove[ri]->bInner = enclosed;
            }
            const int32_t sideWinding = Flipped(topWinding);
            sides[ri].assign(outline.size(), nullptr);
            for (int k = 0; k < m; ++k) {
                const int next = (k + 1) % m;
                const std::vector<VERTEX> corners{top[k], top[next], bottom[next], bottom[k]};
                POLYGON& side = CsGLAddPolygon(colour, sideWinding, corners, active, sideType);
                CsGLAddNormal(side, NormalDirection(sideWinding));
                if (!active)
                    continue;
                sides[ri][static_cast<std::size_t>(k)] = &side;
                // A neighbour's side along the same edge the other way, built
                // before this one: the two prisms enclose both. Stippled, the
                // pair still never shows from outside: in front of it lies an
                // opaque face or an outer side whose stipple leaves the same
                // pixels open.
                const auto [twinRegion, twinCorner] =
                    topology.twin[ri][static_cast<std::size_t>(k)];
                if (twinRegion < 0 || std::pair(twinRegion, twinCorner) > std::pair(r, k))
                    continue;
                POLYGON* twin = sides[static_cast<std::size_t>(twinRegion)]
                                     [static_cast<std::size_t>(twinCorner)];
                if (twin != nullptr) {
                    side.bInner = true;
                    twin->bInner = true;
                }
            }
            POLYGON& bottomFace =
                CsGLAddPolygon(colour, bottomWinding, bottom, active, kNormalFace);
            CsGLAddNormal(bottomFace, NormalDirection(bottomWinding));
            UpdateExtents(bottom);
            bottomAbove[ri] = active ? &bottomFace : nullptr;
        }
        // Neighbouring sub-layers use the two halves of the table.
        base = base == 1 ? 1 + kColoursPerHalf : 1;
    }
    SetClipPlanes(model);
    if (viewType == kWireFrameView)
        CollectWireEdges(model, outlines, topology);
}

void C3DScene::CollectWireEdges(const VNResData& model,
                                const std::vector<vn::view3d::Outline>& outlines,
                                const vn::view3d::OutlineTopology& topology)
{
    const auto point = [&](std::size_t node, int plane) {
        const auto [x, y] = topology.nodes[node];
        return VERTEX{dGetX(x), dGetY(model, x, y, plane), dGetZ(y)};
    };
    vn::view3d::WireFrameLines lines = vn::view3d::CollectWireFrameLines(
        Polygons(), model.SubLayersInUse(), outlines, topology, point);
    OuterWireEdges = std::move(lines.outer);
    InnerWireEdges = std::move(lines.inner);
}
