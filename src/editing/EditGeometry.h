#pragma once

#include "model/records/ValueRecords.h"

#include <vector>

// Exact predicates on world points and pixel strokes that the editing
// operations use to keep the model's polygons simple: no two edges meet away
// from a shared node, no region collapses onto a line.
namespace vn::edit {

struct WPoint {
    double x = 0.0;
    double y = 0.0;
};

// (a - o) x (b - o): positive when o, a, b turn counter-clockwise, 0 when
// they lie on one line.
double Cross(WPoint o, WPoint a, WPoint b);
// The closed segments a-b and c-d have a point in common (crossing,
// touching or overlapping).
bool SegmentsMeet(WPoint a, WPoint b, WPoint c, WPoint d);
// Twice the signed area of a polygon (positive counter-clockwise).
double TwiceSignedArea(const std::vector<WPoint>& polygon);
// The point lies inside the polygon (even-odd rule; a point on the boundary
// may count either way).
bool PointInPolygon(WPoint p, const std::vector<WPoint>& polygon);
// The smallest Chebyshev distance (max of |dx|, |dy|) between the pixel
// segment a-b and the pixel p: the segment enters the square of half-width d
// around p exactly when the result is below d.
double PixelSquareDistance(IPOINT a, IPOINT b, IPOINT p);

} // namespace vn::edit
