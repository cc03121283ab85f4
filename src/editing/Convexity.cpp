// The convexity check of the regions. It also finds the turn sense in which
// the outline was drawn (ResGeometry.iDirection: 1 clockwise, 2
// counter-clockwise), which the 3D view and the simulator input follow.
#include "editing/CHitTests.h"

#include "base/Angles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kMinTurnDegrees = 1.0;
constexpr std::size_t kErrorTextLimit = 2048;

// 1 for a clockwise (right) turn, 2 for a counter-clockwise (left) turn, 0
// when the corner is within a degree of straight or of a reversal, or when an
// edge has no length.
int CornerTurn(const NODE& a, const NODE& b, const NODE& c, double ySign)
{
    const VECTOR2D e1{b.x - a.x, (b.y - a.y) * ySign};
    const VECTOR2D e2{c.x - b.x, (c.y - b.y) * ySign};
    const double lengths =
        CReservoirGeometry::vVectorMagnitude(&e1) * CReservoirGeometry::vVectorMagnitude(&e2);
    if (!(lengths > 0.0) || !std::isfinite(lengths))
        return 0;
    const double cross = e1.x * e2.y - e2.x * e1.y;
    // Rounding can carry the sine of a right angle just past 1.
    const double sine = std::clamp(cross / lengths, -1.0, 1.0);
    const double angle = vn::RadToDeg(std::fabs(std::asin(sine)));
    if (!(angle > kMinTurnDegrees))
        return 0;
    if (cross < 0.0)
        return 1;
    if (cross > 0.0)
        return 2;
    return 0;
}

void AppendConvexityError(std::string& error, const std::string& text)
{
    if (error.empty()) {
        if (text.size() < kErrorTextLimit)
            error = text;
        return;
    }
    const std::string addition = "\n\r" + text;
    if (error.size() + addition.size() < kErrorTextLimit)
        error += addition;
}

} // namespace

int CHitTests::FindConcaveCorner(const REGION_VERTICES& vertices)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const double ySign = objView.UseNewMapping ? 1.0 : -1.0;
    const int n = vertices.iNumNodes;
    if (n < 3)
        return -1;
    const int corners = geometry.bDrawn ? n : n - 1;
    int reference = 0;
    for (int i = 0; i < corners; ++i) {
        const int turn = CornerTurn(vertices.Area[i], vertices.Area[(i + 1) % n],
                                    vertices.Area[(i + 2) % n], ySign);
        if (turn == 0)
            continue;
        if (reference == 0) {
            reference = turn;
            geometry.iDirection = turn;
            continue;
        }
        if (turn != reference)
            return i;
    }
    return -1;
}

bool CHitTests::bCheckForConvexity(std::string& Error)
{
    const int regions = VNData->RegionsInUse();
    const int radialRegions = VNData->ResGeometry.iNumRadialRegions;
    REGION_VERTICES vertices;
    bool convex = true;
    for (int region = 0; region < regions; ++region) {
        if (!objGeometry.MakeAReservoirRegion(vertices, region) || FindConcaveCorner(vertices) < 0)
            continue;
        RTData->iCurrentRegion = region;
        convex = false;
        const int displayNumber = radialRegions == 2 ? region + 2 : region + 1;
        AppendConvexityError(Error, "Reservoir region " + std::to_string(displayNumber) +
                                        " must be convex");
    }
    return convex;
}
