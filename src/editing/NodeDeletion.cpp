// Deleting a node: an internal node joins its two lines into one, an
// outline node joins its two outline neighbours.
#include "editing/CRegionEditing.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Takes the first occurrence of a node out of a vertex list.
void RemoveFirstEntry(RESERVOIR_REGION& region, int node)
{
    const auto end = region.Nodes.begin() + region.iNumNodes;
    const auto entry = std::find(region.Nodes.begin(), end, node);
    if (entry == end)
        return;
    std::copy(entry + 1, end, entry);
    --region.iNumNodes;
}
} // namespace

bool CRegionEditing::DeleteNode(int iNode)
{
    if (iNode < 0 || iNode >= VNData->NodesInUse())
        return false;
    switch (VNData->ResGeometry.Area[iNode].iType) {
    case vn::kInternalNode:
        return DeleteInternalNode(iNode);
    case vn::kOutlineNode:
        return DeleteBoundaryNode(iNode);
    default:
        return false;
    }
}

bool CRegionEditing::DeleteInternalNode(int iNode)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    AREAL_CONFIG& config = geometry.ArealConfig;
    std::vector<int> touching;
    for (int l = 0; l < config.iNoLines; ++l)
        if (config.Lines[l].pt1 == iNode || config.Lines[l].pt2 == iNode)
            touching.push_back(l);
    if (touching.size() > 2) {
        ShowError("ST_VORONEL_RES_ERR_15");
        return false;
    }
    if (touching.empty()) {
        ShowError("ST_VORONEL_RES_ERR_16");
        return false;
    }
    // A node at the loose end of a single line has no second line to join.
    if (touching.size() == 1) {
        ShowError("ST_VORONEL_RES_ERR_18");
        return false;
    }
    const int A = touching[0];
    const int C = touching[1];
    const auto farEnd = [&](int l) {
        return config.Lines[l].pt1 == iNode ? config.Lines[l].pt2 : config.Lines[l].pt1;
    };
    const int a = farEnd(A);
    const int c = farEnd(C);
    // Line A would take over line C's control points at line A's fractions.
    if (config.Lines[A].iNumControlPoints > 0 || config.Lines[C].iNumControlPoints > 0) {
        ShowPlainMessage(RTData->resManager.Text("ST_DELETE2"));
        return false;
    }

    // The joined line a-c must not run along the outline.
    const int nb = geometry.iNumNodes - geometry.iNumInternalNodes;
    if (geometry.Area[a].iType == vn::kOutlineNode && geometry.Area[c].iType == vn::kOutlineNode) {
        const int gap = std::abs(a - c);
        const auto straightWalk = [&](int step) {
            for (int i = (a + step + nb) % nb; i != c; i = (i + step + nb) % nb)
                if (!objHitTests.bCheckForStraightLine((i + nb - 1) % nb, i, (i + 1) % nb))
                    return false;
            return true;
        };
        if (gap == 1 || gap == nb - 1 || straightWalk(1) || straightWalk(-1)) {
            ShowError("ST_VORONEL_RES_ERR_18");
            return false;
        }
    }

    // The joined line must not double a line, cross or touch anything, or
    // leave either region beside it without an area.
    std::vector<int> regions;
    for (int r = 0; r < VNData->RegionsInUse() && regions.size() < 2; ++r) {
        const std::vector<int> nodes = RegionNodeList(r);
        if (std::find(nodes.begin(), nodes.end(), iNode) != nodes.end())
            regions.push_back(r);
    }
    bool sound = a != c && regions.size() == 2 && bSegmentIsClear(a, c, iNode);
    for (int r : regions) {
        std::vector<int> nodes = RegionNodeList(r);
        nodes.erase(std::find(nodes.begin(), nodes.end(), iNode));
        sound = sound && bRegionIsSound(nodes);
    }
    if (!sound) {
        ShowError("ST_VORONEL_RES_ERR_18");
        return false;
    }

    AREAL_LINE& lineA = config.Lines[A];
    (lineA.pt1 == iNode ? lineA.pt1 : lineA.pt2) = c;
    RemoveLineRow(C);
    for (int r : regions)
        RemoveFirstEntry(VNData->ReservoirAreal.Regions[r], iNode);
    UpDateStructuresDeleteNode(iNode, true);
    return true;
}

bool CRegionEditing::DeleteBoundaryNode(int iNode)
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // An outline keeps at least three nodes.
    if (geometry.iNumNodes <= 3 || VNData->OutlineNodesInUse() <= 3) {
        ShowError("ST_VORONEL_RES_ERR_17");
        return false;
    }
    int owner = -1;
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        const RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        if (std::find(region.Nodes.begin(), region.Nodes.begin() + region.iNumNodes, iNode) ==
            region.Nodes.begin() + region.iNumNodes)
            continue;
        if (owner >= 0) {
            ShowError("ST_VORONEL_RES_ERR_13");
            return false;
        }
        owner = r;
    }
    if (owner < 0) {
        ShowError("ST_VORONEL_RES_ERR_14");
        return false;
    }

    // The region keeps an area, and the edge that joins the node's two
    // neighbours meets nothing on its way.
    std::vector<int> nodes = RegionNodeList(owner);
    const auto at = std::find(nodes.begin(), nodes.end(), iNode);
    const std::size_t k = static_cast<std::size_t>(at - nodes.begin());
    const int before = nodes[(k + nodes.size() - 1) % nodes.size()];
    const int after = nodes[(k + 1) % nodes.size()];
    nodes.erase(at);
    // (An outline still being drawn has no area to keep yet.)
    if (geometry.bDrawn && (!bRegionIsSound(nodes) || !bSegmentIsClear(before, after, iNode))) {
        ShowError("ST_VORONEL_RES_ERR_17");
        return false;
    }

    RemoveFirstEntry(VNData->ReservoirAreal.Regions[owner], iNode);
    UpDateStructuresDeleteNode(iNode, false);
    return true;
}

void CRegionEditing::UpDateStructuresDeleteNode(int iNode, bool bInternal)
{
    UpdateRegions(iNode);
    UpdateLines(iNode);
    RemoveNodeRow(iNode, bInternal);
}
