// Numbering the nodes and edges the regions' outlines share.
#include "view3d/OutlineTopology.h"

#include <map>
#include <utility>

namespace vn::view3d {

// Works in two passes. First, corners become shared node ids. Then each region's consecutive
// corner pairs, wrapping from the last corner to the first, become shared edge ids and are paired
// with an edge that runs the other way.
OutlineTopology FindOutlineTopology(const std::vector<Outline>& outlines)
{
    OutlineTopology topology;
    const std::size_t regions = outlines.size();
    topology.node.resize(regions);
    topology.edge.resize(regions);
    topology.twin.resize(regions);

    std::map<std::array<double, 2>, int> nodeIds;
    for (std::size_t r = 0; r < regions; ++r) {
        for (const std::array<double, 2>& corner : outlines[r]) {
            // Ids are given in first-met order, and equality is exact coordinate equality; e.g.
            // outlines {A,B,C} and {B,D,C} give A=0, B=1, C=2, D=3.
            const auto [at, added] = nodeIds.emplace(corner, static_cast<int>(nodeIds.size()));
            if (added)
                topology.nodes.push_back(corner);
            topology.node[r].push_back(at->second);
        }
    }

    std::map<std::pair<int, int>, int> edgeIds;
    // Directed edges (from node, to node) met so far, with their region and corner.
    std::map<std::pair<int, int>, std::array<int, 2>> directed;
    for (std::size_t r = 0; r < regions; ++r) {
        const std::vector<int>& nodes = topology.node[r];
        const std::size_t m = nodes.size();
        topology.twin[r].assign(m, {-1, -1});
        for (std::size_t k = 0; k < m; ++k) {
            const int from = nodes[k];
            const int to = nodes[(k + 1) % m];
            const std::pair<int, int> undirected{std::min(from, to), std::max(from, to)};
            // Keyed by the unordered pair, so B→C and C→B share one edge id; edgeCount grows only
            // for a new pair.
            const auto [at, added] = edgeIds.emplace(undirected, topology.edgeCount);
            topology.edgeCount += added ? 1 : 0;
            topology.edge[r].push_back(at->second);
            // A repeated corner gives a degenerate edge that gets an id but never a twin.
            if (from == to)
                continue;
            const std::array<int, 2> here{static_cast<int>(r), static_cast<int>(k)};
            const auto other = directed.find({to, from});
            // In the example, region 1's C→B finds region 0's B→C at corner 1, so they twin as
            // {0,1} and {1,2}. A third edge on that pair finds its match already taken and stays
            // {-1,-1}.
            if (other != directed.end() &&
                topology.twin[static_cast<std::size_t>(other->second[0])]
                             [static_cast<std::size_t>(other->second[1])][0] < 0) {
                topology.twin[r][k] = other->second;
                topology.twin[static_cast<std::size_t>(other->second[0])]
                             [static_cast<std::size_t>(other->second[1])] = here;
            }
            directed.emplace(std::pair{from, to}, here);
        }
    }
    return topology;
}

} // namespace vn::view3d
