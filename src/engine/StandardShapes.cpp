// Outline nodes from pointer positions and the five standard outline shapes.
#include "engine/C2DCalculation.h"

#include "model/geometry/PlanarPredicates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
constexpr double kRadiusFraction = 0.9;
constexpr double kDefaultThicknessFraction = 0.1;

// The offsets are whole length units: the truncation towards zero of the
// exact value. The sines and cosines of the shapes' angles carry rounding
// errors (900 sin 30 deg computes as 449.99999999999994), so a value within
// rounding of a whole number counts as that number.
double WholeUnits(double value)
{
    const double nearest = std::round(value);
    if (std::fabs(value - nearest) <= 1e-9 * std::max(1.0, std::fabs(value)))
        return nearest;
    return std::trunc(value);
}

// The screen coordinates a node keeps are 16-bit values.
int32_t To16Bit(int value)
{
    return std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX));
}

VECTOR2D V(double dx, double dy)
{
    return VECTOR2D{WholeUnits(dx), WholeUnits(dy)};
}
} // namespace

void C2DCalculation::SetReservoirGeometry(int i, int iX, int iY)
{
    if (i < 0 || i >= vn::kMaxNodes)
        return;
    NODE& node = VNData->ResGeometry.Area[i];
    node.iType = vn::kOutlineNode;
    node.id = i + 1;
    node.ptScreen = IPOINT{To16Bit(iX), To16Bit(iY)};
    objView.Trans2World(iX, iY, node.x, node.y);
    if (objView.bSnapToGrid)
        objView.SnapToGrid(node.x, node.y);
    // (A separate native map window, which would place the node in map
    // proportions instead, does not exist on this platform.)

    std::vector<RESERVOIR_REGION>& regions = VNData->ReservoirAreal.Regions;
    if (regions.empty())
        return;
    RESERVOIR_REGION& outline = regions[0];
    if (outline.iNumNodes >= 0 && outline.iNumNodes < vn::kMaxRegionNodes)
        outline.Nodes[outline.iNumNodes++] = i;
    outline.id = 1;
    outline.iColourIndex.fill(0);
    VNData->ReservoirAreal.iNumRegions = 1;
}

void C2DCalculation::SetStandardGeometry(int i, double dX, double dY)
{
    int x = 0;
    int y = 0;
    objView.Trans2Screen(dX, dY, x, y);
    SetReservoirGeometry(i, x, y);
}

std::vector<VECTOR2D> C2DCalculation::StandardShapeVertices(int iShape, double dRadius)
{
    using std::numbers::pi;
    const double R = dRadius;
    switch (iShape) {
    case 1: {
        const double s = R * std::sin(pi / 3.0);
        const double c = R * std::cos(pi / 3.0);
        return {V(s, -c), V(0.0, R), V(-s, -c)};
    }
    case 2: {
        const double s = R * std::sin(pi / 4.0);
        const double c = R * std::cos(pi / 4.0);
        return {V(s, -c), V(s, s), V(-s, s), V(-s, -c)};
    }
    case 3:
        return {V(0.0, -R), V(R * std::sin(2.0 * pi / 5.0), -R * std::cos(2.0 * pi / 5.0)),
                V(R * std::cos(3.0 * pi / 10.0), R * std::sin(3.0 * pi / 10.0)),
                V(-R * std::sin(pi / 5.0), R * std::cos(pi / 5.0)),
                V(-R * std::cos(pi / 10.0), -R * std::sin(pi / 10.0))};
    case 4: {
        const double c = R * std::cos(pi / 6.0);
        const double s = R * std::sin(pi / 6.0);
        return {V(0.0, -R), V(c, -s), V(c, s), V(0.0, R), V(-c, s), V(-c, -s)};
    }
    case 5: {
        const double s = R * std::sin(pi / 8.0);
        const double c = R * std::cos(pi / 8.0);
        return {V(s, -c), V(c, -s), V(c, s), V(s, c), V(-s, c), V(-c, s), V(-c, -s), V(-s, -c)};
    }
    default:
        return {};
    }
}

namespace {
// Places the vertices as outline nodes 0.. in order, through the screen
// (and the snap grid), and completes the outline.
void PlaceOutline(C2DCalculation& engine, int shape, double xc, double yc, double radius)
{
    const std::vector<VECTOR2D> offsets = C2DCalculation::StandardShapeVertices(shape, radius);
    VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        engine.SetStandardGeometry(static_cast<int>(i), xc + offsets[i].x, yc + offsets[i].y);
    geometry.iNumNodes = static_cast<int32_t>(offsets.size());
    geometry.bDrawn = true;
    engine.SetStandardThickness();
}
} // namespace

