#pragma once

#include "model/ModelRefs.h"
#include "model/geometry/RegionVertices.h"
#include "model/records/ValueRecords.h"

#include <array>

// The geometry of the model in world units: 2D vector helpers, the resolved
// vertex positions of a region, whether a point lies in the reservoir and how
// far it is from a region's boundary, the reservoir's extent and the nodes
// chosen for the layer planes. Every subsystem that needs these reaches them
// here; none of them depends on the view.
class CReservoirGeometry : public CModelAccess {
  public:
    explicit CReservoirGeometry(ModelRefs& refs);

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
    // The point i turned by the angles of a (radians): about z by a.z, then
    // about y by a.y, then about x by a.x. The result carries i's id; i itself
    // is a copy and stays as the caller had it.
    static DPOINT RotPoint(DPOINT i, DPOINT a);

    bool bCheckIfInReservoir(double dX, double dY, int iMode, int& iPntRegion) const;
    double dGetMinDistance(double dTestX, double dTestY) const;
    static bool bCheckCutsEdge(double xA, double yA, double xB, double yB, double xC, double yC,
                               double xD, double yD, double& dr);
    // The nodes chosen for the planes (more than three clear the choice).
    int GetNumberOfSelectedNodes();
    // The first three chosen nodes in node order; -1 where there are fewer.
    std::array<int, 3> GetSelectedNodes() const;
    // Fills the scratch with the positions of a region's vertices, position by
    // position (nodes and control points of internal lines). False, with an
    // empty scratch, when an entry names neither a node nor a control point.
    bool MakeAReservoirRegion(REGION_VERTICES& Reservoir, int iRegion) const;
    double GetMaxReservoirXDimension() const;
    double GetMaxReservoirYDimension() const;
};
