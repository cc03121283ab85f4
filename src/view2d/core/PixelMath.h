#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vn {

// Pixel values are whole numbers; a world value divided by a scale can be
// anything, and converting an out-of-range double to an int is undefined.
// The value is clamped to [lo, hi] and truncated towards zero. A value that is
// not a number gives 0 (or the nearer bound when 0 is outside the range). A
// value within a ten-millionth of a whole pixel counts as that pixel, so that
// rounding errors of a pixel -> world -> pixel round trip do not lose a pixel.
inline int32_t ToPixel(double value, int32_t lo, int32_t hi)
{
    if (std::isnan(value))
        return std::clamp<int32_t>(0, lo, hi);
    if (value >= static_cast<double>(hi))
        return hi;
    if (value <= static_cast<double>(lo))
        return lo;
    const double nearest = std::round(value);
    if (std::fabs(value - nearest) < 1e-7)
        value = nearest;
    return static_cast<int32_t>(value);
}

// A length or a spacing that can be divided by and stepped with.
inline bool IsUsableSpacing(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace vn
