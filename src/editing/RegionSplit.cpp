// Splitting a region's vertex list in two along a drawn line, and the lines
// that the split makes.
#include "editing/CRegionEditing.h"

bool CRegionEditing::bSplitRegion(int iRegion, const std::array<int, 2>& iPos,
                                  const std::array<bool, 2>& bNewNodes,
                                  const std::array<int, 2>& iNewNodes,
                                  std::array<int, 2>& iLineEnds)
{
    RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    const int newRegion = areal.iNumRegions;
    if (newRegion >= static_cast<int>(areal.Regions.size()))
        return false;
    RESERVOIR_REGION& region = areal.Regions[iRegion];
    const int n = region.iNumNodes;
    const std::vector<int> L(region.Nodes.begin(), region.Nodes.begin() + n);
    // L[from..last], forward and cyclically, both included.
    const auto range = [&](std::vector<int>& out, int from, int last) {
        for (int k = from;; k = (k + 1) % n) {
            out.push_back(L[k]);
            if (k == last)
                break;
        }
    };
    const int p0 = iPos[0];
    const int p1 = iPos[1];
    const int N0 = iNewNodes[0];
    const int N1 = iNewNodes[1];
    const int before0 = (p0 + n - 1) % n;
    const int before1 = (p1 + n - 1) % n;
    std::vector<int> kept;
    std::vector<int> added;
    if (!bNewNodes[0] && !bNewNodes[1]) {
        range(kept, p0, p1);
        range(added, p1, p0);
    } else if (!bNewNodes[0]) {
        range(kept, p0, before1);
        kept.push_back(N1);
        added.push_back(N1);
        range(added, p1, p0);
    } else if (!bNewNodes[1]) {
        kept.push_back(N0);
        range(kept, p0, p1);
        range(added, p1, before0);
        added.push_back(N0);
    } else {
        kept.push_back(N0);
        kept.push_back(N1);
        range(kept, p1, before0);
        added.push_back(N0);
        range(added, p0, before1);
        added.push_back(N1);
    }
    if (static_cast<int>(kept.size()) > vn::kMaxRegionNodes ||
        static_cast<int>(added.size()) > vn::kMaxRegionNodes)
        return false;
    iLineEnds[0] = bNewNodes[0] ? N0 : L[p0];
    iLineEnds[1] = bNewNodes[1] ? N1 : L[p1];

    std::copy(kept.begin(), kept.end(), region.Nodes.begin());
    region.iNumNodes = static_cast<int32_t>(kept.size());
    RESERVOIR_REGION& created = areal.Regions[newRegion];
    std::copy(added.begin(), added.end(), created.Nodes.begin());
    created.iNumNodes = static_cast<int32_t>(added.size());
    created.id = newRegion + VNData->ResGeometry.iNumRadialRegions;
    created.iColourIndex.fill(newRegion);
    ++areal.iNumRegions;
    return true;
}

bool CRegionEditing::bAddNewLines(const std::array<int, 2>& iInternalLine,
                                  const std::array<int, 2>& iNewNodes,
                                  const std::array<int, 2>& iLineEnds)
{
    for (int k = 0; k < 2; ++k)
        if (iInternalLine[k] >= 0 && iNewNodes[k] >= 0 &&
            !bSplitInternalLine(iInternalLine[k], iNewNodes[k]))
            return false;
    if (!bRoomForLines(1))
        return false;
    RTData->iCurrentLine = AppendLine(iLineEnds[0], iLineEnds[1], false);
    return true;
}

bool CRegionEditing::bSplitInternalLine(int iInternalLine, int iNewNode)
{
    if (!bRoomForLines(1))
        return false;
    AREAL_LINE& line = VNData->ResGeometry.ArealConfig.Lines[iInternalLine];
    const int farEnd = line.pt2;
    const bool flow = line.Flags[0];
    line.pt2 = iNewNode;
    AppendLine(iNewNode, farEnd, flow);
    return true;
}
