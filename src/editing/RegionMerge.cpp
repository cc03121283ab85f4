// Deleting an internal line: the two regions beside it become one, their
// material columns close up, and nodes left without lines go.
#include "editing/CRegionEditing.h"

#include <algorithm>
#include <set>

namespace {
using Edge = std::array<int, 2>;

// The edges of a vertex list, entry k to entry k + 1 (cyclically).
std::vector<Edge> EdgesOf(const RESERVOIR_REGION& region)
{
    std::vector<Edge> edges;
    const int n = region.iNumNodes;
    for (int k = 0; k < n; ++k)
        edges.push_back({region.Nodes[k], region.Nodes[(k + 1) % n]});
    return edges;
}

bool SameEnds(const Edge& p, const Edge& q)
{
    return (p[0] == q[0] && p[1] == q[1]) || (p[0] == q[1] && p[1] == q[0]);
}
} // namespace

bool CRegionEditing::DeleteRegion(int iLineNo, int iPropertiesRegion)
{
    if (!VNData->ResGeometry.bDrawn || iLineNo < 0 ||
        iLineNo >= VNData->ResGeometry.ArealConfig.iNoLines || iPropertiesRegion < 0 ||
        iPropertiesRegion >= VNData->RegionsInUse())
        return false;
    // Control-point vertices would lose their numbering when lines go; the
    // callers ask the user to delete the control points first.
    if (bAnyLineHasControlPoints())
        return false;
    int r1 = -1;
    int r2 = -1;
    GetRegions(iLineNo, r1, r2);
    if (r1 < 0 || r2 < 0)
        return false;
    if (r1 > r2)
        std::swap(r1, r2);
    if (!CombineRegions(r1, r2, r2))
        return false;

    // The merged region's material, then every column above r1's moves down
    // one place with its region.
    CopyMaterialColumn(Slot(iPropertiesRegion), Slot(r2));
    const int lastSlot = Slot(VNData->RegionsInUse() - 1);
    for (int slot = Slot(r1); slot < lastSlot; ++slot)
        CopyMaterialColumn(slot + 1, slot);
    RemoveRegion(r1);
    UpdateArealRegionsID(VNData->ResGeometry.iNumRadialRegions);
    if (!RTData->bUsingTemplate)
        RemoveExtraNodesV2();
    ClearVacatedNodeRows();
    RTData->iCurrentLine = std::clamp(RTData->iCurrentLine, 0,
                                      std::max(0, VNData->ResGeometry.ArealConfig.iNoLines - 1));
    return true;
}

bool CRegionEditing::CombineRegions(int iRegion1, int iRegion2, int iRegion3)
{
    RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    const std::vector<Edge> edges1 = EdgesOf(areal.Regions[iRegion1]);
    const std::vector<Edge> edges2 = EdgesOf(areal.Regions[iRegion2]);
    std::vector<bool> struck1(edges1.size(), false);
    std::vector<bool> struck2(edges2.size(), false);
    std::vector<Edge> shared;
    for (std::size_t i = 0; i < edges1.size(); ++i) {
        for (std::size_t j = 0; j < edges2.size(); ++j) {
            if (!SameEnds(edges1[i], edges2[j]))
                continue;
            shared.push_back(edges1[i]);
            struck1[i] = true;
            struck2[j] = true;
            break;
        }
    }
    const std::size_t m = shared.size();
    if (m == 0 || (m == edges1.size() && m == edges2.size()))
        return false;

    const auto start = std::find(struck1.begin(), struck1.end(), false);
    if (start == struck1.end()) {
        ShowPlainMessage(RTData->resManager.Text("ST_NO_EDGES_LEFT"));
        return false;
    }
    const std::size_t target = edges1.size() + edges2.size() - 2 * m;
    const Edge& first = edges1[static_cast<std::size_t>(start - struck1.begin())];
    std::vector<int> chain{first[0], first[1]};
    *start = true;
    // The next entry: an edge of the first list, else of the second, that
    // ends or starts at the chain's last entry.
    const auto follow = [&](const std::vector<Edge>& edges, std::vector<bool>& struck) {
        const int c = chain.back();
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (struck[i] || (edges[i][0] != c && edges[i][1] != c))
                continue;
            struck[i] = true;
            chain.push_back(edges[i][1] == c ? edges[i][0] : edges[i][1]);
            return true;
        }
        return false;
    };
    while (chain.size() < target) {
        if (!follow(edges1, struck1) && !follow(edges2, struck2)) {
            ShowError("ST_VORONEL_RES_ERR_19");
            return false;
        }
    }
    if (chain.size() != target) {
        ShowError("ST_VORONEL_RES_ERR_20");
        return false;
    }
    // Regions that touch at a node besides their common boundary would
    // merge into a region that passes through that node twice.
    if (std::set<int>(chain.begin(), chain.end()).size() != chain.size() ||
        static_cast<int>(chain.size()) > vn::kMaxRegionNodes || !bRegionIsSound(chain))
        return false;

    RESERVOIR_REGION& merged = areal.Regions[iRegion3];
    std::copy(chain.begin(), chain.end(), merged.Nodes.begin());
    merged.iNumNodes = static_cast<int32_t>(chain.size());
    for (const Edge& edge : shared)
        RemoveLines(edge[0], edge[1]);
    return true;
}

void CRegionEditing::RemoveRegion(int iDeletedRegion)
{
    RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    const int regions = VNData->RegionsInUse();
    if (iDeletedRegion < 0 || iDeletedRegion >= regions)
        return;
    for (int r = iDeletedRegion; r + 1 < regions; ++r) {
        areal.Regions[r] = areal.Regions[r + 1];
        areal.Regions[r].id = r + VNData->ResGeometry.iNumRadialRegions;
    }
    areal.Regions[regions - 1] = RESERVOIR_REGION{};
    --areal.iNumRegions;
}
