#pragma once

#include "model/geometry/C3DLine.h"

struct WELL_CONFIG;

namespace vn {

// The well's azimuth (degrees clockwise from north) as a line azimuth
// (degrees counter-clockwise from the x axis), in (-180, 180].
double WellAzimuthToLineAzimuth(double wellAzimuthDegrees);

// The axis of the well: the line through the well point (depth turned into an
// upward z) along the well's direction, with t the distance along the well.
// A vertical well is inclined 90 degrees less its deviation, a horizontal well
// by its dip. The model's angles are degrees and are used as they are.
C3DLine WellAxisLine(const WELL_CONFIG& well);

// The length of the well as the plan shows it: to the end of its last open
// interval, 0 without open intervals.
double WellDrawnLength(const WELL_CONFIG& well);

} // namespace vn
