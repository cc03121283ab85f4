// After a merge: internal nodes that fewer than two lines end at are
// removed, and every region edge inside the reservoir has a line again.
#include "editing/CRegionEditing.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {
// How many line ends each node has.
std::vector<int> LineEnds(const VORONEL_GEOMETRY& geometry)
{
    std::vector<int> ends(static_cast<std::size_t>(std::max(geometry.iNumNodes, 0)), 0);
    const AREAL_CONFIG& config = geometry.ArealConfig;
    for (int l = 0; l < config.iNoLines; ++l)
        for (int end : {config.Lines[l].pt1, config.Lines[l].pt2})
            if (end >= 0 && end < geometry.iNumNodes)
                ++ends[static_cast<std::size_t>(end)];
    return ends;
}

// The undirected key of a node pair.
std::pair<int, int> Pair(int a, int b)
{
    // (5, 2) and (2, 5) both give (2, 5), so a line is found whichever way round its ends were
    // stored.
    return {std::min(a, b), std::max(a, b)};
}
} // namespace

// Only internal nodes are removed; outline nodes stay whatever their line count. The node at index
// i is removed while it has 0 or 1 line ends.
void CRegionEditing::RemoveExtraNodesV2()
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    std::vector<int> ends = LineEnds(geometry);
    int i = 0;
    while (i < geometry.iNumNodes) {
        // The loop condition rereads iNumNodes on every pass. The ends are recounted after each
        // removal, because removing a node's lines lowers the counts of its neighbours and shifts
        // the indices.
        if (geometry.Area[i].iType != vn::kInternalNode || ends[static_cast<std::size_t>(i)] >= 2) {
            ++i;
            continue;
        }
        // Entries equal to i must leave the region lists before UpdateRegions lowers every entry
        // >= i by one. In the other order, an entry i would become i-1 and stay.
        RemoveNodeFromRegions(i);
        // Lines ending at i go before UpdateLines, which lowers only ends above i. A line left at
        // i would then name the node that moves into i.
        RemoveLines(i);
        UpdateRegions(i);
        UpdateLines(i);
        // This runs after the renumbering but while row i still holds the removed node, whose type
        // decides how RemoveNodeRow is told to treat it.
        RemoveNodeFromAreaList(i);
        // The removed node's two neighbours in a region list are now next to each other. This
        // gives that new edge a line, in the new numbering.
        ReinstateLines();
        // Another node has moved into index i: it is examined next.
        ends = LineEnds(geometry);
    }
}

// Outline edges need no line. Every other pair of neighbours in a region list gets one unless a
// line already joins them.
void CRegionEditing::ReinstateLines()
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    // The count of outline nodes.
    const int outline = geometry.iNumNodes - geometry.iNumInternalNodes;
    std::set<std::pair<int, int>> joined;
    for (int l = 0; l < config.iNoLines; ++l)
        joined.insert(Pair(config.Lines[l].pt1, config.Lines[l].pt2));
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        const std::vector<int> nodes = RegionNodeList(r);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const int a = nodes[k];
            // The last node pairs with the first, closing the region.
            const int b = nodes[(k + 1) % nodes.size()];
            const int gap = std::abs(a - b);
            // With 8 outline nodes, nodes 3 and 4 (gap 1) or 0 and 7 (gap 7 = outline - 1) form an
            // outline edge.
            const bool onOutline = geometry.Area[a].iType == vn::kOutlineNode &&
                                   geometry.Area[b].iType == vn::kOutlineNode &&
                                   (gap == 1 || gap == outline - 1);
            if (onOutline || joined.contains(Pair(a, b)))
                continue;
            // When there is no more room, the remaining edges stay without a line.
            if (!bRoomForLines(1))
                return;
            RTData->iCurrentLine = AppendLine(a, b, false);
            // A neighbouring region walks the same edge the other way round; the undirected key
            // keeps it from getting a second line.
            joined.insert(Pair(a, b));
        }
    }
}

// std::remove keeps the order of the other entries and shortens the count by the number of copies
// of the node; entries past the new count are left as they were.
void CRegionEditing::RemoveNodeFromRegions(int iRemoveNode)
{
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        const auto end =
            std::remove(region.Nodes.begin(), region.Nodes.begin() + region.iNumNodes, iRemoveNode);
        region.iNumNodes = static_cast<int32_t>(end - region.Nodes.begin());
    }
}

// After a row is removed the scan restarts at row 0, because the rows after l are renumbered;
// iNoLines is reread on each pass.
void CRegionEditing::RemoveLines(int iRemoveNode)
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    for (int l = 0; l < config.iNoLines;) {
        if (config.Lines[l].pt1 == iRemoveNode || config.Lines[l].pt2 == iRemoveNode) {
            RemoveLineRow(l);
            l = 0;
        } else {
            ++l;
        }
    }
}

// Every line joining the two nodes is removed, in either direction, duplicates included.
void CRegionEditing::RemoveLines(int pt1, int pt2)
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    for (int l = 0; l < config.iNoLines;) {
        const AREAL_LINE& line = config.Lines[l];
        if ((line.pt1 == pt1 && line.pt2 == pt2) || (line.pt1 == pt2 && line.pt2 == pt1)) {
            RemoveLineRow(l);
            l = 0;
        } else {
            ++l;
        }
    }
}

// When node 4 is removed, entries 5 and 6 become 4 and 5.
void CRegionEditing::UpdateRegions(int iNode1)
{
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        for (int k = 0; k < region.iNumNodes; ++k)
            region.Nodes[k] -= region.Nodes[k] >= iNode1 ? 1 : 0;
    }
}

// This lowers only ends above iNode; ends equal to iNode must already be gone.
void CRegionEditing::UpdateLines(int iNode)
{
    AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    for (int l = 0; l < config.iNoLines; ++l) {
        AREAL_LINE& line = config.Lines[l];
        line.pt1 -= line.pt1 > iNode ? 1 : 0;
        line.pt2 -= line.pt2 > iNode ? 1 : 0;
    }
}

void CRegionEditing::RemoveNodeFromAreaList(int iRemoveNode)
{
    RemoveNodeRow(iRemoveNode, VNData->ResGeometry.Area[iRemoveNode].iType == vn::kInternalNode);
}
