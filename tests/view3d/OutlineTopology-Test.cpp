// Numbering the nodes and edges the regions' outlines share, and pairing
// each edge with a neighbour's edge the other way.
#include "view3d/OutlineTopology.h"

#include <gtest/gtest.h>

namespace {

using vn::view3d::FindOutlineTopology;
using vn::view3d::Outline;

TEST(OutlineTopology, NeighboursShareNodesAndEdgesAndPairTheirCommonEdge)
{
    // Two squares side by side, both counter-clockwise: the common edge runs
    // up in the left one and down in the right one.
    const std::vector<Outline> outlines{
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {},
        {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
    };
    const auto t = FindOutlineTopology(outlines);
    EXPECT_EQ(t.nodes.size(), 6u);
    EXPECT_EQ(t.edgeCount, 7);
    EXPECT_EQ(t.node[2][0], t.node[0][1]);
    EXPECT_EQ(t.node[2][3], t.node[0][2]);
    EXPECT_TRUE(t.node[1].empty());
    EXPECT_EQ(t.edge[0][1], t.edge[2][3]);
    EXPECT_EQ(t.twin[0][1], (std::array<int, 2>{2, 3}));
    EXPECT_EQ(t.twin[2][3], (std::array<int, 2>{0, 1}));
    for (const auto& [region, corner] : {std::pair{0, 0}, {0, 2}, {0, 3}, {2, 0}, {2, 1}, {2, 2}})
        EXPECT_EQ(t.twin[static_cast<std::size_t>(region)][static_cast<std::size_t>(corner)][0], -1)
            << region << "," << corner;
}

TEST(OutlineTopology, OnlyTheSameTwoNodesTheOtherWayMakeAPair)
{
    struct Case {
        const char* name;
        Outline right; // beside the square (0,0)-(10,10), counter-clockwise
        int edgeCount;
    };
    const Case cases[] = {
        // A node of the right region halfway up the left one's edge.
        {"a node on the neighbour's edge", {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 5}}, 9},
        // The same edge the same way: overlapping regions, one line.
        {"the same way round", {{10, 0}, {10, 10}, {20, 10}, {20, 0}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = FindOutlineTopology({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, c.right});
        EXPECT_EQ(t.edgeCount, c.edgeCount);
        for (const auto& edges : t.twin)
            for (const auto& twin : edges)
                EXPECT_EQ(twin[0], -1);
    }
}

} // namespace
