// Containment and distance in world units: the segment cut test, the region
// that holds a point, and the distance from a point to its region's boundary.
#include "model/geometry/CReservoirGeometry.h"

#include <algorithm>
#include <limits>

namespace {

// The intersection terms of segments AB and CD: r = numR / den is the
// position along AB, s = numS / den the position along CD.
struct Intersection {
    double den = 0.0;
    double numR = 0.0;
    double numS = 0.0;
};

Intersection Intersect(double xA, double yA, double xB, double yB, double xC, double yC, double xD,
                       double yD)
{
    Intersection terms;
    terms.den = (xB - xA) * (yD - yC) - (yB - yA) * (xD - xC);
    terms.numR = (yA - yC) * (xD - xC) - (xA - xC) * (yD - yC);
    terms.numS = (yA - yC) * (xB - xA) - (xA - xC) * (yB - yA);
    return terms;
}

bool InUnitRange(double value)
{
    return value >= 0.0 && value <= 1.0;
}

// Ray start offset: the far end of the ray lies this far beyond the leftmost
// vertex seen so far.
constexpr double kRayOffset = 10.0;

} // namespace

bool CReservoirGeometry::bCheckCutsEdge(double xA, double yA, double xB, double yB, double xC,
                                        double yC, double xD, double yD, double& dr)
{
    const Intersection terms = Intersect(xA, yA, xB, yB, xC, yC, xD, yD);
    // Parallel or collinear, or CD's line passing exactly through A.
    if (terms.den == 0.0 || terms.numR == 0.0)
        return false;
    const double r = terms.numR / terms.den;
    const double s = terms.numS / terms.den;
    dr = r;
    return InUnitRange(r) && InUnitRange(s);
}

bool CReservoirGeometry::bCheckIfInReservoir(double dX, double dY, int /*iMode*/,
                                             int& iPntRegion) const
{
    const int regions = VNData->RegionsInUse();
    REGION_VERTICES vertices;
    // A ray from the point towards negative x; its far end only moves left.
    // It stays strictly left of every vertex, so that it never ends on a
    // region's boundary (a point left of a region whose side lies on the y
    // axis would otherwise count one crossing there).
    double fx = 0.0;
    for (int region = 0; region < regions; ++region) {
        if (!MakeAReservoirRegion(vertices, region))
            continue;
        const int n = vertices.iNumNodes;
        for (int k = 0; k < n; ++k) {
            if (vertices.Area[k].x <= fx)
                fx = vertices.Area[k].x - kRayOffset;
        }
        int crossings = 0;
        int required = 1;
        for (int q = 0; q < n; ++q) {
            const NODE& v1 = vertices.Area[q];
            const NODE& v2 = vertices.Area[(q + 1) % n];
            const Intersection terms = Intersect(v1.x, v1.y, v2.x, v2.y, dX, dY, fx, dY);
            if (terms.den == 0.0) {
                // The ray runs along a horizontal edge at the point's height:
                // the point is on this region's boundary line, not inside.
                if (terms.numR == 0.0) {
                    crossings = 0;
                    break;
                }
                continue;
            }
            if (!InUnitRange(terms.numR / terms.den) || !InUnitRange(terms.numS / terms.den))
                continue;
            ++crossings;
            if (v1.y == dY && v1.x <= dX) {
                // The ray passes through vertex v1, which both of its edges
                // report. Where both neighbours lie on the same side of the
                // ray it only touches the region at that corner (the point
                // lies beside a top or bottom corner), which is no crossing
                // at all: the point is not inside.
                const NODE& v0 = vertices.Area[(q + n - 1) % n];
                if ((v0.y > dY && v2.y > dY) || (v0.y < dY && v2.y < dY)) {
                    crossings = 0;
                    break;
                }
                required = 2;
            }
        }
        if (crossings == required) {
            iPntRegion = region;
            return true;
        }
    }
    return false;
}

double CReservoirGeometry::dGetMinDistance(double dTestX, double dTestY) const
{
    if (VNData->NodesInUse() < 2)
        return 0.0;
    int region = -1;
    if (!bCheckIfInReservoir(dTestX, dTestY, 2, region))
        return 0.0;
    REGION_VERTICES vertices;
    if (!MakeAReservoirRegion(vertices, region))
        return 0.0;
    const int n = vertices.iNumNodes;
    double minimum = std::numeric_limits<double>::max();
    for (int q = 0; q < n; ++q) {
        const NODE& a = vertices.Area[q];
        const NODE& b = vertices.Area[(q + 1) % n];
        const VECTOR2D toPoint{dTestX - a.x, dTestY - a.y};
        const VECTOR2D edge{b.x - a.x, b.y - a.y};
        minimum = std::min(minimum, vGetLengthOfNormal(&toPoint, &edge));
    }
    return minimum;
}
