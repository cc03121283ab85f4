// Tests of the geometry's validity and small queries on it: lines between
// nodes, straight runs, the plane nodes, continuing the outline.
#include "editing/CHitTests.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStraightTolerance = 1e-06; // |cross product|, world units squared
constexpr int kMaxSelectedNodes = 3;

} // namespace

bool CHitTests::AreNodesPointsOfLine(int iNode1, int iNode2, int& iLineNum) const
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    const int lines = std::clamp(config.iNoLines, 0, static_cast<int>(config.Lines.size()));
    for (int l = 0; l < lines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        if ((line.pt1 == iNode1 && line.pt2 == iNode2) ||
            (line.pt1 == iNode2 && line.pt2 == iNode1)) {
            iLineNum = l;
            return true;
        }
    }
    return false;
}

bool CHitTests::bCheckForStraightLine(int iNode1, int iNode2, int iNode3) const
{
    const int nodes = VNData->NodesInUse();
    for (int node : {iNode1, iNode2, iNode3}) {
        if (node < 0 || node >= nodes)
            return false;
    }
    const auto& area = VNData->ResGeometry.Area;
    const VECTOR2D u{area[iNode2].x - area[iNode1].x, area[iNode2].y - area[iNode1].y};
    const VECTOR2D v{area[iNode3].x - area[iNode1].x, area[iNode3].y - area[iNode1].y};
    return std::fabs(vCrossProduct(&u, &v)) < kStraightTolerance;
}

int CHitTests::GetNumberOfSelectedNodes()
{
    auto& area = VNData->ResGeometry.Area;
    const int nodes = VNData->NodesInUse();
    const int selected = static_cast<int>(std::count_if(
        area.begin(), area.begin() + nodes, [](const NODE& node) { return node.selected; }));
    if (selected <= kMaxSelectedNodes)
        return selected;
    // More than three plane nodes is no valid choice: start again.
    for (NODE& node : area)
        node.selected = false;
    return 0;
}

bool CHitTests::bCheckForContinuity()
{
    const int nodes = VNData->NodesInUse();
    if (nodes >= 1)
        RTData->ptStart = VNData->ResGeometry.Area[nodes - 1].ptScreen;
    return true;
}
