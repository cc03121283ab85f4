// Collecting the wire frame's lines from the scene's faces.
#include "view3d/WireFrameLines.h"

#include <algorithm>
#include <cstdint>

namespace vn::view3d {

namespace {

// What a line is an edge of: nothing, active faces inside only, or a face
// seen from outside.
constexpr uint8_t kNoFace = 0;
constexpr uint8_t kInnerFace = 1;
// The values are ordered so that std::max keeps the strongest mark: outer beats inner, and inner
// beats none.
constexpr uint8_t kOuterFace = 2;

// The lines of the scene's grid: along a distinct edge on each plane, and
// down at each distinct node through each sub-layer.
class LineGrid {
  public:
    // There are subLayers + 1 planes bounding the sub-layers, so along has one row per plane and
    // down one row per sub-layer; e.g. 2 sub-layers and 5 edges give 15 along entries.
    LineGrid(int subLayers, std::size_t edges, std::size_t nodes)
        : edges(edges), nodes(nodes),
          along(static_cast<std::size_t>(subLayers + 1) * edges, kNoFace),
          down(static_cast<std::size_t>(subLayers) * nodes, kNoFace)
    {
    }
    uint8_t& Along(int plane, int edge)
    {
        return along[static_cast<std::size_t>(plane) * edges + static_cast<std::size_t>(edge)];
    }
    uint8_t& Down(int subLayer, int node)
    {
        return down[static_cast<std::size_t>(subLayer) * nodes + static_cast<std::size_t>(node)];
    }
    // Marking only ever raises a line's value, so the order in which faces are visited does not
    // matter. A line shared by an inner and an outer face ends up outer.
    static void Mark(uint8_t& line, const POLYGON& face)
    {
        line = std::max(line, face.bInner ? kInnerFace : kOuterFace);
    }

  private:
    std::size_t edges;
    std::size_t nodes;
    std::vector<uint8_t> along;
    std::vector<uint8_t> down;
};

} // namespace

// Works in three passes. It marks each grid line by the active faces that have it, finds which
// nodes lie on the outer surface on each plane, then emits each marked line once as outer or
// inner, with its ends placed by point.
WireFrameLines CollectWireFrameLines(const POLYGON* list, int subLayers,
                                     const std::vector<Outline>& outlines,
                                     const OutlineTopology& topology,
                                     const std::function<VERTEX(std::size_t, int)>& point)
{
    const int nodes = static_cast<int>(topology.nodes.size());
    LineGrid grid(subLayers, static_cast<std::size_t>(topology.edgeCount),
                  static_cast<std::size_t>(nodes));
    // Each distinct edge's two nodes, from any region that has it.
    std::vector<std::array<int, 2>> ends(static_cast<std::size_t>(topology.edgeCount));
    // The walk consumes the list in the order it was built: per sub-layer, per region with a
    // non-empty outline, the top, m sides, then the bottom.
    const POLYGON* face = list;
    for (int s = 0; s < subLayers; ++s) {
        for (std::size_t r = 0; r < outlines.size(); ++r) {
            const std::size_t m = outlines[r].size();
            // A region with an empty outline has no faces in the list, so it is skipped without
            // advancing.
            if (m == 0)
                continue;
            const std::vector<int>& edgeOf = topology.edge[r];
            const std::vector<int>& nodeOf = topology.node[r];
            const POLYGON& top = *face;
            face = face->next.get();
            for (std::size_t k = 0; k < m; ++k) {
                const POLYGON& side = *face;
                face = face->next.get();
                const int next = nodeOf[(k + 1) % m];
                // Whichever region visits an edge last sets its ends; either direction serves,
                // since a line has no direction.
                ends[static_cast<std::size_t>(edgeOf[k])] = {nodeOf[k], next};
                // A top face marks its edges on plane s and a bottom face marks them on plane s +
                // 1.
                if (top.bActive)
                    LineGrid::Mark(grid.Along(s, edgeOf[k]), top);
                if (!side.bActive)
                    continue;
                // A side between corners k and k + 1 has four edges: the edge on plane s, the edge
                // on plane s + 1, and the vertical line at each of its two nodes through sub-layer
                // s.
                LineGrid::Mark(grid.Along(s, edgeOf[k]), side);
                LineGrid::Mark(grid.Along(s + 1, edgeOf[k]), side);
                LineGrid::Mark(grid.Down(s, nodeOf[k]), side);
                LineGrid::Mark(grid.Down(s, next), side);
            }
            const POLYGON& bottom = *face;
            face = face->next.get();
            if (bottom.bActive) {
                for (std::size_t k = 0; k < m; ++k)
                    LineGrid::Mark(grid.Along(s + 1, edgeOf[k]), bottom);
            }
        }
    }

    // The points where outer lines end lie on the surface. An inner line
    // ending there shows its end: with hidden lines removed the faces are
    // pushed back a little behind the lines.
    std::vector<uint8_t> onSurface(static_cast<std::size_t>((subLayers + 1) * nodes), 0);
    const auto surface = [&](int plane, int node) -> uint8_t& {
        return onSurface[static_cast<std::size_t>(plane * nodes + node)];
    };
    // An outer line along an edge puts both end nodes on the surface on its plane.
    for (int plane = 0; plane <= subLayers; ++plane) {
        for (int e = 0; e < topology.edgeCount; ++e) {
            if (grid.Along(plane, e) == kOuterFace)
                for (const int node : ends[static_cast<std::size_t>(e)])
                    surface(plane, node) = 1;
        }
    }
    // An outer vertical line puts its node on the surface on both planes bounding its sub-layer.
    for (int s = 0; s < subLayers; ++s) {
        for (int n = 0; n < nodes; ++n) {
            if (grid.Down(s, n) == kOuterFace) {
                surface(s, n) = 1;
                surface(s + 1, n) = 1;
            }
        }
    }

    WireFrameLines lines;
    const auto add = [&lines](uint8_t line, bool reachesSurface, const VERTEX& a, const VERTEX& b) {
        // An inner line with a surface point at either end joins the outer lines; e.g. an inner
        // vertical line in sub-layer 0 whose upper node lies on an outer top face is emitted as
        // outer. Lines still marked kNoFace are dropped.
        if (line == kOuterFace || (line == kInnerFace && reachesSurface))
            lines.outer.push_back({a, b});
        else if (line == kInnerFace)
            lines.inner.push_back({a, b});
    };
    // Each distinct edge is visited once per plane, so a line shared by several faces or regions
    // is emitted at most once.
    for (int plane = 0; plane <= subLayers; ++plane) {
        for (int e = 0; e < topology.edgeCount; ++e) {
            const auto [a, b] = ends[static_cast<std::size_t>(e)];
            add(grid.Along(plane, e), surface(plane, a) != 0 || surface(plane, b) != 0,
                point(static_cast<std::size_t>(a), plane),
                point(static_cast<std::size_t>(b), plane));
        }
    }
    // Vertical lines run at the same node from plane s to plane s + 1.
    for (int s = 0; s < subLayers; ++s) {
        for (int n = 0; n < nodes; ++n)
            add(grid.Down(s, n), surface(s, n) != 0 || surface(s + 1, n) != 0,
                point(static_cast<std::size_t>(n), s), point(static_cast<std::size_t>(n), s + 1));
    }
    return lines;
}

} // namespace vn::view3d
