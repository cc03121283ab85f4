// What lies under the pointer: nodes, the first node on closing the outline,
// the axes, the well, outline edges and internal lines. All positions are the
// pixels the view computed last.
#include "editing/CHitTests.h"
#include "editing/HitTolerances.h"

#include <algorithm>
#include <cstdlib>

using namespace vn::hit;

namespace {

VECTOR2D PixelVector(IPOINT to, IPOINT from)
{
    return VECTOR2D{static_cast<double>(Diff(to.x, from.x)),
                    static_cast<double>(Diff(to.y, from.y))};
}

// The line-distance measure of a segment P1-P2 and a pointer M: the length of
// the part of P2 - P1 perpendicular to M - P1, i.e. the distance of P2 from
// the straight line through P1 and M. The accepted band is a wedge with its
// apex at P1, 7 pixels wide at P2.
bool WithinLineDistance(IPOINT p1, IPOINT p2, IPOINT pointer)
{
    const VECTOR2D segment = PixelVector(p2, p1);
    const VECTOR2D offset = PixelVector(pointer, p1);
    return CHitTests::vGetLengthOfNormal(&segment, &offset) < kLineDistance;
}

// The box of an internal line: [min - 3, max + 3] along an axis on which the
// ends differ, no limit along an axis on which they are equal.
bool InLineBox(int32_t value, int32_t end1, int32_t end2)
{
    if (end1 == end2)
        return true;
    return InWindow(value, static_cast<int64_t>(std::min(end1, end2)) - kLineBoxMargin,
                    static_cast<int64_t>(std::max(end1, end2)) + kLineBoxMargin);
}

// The well's box: inclusive, 6 pixels beyond either end; |d| <= 6 when the
// ends share the coordinate.
bool InWellBox(int32_t value, int32_t top, int32_t end)
{
    if (top == end)
        return std::llabs(Diff(value, end)) <= kWellBoxMargin;
    return InWindow(value, static_cast<int64_t>(std::min(top, end)) - kWellBoxMargin,
                    static_cast<int64_t>(std::max(top, end)) + kWellBoxMargin);
}

} // namespace

bool CHitTests::bCheckIfNode()
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int count = VNData->NodesInUse();
    for (int i = 0; i < count; ++i) {
        if (InNodeSquare(RTData->ptStart, geometry.Area[i].ptScreen)) {
            RTData->iCurrentNode = i;
            return true;
        }
    }
    return false;
}

bool CHitTests::bCheckForClosure() const
{
    if (VNData->NodesInUse() < 3)
        return false;
    return InNodeSquare(RTData->ptEnd, VNData->ResGeometry.Area[0].ptScreen);
}

bool CHitTests::bCheckIfXYAxis(IPOINT pt)
{
    if (std::llabs(Diff(pt.x, RTData->iXAxisShift)) < kAxisBand)
        RTData->bMovingYAxis = true;
    if (std::llabs(Diff(pt.y, RTData->iYAxisShift)) < kAxisBand)
        RTData->bMovingXAxis = true;
    return RTData->bMovingXAxis || RTData->bMovingYAxis;
}

bool CHitTests::bCheckIfWell() const
{
    if (!VNData->ResGeometry.bDrawn)
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    const IPOINT top{well.iXPosition, well.iYPosition};
    const IPOINT end{well.iXPositionEnd, well.iYPositionEnd};
    const IPOINT pointer = RTData->ptStart;
    if (InNodeSquare(pointer, top) || InNodeSquare(pointer, end))
        return true;
    if (!InWellBox(pointer.x, top.x, end.x) || !InWellBox(pointer.y, top.y, end.y))
        return false;
    return WithinLineDistance(top, end, pointer);
}

bool CHitTests::bTestForLineHit(IPOINT ptMouse, int& iNode) const
{
    if (VNData->NodesInUse() < 2)
        return false;
    const int outline = VNData->OutlineNodesInUse();
    if (outline < 2)
        return false;
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int edges = geometry.bDrawn ? outline : outline - 1;
    for (int i = 0; i < edges; ++i) {
        const IPOINT p1 = geometry.Area[i].ptScreen;
        const IPOINT p2 = geometry.Area[(i + 1) % outline].ptScreen;
        // A click on a node is never an edge click.
        if (InNodeSquare(ptMouse, p1) || InNodeSquare(ptMouse, p2))
            continue;
        // X window; a vertical edge has none. Right to left, the window
        // reaches 5 pixels beyond the first node.
        if (p1.x > p2.x && !InWindow(ptMouse.x, static_cast<int64_t>(p2.x) - kLineBoxMargin,
                                     static_cast<int64_t>(p1.x) + kEdgeBackMargin))
            continue;
        if (p2.x > p1.x && !InWindow(ptMouse.x, static_cast<int64_t>(p1.x) - kLineBoxMargin,
                                     static_cast<int64_t>(p2.x) + kLineBoxMargin))
            continue;
        // Y window; a horizontal edge takes a band of 6 pixels either side.
        if (p1.y == p2.y) {
            if (std::llabs(Diff(ptMouse.y, p2.y)) > kFlatEdgeBand)
                continue;
        } else if (!InLineBox(ptMouse.y, p1.y, p2.y)) {
            continue;
        }
        if (!WithinLineDistance(p1, p2, ptMouse))
            continue;
        iNode = i;
        return true;
    }
    return false;
}

bool CHitTests::bCheckIfEdge()
{
    int edge = 0;
    if (!bTestForLineHit(RTData->ptStart, edge))
        return false;
    RTData->iCurrentNode = edge;
    return true;
}

bool CHitTests::bCheckIfRegionLine(IPOINT ptMouse, int& iLine) const
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    const int nodes = VNData->NodesInUse();
    const int lines = std::clamp(config.iNoLines, 0, static_cast<int>(config.Lines.size()));
    for (int l = 0; l < lines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
            continue;
        const IPOINT p1 = geometry.Area[line.pt1].ptScreen;
        const IPOINT p2 = geometry.Area[line.pt2].ptScreen;
        if (InNodeSquare(ptMouse, p1) || InNodeSquare(ptMouse, p2))
            continue;
        if (!InLineBox(ptMouse.x, p1.x, p2.x) || !InLineBox(ptMouse.y, p1.y, p2.y))
            continue;
        if (!WithinLineDistance(p1, p2, ptMouse))
            continue;
        iLine = l;
        return true;
    }
    return false;
}
