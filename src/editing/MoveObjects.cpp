// The drag steps: each places its object for one pointer position, measured
// from the drag's start.
#include "editing/CMoveScale.h"

#include <algorithm>
#include <cstdint>

// An out-of-range moving node is ignored.
void CMoveScale::MoveNode(IPOINT ptPoint)
{
    const int i = RTData->iMovingNode;
    if (i < 0 || i >= VNData->NodesInUse())
        return;
    NODE& node = VNData->ResGeometry.Area[i];
    // A step that would carry the node's pixel off the panel is ignored; a
    // later position inside goes on from the drag's start.
    const IPOINT current = Pixel(node.x, node.y);
    // 64 bits keep the node's pixel plus the pointer's offset from overflowing. A node at pixel
    // (100,50), a start of (200,200) and a pointer at (190,230) give (90,80). The panel bounds are
    // inclusive.
    const int64_t x = static_cast<int64_t>(current.x) + ptPoint.x - RTData->ptStart.x;
    const int64_t y = static_cast<int64_t>(current.y) + ptPoint.y - RTData->ptStart.y;
    if (x < 0 || x > objView.ScreenWidth() || y < 0 || y > objView.ScreenHeight())
        return;

    const VECTOR2D position = DisplacedReference(ptPoint);
    node.x = position.x;
    node.y = position.y;
    // The outline no longer counts as a standard shape.
    VNData->ResGeometry.iStandardShape = 0;
    // The start becomes the node's new pixel, so the next step's offset is taken from there.
    RTData->ptStart = Pixel(position.x, position.y);
    RTData->ptMovementArrowEnd = RTData->ptStart;
    // This keeps the control points on the lines that end at the moved node.
    objRegionEditing.UpdateControlPoints();
}

void CMoveScale::MoveEdge(IPOINT ptPoint)
{
    const int edge = RTData->iMovingEdge;
    const std::optional<std::pair<int, int>> ends = EdgeEnds(edge);
    if (!ends)
        return;
    const VECTOR2D position = DisplacedReference(ptPoint);
    // Both ends go back to the positions recorded before the drag, then the edge is moved whole so
    // that its midpoint lands on the new position.
    RestoreStartPositions(ends->first, ends->second);
    SetEdgePositionUsingMidPoint(edge, position.x, position.y);
    RTData->ptMovementArrowEnd = Pixel(position.x, position.y);
}

void CMoveScale::MoveLine(IPOINT ptPoint)
{
    const int line = RTData->iMovingLine;
    const std::optional<std::pair<int, int>> ends = LineEnds(line);
    if (!ends)
        return;
    const VECTOR2D position = DisplacedReference(ptPoint);
    // As for an edge: the recorded ends come back first, then the line is moved by its midpoint.
    RestoreStartPositions(ends->first, ends->second);
    SetLinePositionUsingMidPoint(line, position.x, position.y);
    RTData->ptMovementArrowEnd = Pixel(position.x, position.y);
}

void CMoveScale::MoveWell(IPOINT ptPoint)
{
    const VECTOR2D position = DisplacedReference(ptPoint);
    objWell.SetWellPosition(position.x, position.y);
    RTData->ptMovementArrowEnd = Pixel(position.x, position.y);
}

// Every recorded node is placed at its position from before the drag plus one offset, so the steps
// do not add up. Nodes without recorded x and y do not move.
void CMoveScale::MoveReservoir(IPOINT ptPoint)
{
    const VECTOR2D position = DisplacedReference(ptPoint);
    CReservoirData& rt = *RTData;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const std::size_t recorded = std::min(rt.dXsPreMovement.size(), rt.dYsPreMovement.size());
    const int nodes = std::min(VNData->NodesInUse(), static_cast<int>(recorded));
    for (int i = 0; i < nodes; ++i) {
        geometry.Area[i].x = rt.dXsPreMovement[static_cast<std::size_t>(i)] + rt.dXFull;
        geometry.Area[i].y = rt.dYsPreMovement[static_cast<std::size_t>(i)] + rt.dYFull;
    }
    // The well moves by the same offset and keeps its place relative to the nodes.
    objWell.SetWellPosition(rt.dXWellPreMovement + rt.dXFull, rt.dYWellPreMovement + rt.dYFull);
    rt.ptMovementArrowEnd = Pixel(position.x, position.y);
    objRegionEditing.UpdateControlPoints();
}

void CMoveScale::RestoreStartPositions(int a, int b)
{
    const CReservoirData& rt = *RTData;
    const std::size_t recorded = std::min(rt.dXsPreMovement.size(), rt.dYsPreMovement.size());
    for (const int i : {a, b}) {
        // A negative index converts to a very large size_t and is skipped like any unrecorded
        // node.
        const auto k = static_cast<std::size_t>(i);
        if (k >= recorded)
            continue;
        VNData->ResGeometry.Area[i].x = rt.dXsPreMovement[k];
        VNData->ResGeometry.Area[i].y = rt.dYsPreMovement[k];
    }
}
