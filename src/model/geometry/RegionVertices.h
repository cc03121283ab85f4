#pragma once

#include "model/records/Capacities.h"
#include "model/records/Geometry.h"

#include <cstdint>
#include <vector>

// The vertex positions of one region, in the order of its vertex list. Entry
// k is the node, or the control point of an internal line, that stands at
// position k of the list, so it has room for a whole list (1010 entries, more
// than the node table holds).
struct REGION_VERTICES {
    REGION_VERTICES() : Area(vn::kMaxRegionNodes) {}

    int32_t iNumNodes = 0;
    std::vector<NODE> Area;
};

// The control point of an internal line that a vertex-list entry stands for:
// control point k of line l is numbered nodes + (control points of lines
// 0 .. l-1) + k. False when the entry is a node number or lies beyond the
// last control point.
bool FindControlPointVertex(const AREAL_CONFIG& config, int nodes, int entry, int& line,
                            int& point);
