// Control points of internal lines: their vertices in the regions' vertex
// lists and their positions along their lines.
#include "editing/CRegionEditing.h"

#include <algorithm>

// Each edge is checked, the closing one from last to first included, and the first line with
// control points gives true. An empty list, or edges without a line, give false.
bool CRegionEditing::bRegionHasLinesWithControlPoints(int iRegion) const
{
    const std::vector<int> nodes = RegionNodeList(iRegion);
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        int line = -1;
        if (objHitTests.AreNodesPointsOfLine(nodes[k], nodes[(k + 1) % nodes.size()], line) &&
            config.Lines[line].iNumControlPoints > 0)
            return true;
    }
    return false;
}

// This removes every entry numbered from the node count upward, the numbers MakeRegions gives
// control points, and leaves node-only lists in their old order. It does nothing when a template
// with internal regions is in use.
void CRegionEditing::DeleteCPPoints()
{
    if (RTData->bUsingTemplate && RTData->bUsingInternalRegions)
        return;
    const int nodes = VNData->ResGeometry.iNumNodes;
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        const auto end =
            std::remove_if(region.Nodes.begin(), region.Nodes.begin() + region.iNumNodes,
                           [nodes](int entry) { return entry >= nodes; });
        region.iNumNodes = static_cast<int32_t>(end - region.Nodes.begin());
    }
}

void CRegionEditing::MakeRegions()
{
    if (RTData->bUsingTemplate && RTData->bUsingInternalRegions)
        return;
    const int nodes = VNData->ResGeometry.iNumNodes;
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    // The vertex number of each line's first control point.
    std::vector<int> first(static_cast<std::size_t>(std::max(config.iNoLines, 0)));
    int next = nodes;
    for (int l = 0; l < config.iNoLines; ++l) {
        first[l] = next;
        // The clamp makes a negative count add no numbers.
        next += std::clamp(config.Lines[l].iNumControlPoints, 0, vn::kMaxControlPoints);
    }
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        const int n = region.iNumNodes;
        // The list is copied because region.Nodes is overwritten at the end.
        const std::vector<int> L(region.Nodes.begin(), region.Nodes.begin() + n);
        std::vector<int> rebuilt;
        for (int k = 0; k < n; ++k) {
            const int a = L[k];
            const int b = L[(k + 1) % n];
            rebuilt.push_back(a);
            for (int l = 0; l < config.iNoLines; ++l) {
                const AREAL_LINE& line = config.Lines[l];
                const int count = std::clamp(line.iNumControlPoints, 0, vn::kMaxControlPoints);
                // Points go in stored order when the walk runs from pt1 to pt2 and in reverse from
                // pt2 to pt1, so they follow the walk. Every matching line adds its points.
                if (line.pt1 == a && line.pt2 == b)
                    for (int c = 0; c < count; ++c)
                        rebuilt.push_back(first[l] + c);
                else if (line.pt1 == b && line.pt2 == a)
                    for (int c = count - 1; c >= 0; --c)
                        rebuilt.push_back(first[l] + c);
            }
        }
        // A list has room for 1010 entries; points beyond it are left out.
        const int kept = std::min(static_cast<int>(rebuilt.size()), vn::kMaxRegionNodes);
        std::copy_n(rebuilt.begin(), kept, region.Nodes.begin());
        region.iNumNodes = kept;
    }
}

// A control point's z is its fraction along pt1 to pt2 and stays as it is. With a at (0,0), b at
// (10,20) and z 0.25, the point becomes (2.5, 5). Lines with an end outside the nodes in use are
// skipped.
void CRegionEditing::UpdateControlPoints()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    AREAL_CONFIG& config = geometry.ArealConfig;
    const int nodes = VNData->NodesInUse();
    for (int l = 0; l < config.iNoLines; ++l) {
        AREAL_LINE& line = config.Lines[l];
        if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
            continue;
        const NODE& a = geometry.Area[line.pt1];
        const NODE& b = geometry.Area[line.pt2];
        const int count = std::clamp(line.iNumControlPoints, 0, vn::kMaxControlPoints);
        for (int c = 0; c < count; ++c) {
            DPOINT& point = line.ControlPoints[c];
            point.x = a.x + point.z * (b.x - a.x);
            point.y = a.y + point.z * (b.y - a.y);
        }
    }
}
