#pragma once

#include <array>
#include <vector>

// How the regions' outlines meet: every distinct node and every distinct edge
// numbered once, and for each edge of a region the edge of a region that runs
// the other way between the same two nodes. The 3D view uses it to find the
// faces two prisms share and to draw each line of the wire frame once.
namespace vn::view3d {

// A region's corners (x, y) in order; empty for a region left out.
using Outline = std::vector<std::array<double, 2>>;

struct OutlineTopology {
    std::vector<std::array<double, 2>> nodes; // distinct corners
    int edgeCount = 0;                        // distinct node pairs, either way
    // Per region and corner k, for the edge from corner k to corner k + 1:
    std::vector<std::vector<int>> node; // the distinct node of corner k
    std::vector<std::vector<int>> edge; // the distinct edge
    // The region and corner whose edge runs the other way, or {-1, -1}.
    std::vector<std::vector<std::array<int, 2>>> twin;
};

// Corners are the same node when their coordinates are equal.
OutlineTopology FindOutlineTopology(const std::vector<Outline>& outlines);

} // namespace vn::view3d
