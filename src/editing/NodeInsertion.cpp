// New nodes where a stroke crosses edges: their place in the node table, the
// renumbering of every reference, and the regions that share a crossed line.
#include "editing/CRegionEditing.h"

// Builds the node at (dX, dY) with its pixel position from the view. iLine is set to -1 first, so
// it names an internal line only when the lookup reports iNodes as that line's ends; otherwise the
// node goes on the outline. Nothing is inserted once vn::kMaxNodes nodes exist.
bool CRegionEditing::bInsertNewNode(const std::array<int, 2>& iNodes, double dX, double dY,
                                    int& iNewNode, int& iLine)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    if (geometry.iNumNodes >= vn::kMaxNodes)
        return false;
    const int a = iNodes[0];
    NODE node;
    node.x = dX;
    node.y = dY;
    objView.Trans2Screen(dX, dY, node.ptScreen.x, node.ptScreen.y);
    iLine = -1;
    if (objHitTests.AreNodesPointsOfLine(iNodes[0], iNodes[1], iLine)) {
        // On an internal line: a new internal node after all others.
        node.iType = vn::kInternalNode;
        iNewNode = geometry.iNumNodes;
    } else {
        // On the outline: right after the edge's first node, keeping the
        // edge's constant-pressure mark on both halves.
        node.iType = vn::kOutlineNode;
        node.flow = geometry.Area[a].flow;
        // Splitting outline edge 4-5 puts the new node at 5, directly after 4.
        iNewNode = a + 1;
    }
    InsertNodeRow(iNewNode, node);
    return true;
}

bool CRegionEditing::bInsertNewNodes(const std::array<bool, 2>& bNewNodes,
                                     std::array<std::array<int, 2>, 2> iNodes,
                                     const std::array<double, 2>& dX,
                                     const std::array<double, 2>& dY, std::array<int, 2>& iNewNodes,
                                     std::array<int, 2>& iLines)
{
    for (int k = 0; k < 2; ++k) {
        if (!bNewNodes[k])
            continue;
        // The first insertion raised every node number at or above it by one, so the second edge's
        // ends are shifted to match: with the first new node at 5, ends 7 and 8 become 8 and 9,
        // while 3 and 4 stay. iNodes is a copy, so the caller's array is untouched.
        if (k == 1 && bNewNodes[0])
            for (int& end : iNodes[1])
                end += end >= iNewNodes[0] ? 1 : 0;
        if (!bInsertNewNode(iNodes[k], dX[k], dY[k], iNewNodes[k], iLines[k]))
            return false;
        // A second node placed at or before the first pushes the first up by one: first at 6,
        // second at 3, and the first becomes 7.
        if (k == 1 && bNewNodes[0] && iNewNodes[1] <= iNewNodes[0])
            ++iNewNodes[0];
    }
    return true;
}

bool CRegionEditing::bUpdateNoSplitRegions(int iRegion, const std::array<int, 2>& iLines,
                                           const std::array<int, 2>& iNewNodes)
{
    for (int k = 0; k < 2; ++k)
        if (iNewNodes[k] >= 0 && !bUpdateNoSplitRegions(iRegion, iLines[k], iNewNodes[k]))
            return false;
    return true;
}

bool CRegionEditing::bUpdateNoSplitRegions(int iRegion, int iLineSel, int iNewNode)
{
    if (iLineSel < 0)
        return true;
    const AREAL_LINE& line = VNData->ResGeometry.ArealConfig.Lines[iLineSel];
    const int p1 = line.pt1;
    const int p2 = line.pt2;
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        if (r == iRegion)
            continue;
        const RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        const int n = region.iNumNodes;
        for (int k = 0; k < n; ++k) {
            const int a = region.Nodes[k];
            const int b = region.Nodes[(k + 1) % n];
            // Only the first edge in each region that matches the line's ends, in either order,
            // receives the node.
            if ((a == p1 && b == p2) || (a == p2 && b == p1)) {
                if (!bInsertNodeInRegion(r, k + 1, iNewNode))
                    return false;
                break;
            }
        }
    }
    return true;
}

bool CRegionEditing::bInsertNodeInRegion(int iRegion, int iPos, int iNewNode)
{
    RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[iRegion];
    // iPos may equal iNumNodes, which appends. Entries from iPos onward each shift up one place.
    if (region.iNumNodes >= vn::kMaxRegionNodes || iPos < 0 || iPos > region.iNumNodes)
        return false;
    for (int k = region.iNumNodes; k > iPos; --k)
        region.Nodes[k] = region.Nodes[k - 1];
    region.Nodes[iPos] = iNewNode;
    ++region.iNumNodes;
    return true;
}
