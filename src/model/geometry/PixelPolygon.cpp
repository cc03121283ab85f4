#include "model/geometry/PixelPolygon.h"

#include <algorithm>
#include <cstddef>

namespace vn {
namespace {

// Twice the signed area of (a, b, p): positive when p lies left of a->b in a
// y-up frame. Exact for coordinates within 2^26 pixels.
double Side(IPOINT a, IPOINT b, IPOINT p)
{
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
           (static_cast<double>(p.x) - a.x) * (static_cast<double>(b.y) - a.y);
}

bool OnSegment(IPOINT a, IPOINT b, IPOINT p)
{
    return Side(a, b, p) == 0.0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
           p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

} // namespace

bool PixelPolygonContains(const std::vector<IPOINT>& polygon, IPOINT pixel)
{
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    int winding = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const IPOINT a = polygon[i];
        const IPOINT b = polygon[(i + 1) % n];
        if (OnSegment(a, b, pixel))
            return true;
        if (a.y <= pixel.y) {
            if (b.y > pixel.y && Side(a, b, pixel) > 0.0)
                ++winding;
        } else if (b.y <= pixel.y && Side(a, b, pixel) < 0.0) {
            --winding;
        }
    }
    return winding != 0;
}

} // namespace vn
