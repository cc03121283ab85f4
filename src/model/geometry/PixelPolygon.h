#pragma once

#include "model/records/ValueRecords.h"

#include <vector>

namespace vn {

// Point-in-polygon test on pixel positions with the non-zero winding rule
// (the rule the plan view fills regions with). A pixel on the polygon's
// outline belongs to it. A polygon of fewer than three vertices contains
// nothing.
bool PixelPolygonContains(const std::vector<IPOINT>& polygon, IPOINT pixel);

} // namespace vn
