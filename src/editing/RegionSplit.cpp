// Splitting a region's vertex list in two along a drawn line, and the lines
// that the split makes.
#include "editing/CRegionEditing.h"
#include "editing/SplitLists.h"

// Replaces region iRegion's list with the kept half and fills slot iNumRegions with the other;
// false, with nothing changed, when no slot is free or a half exceeds kMaxRegionNodes.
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
    const auto [kept, added] =
        vn::SplitLists<int>(n, iPos, bNewNodes, iNewNodes, [&](int k) { return L[k]; });
    if (static_cast<int>(kept.size()) > vn::kMaxRegionNodes ||
        static_cast<int>(added.size()) > vn::kMaxRegionNodes)
        return false;
    // Each line end is the new vertex for an edge cut, else the existing node at iPos[k].
    for (int k = 0; k < 2; ++k)
        iLineEnds[k] = bNewNodes[k] ? iNewNodes[k] : L[iPos[k]];

    std::copy(kept.begin(), kept.end(), region.Nodes.begin());
    region.iNumNodes = static_cast<int32_t>(kept.size());
    RESERVOIR_REGION& created = areal.Regions[newRegion];
    std::copy(added.begin(), added.end(), created.Nodes.begin());
    created.iNumNodes = static_cast<int32_t>(added.size());
    // With iNumRadialRegions 1, new region 3 gets id 4.
    created.id = newRegion + VNData->ResGeometry.iNumRadialRegions;
    created.iColourIndex.fill(newRegion);
    ++areal.iNumRegions;
    return true;
}

// Cuts each existing line a new node lies on, then appends the drawn line between iLineEnds and
// makes it current.
bool CRegionEditing::bAddNewLines(const std::array<int, 2>& iInternalLine,
                                  const std::array<int, 2>& iNewNodes,
                                  const std::array<int, 2>& iLineEnds)
{
    for (int k = 0; k < 2; ++k)
        if (iInternalLine[k] >= 0 && iNewNodes[k] >= 0 &&
            !bSplitInternalLine(iInternalLine[k], iNewNodes[k]))
            return false;
    // Checked after the cuts, which take line room of their own.
    if (!bRoomForLines(1))
        return false;
    RTData->iCurrentLine = AppendLine(iLineEnds[0], iLineEnds[1], false);
    return true;
}

// The original line keeps pt1 and ends at the new node; an appended line carries the old far end
// and the same flow flag.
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
