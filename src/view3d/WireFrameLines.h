#pragma once

#include "model/records/ValueRecords.h"
#include "view3d/OutlineTopology.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// The lines of the wire frame: every edge of an active face of the 3D view's
// scene, each drawn once however many faces share it.
namespace vn::view3d {

struct WireFrameLines {
    // Lines an eye outside the scene can see: edges of faces that show from
    // outside, and inner lines that reach the surface, whose ends show there.
    std::vector<std::array<VERTEX, 2>> outer;
    // The others, inside the model.
    std::vector<std::array<VERTEX, 2>> inner;
};

// `list` holds, per sub-layer and per region with an outline, the top, one
// side per edge and the bottom; `point(node, plane)` places a distinct node
// on a plane in scene coordinates.
WireFrameLines CollectWireFrameLines(const POLYGON* list, int subLayers,
                                     const std::vector<Outline>& outlines,
                                     const OutlineTopology& topology,
                                     const std::function<VERTEX(std::size_t, int)>& point);

} // namespace vn::view3d
