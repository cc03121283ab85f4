#pragma once

#include "editing/CHitTests.h"
#include "model/ModelRefs.h"
#include "model/geometry/CReservoirGeometry.h"
#include "model/geometry/PlanarPredicates.h"
#include "view2d/core/CViewWindow.h"

#include <array>
#include <string>
#include <vector>

// Editing the areal model: strokes that split a region or put a node on an
// edge, deleting nodes, deleting internal lines (merging the two regions
// beside them) and the clean-up that follows, the control-point vertices of
// internal lines and the numbering of regions and their material columns.
//
// Every operation checks all it needs before its first change: a refused
// operation leaves the model exactly as it was.
class CRegionEditing : public CModelAccess {
  public:
    CRegionEditing(ModelRefs& refs, CViewWindow& objView, CReservoirGeometry& objGeometry,
                   CHitTests& objHitTests);

    // --- Drawing internal lines ------------------------------------------------
    // A stroke between two panel pixels (RTData->ptStart and ptEnd are the
    // same pixels): splits a region or puts a node on an edge, and repaints.
    bool AddArealDefinition(IPOINT ptStart, IPOINT ptEnd);
    // The same stroke between two world points, exactly: its ends on the
    // panel (for the nodes under them) are the points' pixels.
    bool AddArealDefinition(double dXC, double dYC, double dXD, double dYD);
    // The stroke C-D in world units; its ends are RTData->ptStart and ptEnd
    // on the panel (a node under either is where the stroke starts or ends).
    bool bCheckCutsReservoir(double dXC, double dYC, double dXD, double dYD);

    // The steps of a split and of a single crossing. A cut k is new when
    // bNewNodes[k]; iNodes[k] is the edge it crosses, (dX[k], dY[k]) its
    // point; the new node and the crossed internal line (-1 for the outline)
    // come back in iNewNodes and iLines.
    bool bInsertNewNodes(const std::array<bool, 2>& bNewNodes,
                         std::array<std::array<int, 2>, 2> iNodes, const std::array<double, 2>& dX,
                         const std::array<double, 2>& dY, std::array<int, 2>& iNewNodes,
                         std::array<int, 2>& iLines);
    bool bInsertNewNode(const std::array<int, 2>& iNodes, double dX, double dY, int& iNewNode,
                        int& iLine);
    // Puts new nodes that lie on internal lines into the other regions
    // beside those lines.
    bool bUpdateNoSplitRegions(int iRegion, const std::array<int, 2>& iLines,
                               const std::array<int, 2>& iNewNodes);
    bool bUpdateNoSplitRegions(int iRegion, int iLineSel, int iNewNode);
    bool bInsertNodeInRegion(int iRegion, int iPos, int iNewNode);
    // Splits region iRegion's vertex list at the two cut positions into the
    // region and a new region; iLineEnds receives the drawn line's ends.
    bool bSplitRegion(int iRegion, const std::array<int, 2>& iPos,
                      const std::array<bool, 2>& bNewNodes, const std::array<int, 2>& iNewNodes,
                      std::array<int, 2>& iLineEnds);
    // Splits the crossed internal lines at their new nodes and appends the
    // drawn line between iLineEnds.
    bool bAddNewLines(const std::array<int, 2>& iInternalLine, const std::array<int, 2>& iNewNodes,
                      const std::array<int, 2>& iLineEnds);
    bool bSplitInternalLine(int iInternalLine, int iNewNode);

    // --- Control points of internal lines ----------------------------------------
    bool bRegionHasLinesWithControlPoints(int iRegion) const;
    // Some internal line has control points: lines cannot be deleted then.
    bool bAnyLineHasControlPoints() const;
    // Strips the control-point vertices from every vertex list / puts them
    // back after every pair of nodes that an internal line with control
    // points joins, in the region's direction of travel.
    void DeleteCPPoints();
    void MakeRegions();
    // Moves every control point to its fraction of its line.
    void UpdateControlPoints();
    // Takes the lines' control-point counts from the runtime object's
    // working copy (what the no-flow editing changed) and rebuilds the
    // control-point vertices for them.
    void CommitControlPointCounts();

