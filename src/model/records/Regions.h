#pragma once

#include "model/records/Capacities.h"

#include <array>
#include <cstdint>
#include <vector>

// One areal region: a closed polygon of node indices. Entries at or above the
// geometry's node count are control-point vertices of internal lines.
struct RESERVOIR_REGION {
    int32_t id = 0; // index + iNumRadialRegions
    int32_t iNumNodes = 0;
    std::array<int32_t, vn::kMaxSubLayers> iColourIndex{};
    std::array<int32_t, vn::kMaxRegionNodes> Nodes{};
    bool operator==(const RESERVOIR_REGION&) const = default;
};

struct RESERVOIR_AREAL_REGIONS {
    int32_t iNumRegions = 0;
    std::vector<RESERVOIR_REGION> Regions; // empty until allocated
    bool operator==(const RESERVOIR_AREAL_REGIONS&) const = default;
};
