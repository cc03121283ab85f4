#include "model/geometry/PlanarPredicates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vn::planar {

namespace {
constexpr double kStraightSine = 1e-9;

// (a - o) x (b - o): positive when o, a, b turn counter-clockwise.
double Cross(WPoint o, WPoint a, WPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// p, known to lie on the line through a and b, lies within their box.
bool WithinBox(WPoint p, WPoint a, WPoint b)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}
} // namespace

int Turn(WPoint o, WPoint a, WPoint b)
{
    const double cross = Cross(o, a, b);
    const double scale = std::hypot(a.x - o.x, a.y - o.y) * std::hypot(b.x - o.x, b.y - o.y);
    if (std::fabs(cross) <= kStraightSine * scale)
        return 0;
    return cross > 0.0 ? 1 : -1;
}

bool SegmentsMeet(WPoint a, WPoint b, WPoint c, WPoint d)
{
    const int d1 = Turn(c, d, a);
    const int d2 = Turn(c, d, b);
    const int d3 = Turn(a, b, c);
    const int d4 = Turn(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && WithinBox(a, c, d)) || (d2 == 0 && WithinBox(b, c, d)) ||
           (d3 == 0 && WithinBox(c, a, b)) || (d4 == 0 && WithinBox(d, a, b));
}

double TwiceSignedArea(const std::vector<WPoint>& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const WPoint& a = polygon[i];
        const WPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

bool PointInPolygon(WPoint p, const std::vector<WPoint>& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const WPoint& a = polygon[i];
        const WPoint& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double PixelSquareDistance(IPOINT a, IPOINT b, IPOINT p)
{
    // f(t) = max(|u + t du|, |v + t dv|) is convex and piecewise linear in t:
    // its least value on [0, 1] lies at an end or where one of its pieces
    // changes (u or v is zero, |u| equals |v|).
    const double u = static_cast<double>(a.x) - p.x;
    const double v = static_cast<double>(a.y) - p.y;
    const double du = static_cast<double>(b.x) - a.x;
    const double dv = static_cast<double>(b.y) - a.y;
    const auto at = [&](double t) {
        return std::max(std::fabs(u + t * du), std::fabs(v + t * dv));
    };
    double best = std::min(at(0.0), at(1.0));
    const auto tryRoot = [&](double numerator, double denominator) {
        if (denominator == 0.0)
            return;
        const double t = numerator / denominator;
        if (t > 0.0 && t < 1.0)
            best = std::min(best, at(t));
    };
    tryRoot(-u, du);
    tryRoot(-v, dv);
    tryRoot(v - u, du - dv);
    tryRoot(-(u + v), du + dv);
    return best;
}

} // namespace vn::planar
