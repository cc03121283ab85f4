// The nodes chosen for fitting the layer planes.
#include "model/geometry/CReservoirGeometry.h"

#include <algorithm>

namespace {
constexpr int kMaxSelectedNodes = 3;
} // namespace

int CReservoirGeometry::GetNumberOfSelectedNodes()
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

std::array<int, 3> CReservoirGeometry::GetSelectedNodes() const
{
    std::array<int, kMaxSelectedNodes> chosen{-1, -1, -1};
    std::size_t found = 0;
    for (int i = 0; i < VNData->NodesInUse() && found < chosen.size(); ++i)
        if (VNData->ResGeometry.Area[i].selected)
            chosen[found++] = i;
    return chosen;
}
