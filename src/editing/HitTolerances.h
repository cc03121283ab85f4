#pragma once

#include "model/records/ValueRecords.h"

#include <cstdint>
#include <cstdlib>

// Fixed pixel tolerances of the pointer tests and small helpers on pixel
// positions. Differences are taken in 64 bits: positions clamped to the ends
// of the 32-bit range must not overflow.
namespace vn::hit {

inline constexpr int64_t kNodeSquare = 6;     // |dx| < 6 and |dy| < 6
inline constexpr int64_t kAxisBand = 6;       // |d| < 6
inline constexpr int64_t kLineBoxMargin = 3;  // outline edges and internal lines
inline constexpr int64_t kEdgeBackMargin = 5; // beyond the first node of a right-to-left edge
inline constexpr int64_t kFlatEdgeBand = 6;   // a horizontal edge: |dy| <= 6
inline constexpr int64_t kWellBoxMargin = 6;  // inclusive
inline constexpr double kLineDistance = 7.0;  // measure < 7

inline int64_t Diff(int32_t a, int32_t b)
{
    return static_cast<int64_t>(a) - static_cast<int64_t>(b);
}

// The pointer lies in the node square around a node's pixel.
inline bool InNodeSquare(IPOINT pointer, IPOINT node)
{
    return std::llabs(Diff(pointer.x, node.x)) < kNodeSquare &&
           std::llabs(Diff(pointer.y, node.y)) < kNodeSquare;
}

// value lies in [low, high], bounds included.
inline bool InWindow(int32_t value, int64_t low, int64_t high)
{
    return value >= low && value <= high;
}

} // namespace vn::hit
