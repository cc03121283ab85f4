#pragma once

#include "model/records/ValueRecords.h"

#include <vector>

// Predicates on world points and pixel strokes that keep the model's
// polygons simple (no two edges meet away from a shared node, no region
// collapses onto a line), used alike by the editing operations and by the
// check of the model's invariants.
//
// Nodes made where a stroke crosses a line lie on that line only up to
// rounding: three points count as lying on one line when the sine of the
// angle they make is within 1e-9, so that pieces of one straight line never
// count as crossing each other.
namespace vn::planar {

struct WPoint {
    double x = 0.0;
    double y = 0.0;
};

// The turn of o, a, b: 1 counter-clockwise, -1 clockwise, 0 on one line
// (within rounding).
int Turn(WPoint o, WPoint a, WPoint b);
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

} // namespace vn::planar