void C2DCalculation::SetStandardThickness()
{
    const double W = objGeometry.GetMaxReservoirXDimension();
    const double H = objGeometry.GetMaxReservoirYDimension();
    const double h = kDefaultThicknessFraction * std::sqrt(W * W + H * H);
    if (!(h > 0.0) || !std::isfinite(h))
        return;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i)
        geometry.Area[i].thickness[0] = h;
}

bool C2DCalculation::CreateStandardShape()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int shape = geometry.iStandardShape;
    geometry.iStandardShape = 0;
    // A shape replaces nothing: with nodes in the model it is not made.
    if (geometry.iNumNodes != 0 || shape < 1 || shape > 5)
        return false;

    const DRECT& r = objView.rCurrentZoomRectangle;
    const double xc = (r.right + r.left) / 2.0;
    const double yc = (r.top + r.bottom) / 2.0;
    const double radius = kRadiusFraction * std::min(r.right - r.left, r.top - r.bottom) / 2.0;
    if (!(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(xc) || !std::isfinite(yc))
        return false;

    // The shape must have distinct corners once they are whole units, on
    // pixels and on the snap grid; a window too small for that makes none.
    const std::vector<VECTOR2D> offsets = StandardShapeVertices(shape, radius);
    std::vector<std::array<double, 2>> stored;
    for (const VECTOR2D& offset : offsets) {
        int sx = 0;
        int sy = 0;
        objView.Trans2Screen(xc + offset.x, yc + offset.y, sx, sy);
        double x = 0.0;
        double y = 0.0;
        objView.Trans2World(sx, sy, x, y);
        if (objView.bSnapToGrid)
            objView.SnapToGrid(x, y);
        stored.push_back({x, y});
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto& a = stored[i];
        const auto& b = stored[(i + 1) % stored.size()];
        if (!std::isfinite(a[0]) || !std::isfinite(a[1]) || (a[0] == b[0] && a[1] == b[1]))
            return false;
    }

    // Without nodes the outline region is empty; a stale count would put the
    // new corners behind old entries.
    if (!VNData->ReservoirAreal.Regions.empty())
        VNData->ReservoirAreal.Regions[0].iNumNodes = 0;
    dSTDRadius = radius;
    RTData->iSTDXCentre = objView.ScreenWidth() / 2;
    RTData->iSTDYCentre = objView.ScreenHeight() / 2;
    PlaceOutline(*this, shape, xc, yc, radius);
    objWell.SetWellPosition(xc, yc);
    objView.DoPaint();
    if (m_pPanel != nullptr)
        m_pPanel->Focus();
    return true;
}

namespace {
// The points, in order, make a simple polygon with an area: no corner
// repeats, no edge meets another one except its neighbours at their shared
// corners, and no corner folds its edges back onto each other.
bool SimplePolygon(const std::vector<VECTOR2D>& points)
{
    using vn::planar::WPoint;
    const std::size_t n = points.size();
    std::vector<WPoint> corners;
    for (const VECTOR2D& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        corners.push_back(WPoint{p.x, p.y});
    }
    if (vn::planar::TwiceSignedArea(corners) == 0.0)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const WPoint& a = corners[i];
        const WPoint& b = corners[(i + 1) % n];
        const WPoint& c = corners[(i + 2) % n];
        if (a.x == b.x && a.y == b.y)
            return false;
        const bool foldsBack = vn::planar::Turn(b, a, c) == 0 &&
                               (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0.0;
        if (foldsBack)
            return false;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // the closing edge is a neighbour of edge 0
            if (vn::planar::SegmentsMeet(a, b, corners[j], corners[(j + 1) % n]))
                return false;
        }
    }
    return true;
}
} // namespace

bool C2DCalculation::CreateOutline(const std::vector<VECTOR2D>& points)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    std::vector<RESERVOIR_REGION>& regions = VNData->ReservoirAreal.Regions;
    if (geometry.iNumNodes != 0 || regions.empty() || points.size() < 3 ||
        points.size() > static_cast<std::size_t>(vn::kMaxNodes) || !SimplePolygon(points))
        return false;
    RESERVOIR_REGION& outline = regions[0];
    for (std::size_t i = 0; i < points.size(); ++i) {
        NODE& node = geometry.Area[i];
        node.iType = vn::kOutlineNode;
        node.id = static_cast<int32_t>(i) + 1;
        node.x = points[i].x;
        node.y = points[i].y;
        objView.Trans2Screen(node.x, node.y, node.ptScreen.x, node.ptScreen.y);
        outline.Nodes[i] = static_cast<int32_t>(i);
    }
    outline.iNumNodes = static_cast<int32_t>(points.size());
    outline.id = geometry.iNumRadialRegions;
    outline.iColourIndex.fill(0);
    geometry.iNumNodes = static_cast<int32_t>(points.size());
    geometry.bDrawn = true;
    VNData->ReservoirAreal.iNumRegions = 1;
    SetStandardThickness();
    return true;
}
