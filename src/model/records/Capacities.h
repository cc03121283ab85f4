#pragma once

// Fixed capacities of the reservoir model. They are also the room of the
// host's memory blocks, which is why they never change at run time (only the
// line table grows, and the host block then keeps the first 400 lines).
namespace vn {
inline constexpr int kMaxNodes = 1000;
inline constexpr int kMaxSubLayers = 31;
inline constexpr int kMaxPlanes = kMaxSubLayers + 1;
inline constexpr int kInitialLines = 400;
inline constexpr int kLineGrowth = 400;
inline constexpr int kMaxControlPoints = 10;
inline constexpr int kSegmentFlags = kMaxControlPoints + 1;
inline constexpr int kNoFlowRowWidth = 12;
inline constexpr int kMaxRegions = 100;
inline constexpr int kMaxSplitRegions = 99;
inline constexpr int kMaxRegionNodes = 1010;
inline constexpr int kMaxPerforations = 6;
inline constexpr int kComplexParameterSets = 21;
inline constexpr int kSavedModels = 30;
inline constexpr int kPaletteSize = 51;
} // namespace vn
