#pragma once

#include <numbers>

// Degrees and radians. Each conversion is one multiplication by the factor
// rounded once, so that a value comes out the same wherever it is converted;
// the files written depend on it.
namespace vn {
constexpr double DegToRad(double degrees)
{
    return degrees * (std::numbers::pi / 180.0);
}

constexpr double RadToDeg(double radians)
{
    return radians * (180.0 / std::numbers::pi);
}
} // namespace vn
