/*
 * Turns a line's overshoot past the panel's borders into whole-pixel pan steps, one step for each
 * border the end lies beyond, with the other coordinate following the line's slope.
 */
#include "ui/EdgePan.h"

#include <algorithm>
#include <cmath>

namespace vn::ui {

int PanPixels(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The value is truncated before it is clamped, so -2.7 becomes -2 and 1e9 becomes 32767; the
    // result always fits an int.
    const double limited = std::clamp(std::trunc(value), static_cast<double>(-kMaxPanPixels),
                                      static_cast<double>(kMaxPanPixels));
    return static_cast<int>(limited);
}

std::vector<PanStep> EdgePanSteps(IPOINT start, IPOINT end, int width, int height)
{
    const double run = static_cast<double>(end.x) - start.x;
    const double rise = static_cast<double>(end.y) - start.y;
    // dy per dx and dx per dy; along a line without that direction the
    // other coordinate does not change.
    const double slope = run != 0.0 ? rise / run : 0.0;
    // For a line from (0,0) to (110,20) the slope is 20/110 ≈ 0.18; on a panel 100 wide the end
    // overshoots by 10, which gives the step {10, PanPixels(1.82)} = {10, 1}.
    const double inverse = rise != 0.0 ? run / rise : 0.0;
    const double x = end.x;
    const double y = end.y;
    std::vector<PanStep> steps;
    if (x > width)
        steps.push_back({PanPixels(x - width), PanPixels(PanPixels(x - width) * slope)});
    if (x < 0)
        steps.push_back({PanPixels(x), PanPixels(PanPixels(x) * slope)});
    if (y > height)
        steps.push_back({PanPixels(PanPixels(y - height) * inverse), PanPixels(y - height)});
    if (y < 0)
        steps.push_back({PanPixels(PanPixels(y) * inverse), PanPixels(y)});
    return steps;
}

} // namespace vn::ui
