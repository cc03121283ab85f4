/*
 * Builds an internal line record, placing control points by linear interpolation between the end
 * nodes' world positions.
 */
#include "model/records/ArealLine.h"

#include <algorithm>

AREAL_LINE MakeArealLine(const VORONEL_GEOMETRY& geometry, int pt1, int pt2,
                         std::initializer_list<double> fractions, std::initializer_list<bool> flags)
{
    AREAL_LINE line;
    line.pt1 = pt1;
    line.pt2 = pt2;
    const NODE& a = geometry.Area[pt1];
    const NODE& b = geometry.Area[pt2];
    int k = 0;
    for (double f : fractions) {
        // Fractions beyond the tenth are dropped.
        if (k == vn::kMaxControlPoints)
            break;
        // z keeps the fraction, which later places the point's pixel; f = 0.5 gives the midpoint.
        line.ControlPoints[k++] = DPOINT{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), f, 0};
    }
    line.iNumControlPoints = k;
    std::copy_n(flags.begin(), std::min<std::size_t>(flags.size(), vn::kSegmentFlags),
                line.Flags.begin());
    return line;
}