    // --- Region numbering ----------------------------------------------------------
    // Renumbers the regions and moves their material columns after the radial
    // composite zone appeared (2) or went (1); reassigns the region colours.
    void UpdateArealRegionsID(int iNumRadialComposite);
    // The first two regions that have the line as an edge, -1 where fewer.
    void GetRegions(int iLine, int& iRegion1, int& iRegion2) const;

    // --- Deleting nodes -----------------------------------------------------------
    bool DeleteNode(int iNode);
    bool DeleteInternalNode(int iNode);
    bool DeleteBoundaryNode(int iNode);
    void UpDateStructuresDeleteNode(int iNode, bool bInternal);

    // --- Deleting lines and merging regions -----------------------------------------
    // Deletes the boundary between the two regions beside line iLineNo; the
    // merged region takes the material of areal region iPropertiesRegion.
    bool DeleteRegion(int iLineNo, int iPropertiesRegion);
    bool CombineRegions(int iRegion1, int iRegion2, int iRegion3);
    void RemoveRegion(int iDeletedRegion);

    // --- Clean-up -------------------------------------------------------------------
    // Removes internal nodes that fewer than two lines end at.
    void RemoveExtraNodesV2();
    // Gives every region edge that is neither an outline edge nor a line a
    // line.
    void ReinstateLines();
    void RemoveNodeFromRegions(int iRemoveNode);
    void RemoveLines(int iRemoveNode);
    void RemoveLines(int pt1, int pt2);
    void UpdateRegions(int iNode1);
    void UpdateLines(int iNode);
    void RemoveNodeFromAreaList(int iRemoveNode);

    // The subsystems this one works with.
    CViewWindow& objView;
    CReservoirGeometry& objGeometry;
    CHitTests& objHitTests;

  private:
    struct Cut;
    struct StrokeCuts;
    StrokeCuts FindCuts(int s, int e, double dXC, double dYC, double dXD, double dYD) const;
    bool bSplitAllowed(const StrokeCuts& cuts, int s, int e) const;
    bool bCrossingAllowed(const StrokeCuts& cuts) const;
    bool SplitRegionByStroke(const StrokeCuts& cuts, int s, int e);
    bool InsertNodeByStroke(const StrokeCuts& cuts);
    bool bStrokePassesOtherNode(IPOINT from, IPOINT to, int s, int e) const;
    // Room for `lines` more lines, growing the line table when it is full.
    bool bRoomForLines(int lines);
    // Node table helpers.
    void InsertNodeRow(int index, const NODE& node);
    // Moves the later rows down over the row; its references are gone.
    void RemoveNodeRow(int index, bool bInternal);
    void ClearVacatedNodeRows();
    int AppendLine(int pt1, int pt2, bool flow);
    void RemoveLineRow(int iLine);
    // Material column of areal region r.
    int Slot(int iRegion) const;
    void CopyMaterialColumn(int from, int to);
    // The nodes of a vertex list (control-point vertices left out).
    std::vector<int> RegionNodeList(int iRegion) const;
    bool bStraightRun(const std::vector<int>& nodes) const;
    // The straight edge u-w would meet no edge of the model but at u and w
    // (edges at iLeaving, a node about to go, left out).
    bool bSegmentIsClear(int u, int w, int iLeaving = -1) const;
    bool bRegionIsSound(const std::vector<int>& nodes) const;
    bool bPolygonIsSound(const std::vector<vn::planar::WPoint>& polygon) const;
    vn::planar::WPoint At(int iNode) const;
    // Message boxes: one titled "Error" with the error icon, one plain.
    void ShowError(const char* key) const;
    void ShowPlainMessage(const std::string& text) const;
};
