#pragma once

#include "editing/CRegionEditing.h"
#include "model/ModelRefs.h"
#include "model/geometry/CReservoirGeometry.h"
#include "model/records/ValueRecords.h"
#include "physics/CLayers.h"
#include "physics/CWell.h"
#include "view2d/core/CViewWindow.h"

#include <optional>
#include <utility>

// Moving and scaling the areal model: dragging a node, an outline edge, an
// internal line, the well or the whole model with the pointer, and stretching
// the model's extent along one axis or its thickness at the well.
//
// A drag is measured from its start: every pointer position places the
// object at its start position plus the pointer's whole movement (locked to
// one axis and snapped to the grid as the view says), so that the result of
// a drag depends only on where the pointer is, never on the path it took.
// The drag state (what moves, the start pixel and positions, the displacement
// so far, the movement arrow) lives in the runtime object.
class CMoveScale : public CModelAccess {
  public:
    // What a drag moves. Node and Reservoir name a node (the whole model is
    // grabbed by one of its nodes), Edge an outline edge by its first node,
    // Line an internal line; Well takes no index.
    enum class MovedObject { Well, Node, Reservoir, Edge, Line };

    CMoveScale(ModelRefs& refs, CViewWindow& objView, CReservoirGeometry& objGeometry,
               CLayers& objLayers, CWell& objWell, CRegionEditing& objRegionEditing);

    // --- Drags ------------------------------------------------------------------
    // Grabs the object at the press pixel: marks it moving, records the press
    // pixel, the object's reference point (the well, the node, the midpoint
    // of the edge or line), every node's position and the well's position.
    // False, with nothing changed, while the outline is open or when the
    // object does not exist.
    bool StartMovement(MovedObject what, int index, IPOINT ptPress);
    // One pointer position of the drag in progress: the matching Move
    // operation below, or nothing when nothing moves.
    void MoveObject(IPOINT ptPoint);
    // The drag steps. A node keeps its place for a pointer position that
    // would carry its pixel outside the panel.
    void MoveNode(IPOINT ptPoint);
    void MoveEdge(IPOINT ptPoint);
    void MoveLine(IPOINT ptPoint);
    void MoveWell(IPOINT ptPoint);
    void MoveReservoir(IPOINT ptPoint);
    // Ends the drag: clears the moving marks and the axis lock, zooms to the
    // model's extents after a whole-model drag and repaints. True when the
    // drag moved its object (the model changed); false when nothing was
    // moving or the object is back where it started.
    bool EndMovement();

    // --- Reference points ---------------------------------------------------------
    // The midpoint of outline edge iEdge (from outline node iEdge to the next,
    // the last one back to node 0) and of internal line iLine; (0, 0) for one
    // that does not exist.
    void GetEdgeMidPoint(int iEdge, double& x, double& y) const;
    void GetLineMidPoint(int iLine, double& x, double& y) const;
    // Moves the edge or line without turning or stretching it so that its
    // midpoint lies at (x, y), and moves the control points with it.
    void SetEdgePositionUsingMidPoint(int iEdge, double x, double y);
    void SetLinePositionUsingMidPoint(int iLine, double x, double y);

    // --- Scaling --------------------------------------------------------------------
    // Every node's x becomes dXOrigin + dFactor * (x - dXOrigin), or the same
    // in y; the control points follow. A factor that is not finite changes
    // nothing.
    void ScaleReservoirXDimension(double dFactor, double dXOrigin);
    void ScaleReservoirYDimension(double dFactor, double dYOrigin);
    // The same about the well's position; the well stays put.
    void ScaleReservoirXDimensionAroundWell(double dFactor);
    void ScaleReservoirYDimensionAroundWell(double dFactor);

    // The new extents and thickness asked for in the model scale dialog, in
    // internal units; a missing value is a field the user did not change.
    struct ModelScale {
        std::optional<double> dMaxXDimension;
        std::optional<double> dMaxYDimension;
        std::optional<double> dThicknessAtWell;
    };
    // Applies the positive values of a request: the x and y extents around
    // the well (when the current extent is above 0) and the thickness at the
    // well (when three plane nodes are chosen and the current thickness is
    // above 0; without them a message says why nothing was done). After a
    // change it zooms to the model's extents and repaints. True when the
    // model changed.
    bool ScaleModel(const ModelScale& request);

    // The subsystems this one works with.
    CViewWindow& objView;
    CReservoirGeometry& objGeometry;
    CLayers& objLayers;
    CWell& objWell;
    CRegionEditing& objRegionEditing;

  private:
    // Steps 1 to 4 of every drag step: the reference point's new position for
    // the pointer; dXFull, dYFull become its displacement from the start.
    VECTOR2D DisplacedReference(IPOINT ptPoint);
    // The edge's or line's end nodes, or nothing for one that does not exist.
    std::optional<std::pair<int, int>> EdgeEnds(int iEdge) const;
    std::optional<std::pair<int, int>> LineEnds(int iLine) const;
    // Puts the nodes a and b where the drag found them at its start.
    void RestoreStartPositions(int a, int b);
    // Moves nodes a and b so that their midpoint lies at (x, y), keeping
    // their offsets from it.
    void SetPairMidPoint(int a, int b, double x, double y);
    void ScaleNodes(double dFactor, double dOrigin, double NODE::*coordinate);
    IPOINT Pixel(double x, double y) const;
    void ClearMovingMarks();
};
