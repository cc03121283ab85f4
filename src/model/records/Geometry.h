#pragma once

#include "model/records/Capacities.h"
#include "model/records/ValueRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vn {
// Node types: outline nodes come first, internal nodes follow.
inline constexpr int kOutlineNode = 2;
inline constexpr int kInternalNode = 1;
} // namespace vn

// One node of the areal geometry. Outline nodes come first, in outline order,
// followed by the internal nodes.
struct NODE {
    int32_t iType = 0; // 2 outline node, 1 internal node, 0 unused row
    bool selected = false;
    bool flow = false; // the outline edge starting here is a constant-pressure boundary
    int32_t id = 0;    // index + 1
    IPOINT ptScreen;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0; // depth of the reservoir top (positive down)
    std::array<double, vn::kMaxSubLayers> thickness{};

    // Layer-plane arithmetic works upward: the top as an elevation.
    double GetZ() const { return -z; }
    void SetZ(double v) { z = v; }
    bool operator==(const NODE&) const = default;
};

// An internal line between two nodes. Control points divide it into segments;
// a set flag makes that segment an internal no-flow boundary.
struct AREAL_LINE {
    int32_t pt1 = 0;
    int32_t pt2 = 0;
    std::array<DPOINT, vn::kMaxControlPoints> ControlPoints{};
    int32_t iNumControlPoints = 0;
    std::array<bool, vn::kSegmentFlags> Flags{};
    bool operator==(const AREAL_LINE&) const = default;
};

// The internal lines. The table is empty until the engine allocates it and
// grows by whole blocks when full.
struct AREAL_CONFIG {
    int32_t iNoLines = 0;
    std::vector<AREAL_LINE> Lines;
    bool operator==(const AREAL_CONFIG&) const = default;
};

struct VORONEL_GEOMETRY {
    std::array<NODE, vn::kMaxNodes> Area{};
    int32_t iNumNodes = 0;
    int32_t iNumInternalNodes = 0;
    int32_t iDirection = 0; // outline turn sense: 1 or 2, 0 while unknown
    int32_t iNumSubLayers = 0;
    int32_t iNumRadialRegions = 0;
    std::array<double, vn::kMaxSubLayers> dRegionWidths{};
    int32_t iStandardShape = 0;
    bool bDrawn = false;
    bool bTopFlow = true;
    bool bBotFlow = false;
    AREAL_CONFIG ArealConfig;
    bool operator==(const VORONEL_GEOMETRY&) const = default;
};
