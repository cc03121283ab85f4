#pragma once

#include "model/ModelRefs.h"
#include "model/geometry/CReservoirGeometry.h"
#include "model/geometry/RegionVertices.h"
#include "model/records/ValueRecords.h"
#include "view2d/core/CViewWindow.h"

#include <string>

// Hit tests and geometric validity: which node, edge, line, region or well
// the pointer is on (from the pixel positions the view computed), and the
// checks of the outline and the regions (closure, continuity, convexity).
class CHitTests : public CModelAccess {
  public:
    CHitTests(ModelRefs& refs, CViewWindow& objView, CReservoirGeometry& objGeometry);

    // Pointer tests on the pixel positions last computed by the view. The
    // pointer is RTData->ptStart unless a point is passed.
    bool bCheckIfNode();            // stores the node in iCurrentNode
    bool bCheckForClosure() const;  // ptEnd on the first outline node
    bool bCheckIfXYAxis(IPOINT pt); // sets bMovingXAxis / bMovingYAxis
    bool bCheckIfWell() const;      // the well's ends or trajectory
    bool bCheckIfEdge();            // stores the edge's first node in iCurrentNode
    bool bTestForLineHit(IPOINT ptMouse, int& iNode) const;
    bool bCheckIfRegionLine(IPOINT ptMouse, int& iLine) const;
    bool bCheckIfInRegion(); // stores the region (-1 radial zone) in iCurrentRegion
    bool bCheckIfInRadial();
    bool AreNodesPointsOfLine(int iNode1, int iNode2, int& iLineNum) const;
    bool bCheckForStraightLine(int iNode1, int iNode2, int iNode3) const;
    bool bCheckForContinuity();
    // True when every region is convex; appends a text for each other region
    // and writes the turn sense to ResGeometry.iDirection.
    bool bCheckForConvexity(std::string& Error);
    // The corner test of one region's vertices (closed or open as the
    // outline is): the first corner i (at vertices i, i+1, i+2) that turns
    // against the region's first turn, or -1 when there is none. The first
    // turn sets ResGeometry.iDirection.
    int FindConcaveCorner(const REGION_VERTICES& vertices);

    // The subsystems this one works with.
    CViewWindow& objView;
    CReservoirGeometry& objGeometry;
};
