#pragma once

#include "model/ModelRefs.h"
#include "model/geometry/RegionVertices.h"
#include "model/records/ValueRecords.h"
#include "view2d/core/CViewWindow.h"

#include <string>

// Hit tests and geometric validity: which node, edge, line, region or well
// the pointer is on (from the pixel positions the view computed), whether a
// world point lies in the reservoir and how far it is from the boundary, and
// the checks of the outline and the regions (closure, continuity, convexity).
class CHitTests : public CModelAccess {
  public:
    CHitTests(ModelRefs& refs, CViewWindow& objView);

    // 2D vector helpers. A missing (null) vector gives the neutral result.
    static double vDotProduct(const VECTOR2D* p, const VECTOR2D* q);
    static double vCrossProduct(const VECTOR2D* p, const VECTOR2D* q);
    static double vVectorMagnitude(const VECTOR2D* p);
    // result := p - q, returned; null when p, q or result is missing.
    static VECTOR2D* vSubtractVectors(const VECTOR2D* p, const VECTOR2D* q, VECTOR2D* result);
    // Length of the part of a perpendicular to b: the distance of the point a
    // from the line through the origin along b. A zero a gives |b|, a zero b
    // gives |a| (the distance to the single point).
    static double vGetLengthOfNormal(const VECTOR2D* a, const VECTOR2D* b);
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
    // Tests in world units.
    bool bCheckIfInReservoir(double dX, double dY, int iMode, int& iPntRegion) const;
    double dGetMinDistance(double dTestX, double dTestY) const;
    static bool bCheckCutsEdge(double xA, double yA, double xB, double yB, double xC, double yC,
                               double xD, double yD, double& dr);
    bool AreNodesPointsOfLine(int iNode1, int iNode2, int& iLineNum) const;
    bool bCheckForStraightLine(int iNode1, int iNode2, int iNode3) const;
    int GetNumberOfSelectedNodes();
    bool bCheckForContinuity();
    // True when every region is convex; appends a text for each other region
    // and writes the turn sense to ResGeometry.iDirection.
    bool bCheckForConvexity(std::string& Error);
    // Fills the scratch with the positions of a region's vertices, position by
    // position (nodes and control points of internal lines). False, with an
    // empty scratch, when an entry names neither a node nor a control point.
    bool MakeAReservoirRegion(REGION_VERTICES& Reservoir, int iRegion) const;
    double GetMaxReservoirXDimension() const;
    double GetMaxReservoirYDimension() const;

    // The subsystems this one works with.
    CViewWindow& objView;
};
