// Starting and ending a drag, and the displacement rule every drag step
// follows.
#include "editing/CMoveScale.h"

#include <cmath>

CMoveScale::CMoveScale(ModelRefs& refs, CViewWindow& objView, CReservoirGeometry& objGeometry,
                       CLayers& objLayers, CWell& objWell, CRegionEditing& objRegionEditing)
    : CModelAccess(refs), objView(objView), objGeometry(objGeometry), objLayers(objLayers),
      objWell(objWell), objRegionEditing(objRegionEditing)
{
}

bool CMoveScale::StartMovement(MovedObject what, int index, IPOINT ptPress)
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const WELL_CONFIG& well = VNData->WellConfig;
    const int nodes = VNData->NodesInUse();
    // A drag never starts while the geometry is not drawn; nothing has been marked or recorded
    // yet, so the refusal changes nothing.
    if (!geometry.bDrawn)
        return false;

    // The reference point: where the grabbed object is measured from.
    double x = 0.0;
    double y = 0.0;
    // The reference point is found and the index checked before ClearMovingMarks runs. A grab
    // refused for a missing node, edge or line therefore leaves the earlier marks and runtime
    // state as they were.
    switch (what) {
    case MovedObject::Well:
        x = well.dXPosition;
        y = well.dYPosition;
        break;
    case MovedObject::Node:
    case MovedObject::Reservoir:
        // Node and Reservoir both index a node: a whole-model drag is measured from the node that
        // was grabbed.
        if (index < 0 || index >= nodes)
            return false;
        x = geometry.Area[index].x;
        y = geometry.Area[index].y;
        break;
    case MovedObject::Edge:
        if (!EdgeEnds(index))
            return false;
        GetEdgeMidPoint(index, x, y);
        break;
    case MovedObject::Line:
        if (!LineEnds(index))
            return false;
        GetLineMidPoint(index, x, y);
        break;
    }

    // Any earlier drag's marks are dropped before the new object is marked.
    ClearMovingMarks();
    switch (what) {
    case MovedObject::Well:
        objView.MovingWell(true);
        break;
    case MovedObject::Node:
        objView.MovingNode(true, index);
        break;
    case MovedObject::Reservoir:
        objView.MovingReservoir(true, index);
        break;
    case MovedObject::Edge:
        objView.MovingEdge(true, index);
        break;
    case MovedObject::Line:
        objView.MovingLine(true, index);
        break;
    }

    CReservoirData& rt = *RTData;
    rt.ptStart = ptPress;
    // ptMovementStart is the fixed origin DisplacedReference measures every step from. ptStart is
    // also the pointer used by the hit tests.
    rt.ptMovementStart = ptPress;
    rt.dXPreMovement = x;
    rt.dYPreMovement = y;
    // The displacement starts at zero, so EndMovement reports no change for a drag that never took
    // a step.
    rt.dXFull = 0.0;
    rt.dYFull = 0.0;
    // Every drag step places its nodes from where they were now, so that no
    // rounding of an earlier step carries into the next.
    rt.dXsPreMovement.resize(static_cast<std::size_t>(nodes));
    rt.dYsPreMovement.resize(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        rt.dXsPreMovement[static_cast<std::size_t>(i)] = geometry.Area[i].x;
        rt.dYsPreMovement[static_cast<std::size_t>(i)] = geometry.Area[i].y;
    }
    rt.dXWellPreMovement = well.dXPosition;
    rt.dYWellPreMovement = well.dYPosition;
    // The movement arrow starts with zero length at the reference point's pixel.
    rt.ptMovementArrowStart = Pixel(x, y);
    rt.ptMovementArrowEnd = rt.ptMovementArrowStart;
    return true;
}

void CMoveScale::MoveObject(IPOINT ptPoint)
{
    const CReservoirData& rt = *RTData;
    // Only the first set flag is handled, tested in this order. A whole-model drag therefore wins
    // over any other flag.
    if (rt.bMovingRes)
        MoveReservoir(ptPoint);
    else if (rt.bMovingNode)
        MoveNode(ptPoint);
    else if (rt.bMovingEdge)
        MoveEdge(ptPoint);
    else if (rt.bMovingLine)
        MoveLine(ptPoint);
    else if (rt.bMovingWell)
        MoveWell(ptPoint);
}

bool CMoveScale::EndMovement()
{
    CReservoirData& rt = *RTData;
    // ClearMovingMarks resets the drag state, so both facts are read before it runs.
    const bool moving = rt.MovingAnObject();
    const bool wholeModel = rt.bMovingRes;
    ClearMovingMarks();
    rt.bLockXorYMovement = false;
    if (!moving)
        return false;
    if (wholeModel)
        objView.ZoomExtents();
    objView.DoPaint();
    // Only the last step's displacement counts. A drag that ends exactly at its start, for example
    // after a snap back onto the grid, reports no change.
    return rt.dXFull != 0.0 || rt.dYFull != 0.0;
}

VECTOR2D CMoveScale::DisplacedReference(IPOINT ptPoint)
{
    // Example: scale 2 in x and y, start pixel (100, 50), pointer (110, 45). This gives dXFull = 2
    // * 10 = 20 and dYFull = -2 * (45 - 50) = 10, so the world y rises as the pointer goes up the
    // screen.
    CReservoirData& rt = *RTData;
    // Pixel rows grow downwards, world y upwards.
    double dXFull = objView.CurrentScaleX * (static_cast<double>(ptPoint.x) - rt.ptMovementStart.x);
    double dYFull =
        -objView.CurrentScaleY * (static_cast<double>(ptPoint.y) - rt.ptMovementStart.y);
    // Locked to one axis, the smaller movement is dropped.
    if (rt.bLockXorYMovement) {
        // With the axis locked, the example keeps x (20) and drops y (10). On a tie, the x
        // movement is the one dropped.
        if (std::fabs(dXFull) > std::fabs(dYFull))
            dYFull = 0.0;
        else
            dXFull = 0.0;
    }
    VECTOR2D position{rt.dXPreMovement + dXFull, rt.dYPreMovement + dYFull};
    if (objView.bSnapToGrid)
        objView.SnapToGrid(position.x, position.y, dXFull, dYFull);
    // The displacement is taken again from the final position, so it includes whatever the grid
    // snap changed.
    rt.dXFull = position.x - rt.dXPreMovement;
    rt.dYFull = position.y - rt.dYPreMovement;
    return position;
}

IPOINT CMoveScale::Pixel(double x, double y) const
{
    IPOINT pixel;
    // The view's own world-to-screen transform gives the pixel, so the arrow matches what is
    // drawn.
    objView.Trans2Screen(x, y, pixel.x, pixel.y);
    return pixel;
}

void CMoveScale::ClearMovingMarks()
{
    CReservoirData& rt = *RTData;
    // Each active flag is turned off through the view with the index the runtime stored for it.
    // The whole model's mark takes index 0.
    if (rt.bMovingRes)
        objView.MovingReservoir(false, 0);
    if (rt.bMovingWell)
        objView.MovingWell(false);
    if (rt.bMovingNode)
        objView.MovingNode(false, rt.iMovingNode);
    if (rt.bMovingEdge)
        objView.MovingEdge(false, rt.iMovingEdge);
    if (rt.bMovingLine)
        objView.MovingLine(false, rt.iMovingLine);
    rt.bMovingSomething = false;
}
