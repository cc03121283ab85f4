// The midpoints of outline edges and internal lines, and moving an edge or a
// line by its midpoint without turning or stretching it.
#include "editing/CMoveScale.h"

#include <algorithm>

std::optional<std::pair<int, int>> CMoveScale::EdgeEnds(int iEdge) const
{
    // The outline nodes come first, in outline order; the last edge closes
    // back to node 0.
    const int outline = VNData->OutlineNodesInUse();
    if (outline < 2 || iEdge < 0 || iEdge >= outline)
        return std::nullopt;
    return std::pair{iEdge, (iEdge + 1) % outline};
}

std::optional<std::pair<int, int>> CMoveScale::LineEnds(int iLine) const
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    const int lines = std::clamp(config.iNoLines, 0, static_cast<int>(config.Lines.size()));
    if (iLine < 0 || iLine >= lines)
        return std::nullopt;
    const AREAL_LINE& line = config.Lines[iLine];
    const int nodes = VNData->NodesInUse();
    if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
        return std::nullopt;
    return std::pair{line.pt1, line.pt2};
}

namespace {
void MidPoint(const VNResData& model, const std::optional<std::pair<int, int>>& ends, double& x,
              double& y)
{
    x = 0.0;
    y = 0.0;
    if (!ends)
        return;
    const NODE& a = model.ResGeometry.Area[ends->first];
    const NODE& b = model.ResGeometry.Area[ends->second];
    x = (a.x + b.x) / 2.0;
    y = (a.y + b.y) / 2.0;
}
} // namespace

void CMoveScale::GetEdgeMidPoint(int iEdge, double& x, double& y) const
{
    MidPoint(*VNData, EdgeEnds(iEdge), x, y);
}

void CMoveScale::GetLineMidPoint(int iLine, double& x, double& y) const
{
    MidPoint(*VNData, LineEnds(iLine), x, y);
}

void CMoveScale::SetEdgePositionUsingMidPoint(int iEdge, double x, double y)
{
    if (const std::optional<std::pair<int, int>> ends = EdgeEnds(iEdge))
        SetPairMidPoint(ends->first, ends->second, x, y);
}

void CMoveScale::SetLinePositionUsingMidPoint(int iLine, double x, double y)
{
    if (const std::optional<std::pair<int, int>> ends = LineEnds(iLine))
        SetPairMidPoint(ends->first, ends->second, x, y);
}

void CMoveScale::SetPairMidPoint(int a, int b, double x, double y)
{
    NODE& first = VNData->ResGeometry.Area[a];
    NODE& second = VNData->ResGeometry.Area[b];
    // Both ends move as far as the midpoint does: they keep their offsets
    // from it, the same length and direction. A midpoint put back where it
    // was leaves the ends exactly where they were.
    const double dx = x - (first.x + second.x) / 2.0;
    const double dy = y - (first.y + second.y) / 2.0;
    first.x += dx;
    first.y += dy;
    second.x += dx;
    second.y += dy;
    objRegionEditing.UpdateControlPoints();
}
