// A stroke across the model: where it meets the regions, whether it may
// split one of them or put a node on an edge, and the entry from the panel.
#include "editing/CRegionEditing.h"

#include "editing/HitTolerances.h"
#include "editing/SplitLists.h"

#include <algorithm>

using vn::planar::WPoint;

// One place where the stroke meets a region: at one of its nodes (a node
// cut) or across one of its edges (an edge cut, which makes a new node).
struct CRegionEditing::Cut {
    bool bNew = false;
    // A node cut: the position of the node in the region's vertex list. An
    // edge cut: the position of the edge's second node, where the new node
    // goes; iFirstPos is the position of the edge's first node.
    int iPos = 0;
    int iFirstPos = 0;
    std::array<int, 2> iNodes{}; // the crossed edge
    double dX = 0.0;
    double dY = 0.0;
};

struct CRegionEditing::StrokeCuts {
    int iRegion = -1; // the region that met the stroke twice
    std::array<Cut, 2> cuts{};
    bool bRefused = false;   // the stroke crosses a line with control points
    int iCrossedRegion = -1; // where the last edge cut was found
    Cut crossing;
};

bool CRegionEditing::AddArealDefinition(IPOINT ptStart, IPOINT ptEnd)
{
    RTData->ptStart = ptStart;
    RTData->ptEnd = ptEnd;
    double dXC = 0.0;
    double dYC = 0.0;
    double dXD = 0.0;
    double dYD = 0.0;
    objView.Trans2World(ptStart.x, ptStart.y, dXC, dYC);
    objView.Trans2World(ptEnd.x, ptEnd.y, dXD, dYD);
    if (!bCheckCutsReservoir(dXC, dYC, dXD, dYD))
        return false;
    objView.DoPaint();
    return true;
}

bool CRegionEditing::AddArealDefinition(double dXC, double dYC, double dXD, double dYD)
{
    objView.Trans2Screen(dXC, dYC, RTData->ptStart.x, RTData->ptStart.y);
    objView.Trans2Screen(dXD, dYD, RTData->ptEnd.x, RTData->ptEnd.y);
    if (!bCheckCutsReservoir(dXC, dYC, dXD, dYD))
        return false;
    objView.DoPaint();
    return true;
}

bool CRegionEditing::bCheckCutsReservoir(double dXC, double dYC, double dXD, double dYD)
{
    if (RTData->bUsingTemplate && RTData->bUsingInternalRegions)
        return false;
    if (!VNData->ResGeometry.bDrawn || VNData->RegionsInUse() == 0)
        return false;
    const IPOINT from = RTData->ptStart;
    const IPOINT to = RTData->ptEnd;
    const int s = objHitTests.bCheckIfNode() ? RTData->iCurrentNode : -1;
    RTData->ptStart = RTData->ptEnd;
    const int e = objHitTests.bCheckIfNode() ? RTData->iCurrentNode : -1;
    if (s >= 0 && s == e)
        return false;
    // A stroke through a node other than its own ends would put a second
    // node on that node's spot.
    if (bStrokePassesOtherNode(from, to, s, e))
        return false;

    const StrokeCuts cuts = FindCuts(s, e, dXC, dYC, dXD, dYD);
    if (cuts.bRefused)
        return false;
    if (cuts.iRegion >= 0)
        return SplitRegionByStroke(cuts, s, e);
    if (cuts.iCrossedRegion >= 0)
        return InsertNodeByStroke(cuts);
    return false;
}

bool CRegionEditing::bStrokePassesOtherNode(IPOINT from, IPOINT to, int s, int e) const
{
    const auto& area = VNData->ResGeometry.Area;
    for (int i = 0; i < VNData->NodesInUse(); ++i) {
        if (i == s || i == e)
            continue;
        if (vn::planar::PixelSquareDistance(from, to, area[i].ptScreen) <
            static_cast<double>(vn::hit::kNodeSquare))
            return true;
    }
    return false;
}

CRegionEditing::StrokeCuts CRegionEditing::FindCuts(int s, int e, double dXC, double dYC,
                                                    double dXD, double dYD) const
{
    StrokeCuts found;
    const int nodes = VNData->ResGeometry.iNumNodes;
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        const RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        const int n = region.iNumNodes;
        int m = 0;
        for (int q = 0; q < n && m < 2; ++q) {
            const int a = region.Nodes[q];
            if (a >= nodes)
                continue; // control-point vertices stand between real nodes
            int qb = (q + 1) % n;
            while (region.Nodes[qb] >= nodes && qb != q)
                qb = (qb + 1) % n;
            const int b = region.Nodes[qb];
            if (a == s)
                found.cuts[m++] = Cut{false, q, q, {a, b}, 0.0, 0.0};
            if (m < 2 && b == e)
                found.cuts[m++] = Cut{false, qb, q, {a, b}, 0.0, 0.0};
            if (m >= 2 || a == s || a == e || b == s || b == e)
                continue;
            const NODE& A = VNData->ResGeometry.Area[a];
            const NODE& B = VNData->ResGeometry.Area[b];
            double t = 0.0;
            if (!CReservoirGeometry::bCheckCutsEdge(A.x, A.y, B.x, B.y, dXC, dYC, dXD, dYD, t))
                continue;
            int line = -1;
            if (objHitTests.AreNodesPointsOfLine(a, b, line) &&
                config.Lines[line].iNumControlPoints > 0) {
                found.bRefused = true;
                return found;
            }
            const Cut cut{true, qb, q, {a, b}, A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)};
            found.iCrossedRegion = r;
            found.crossing = cut;
            found.cuts[m++] = cut;
        }
        if (m == 2) {
            found.iRegion = r;
            return found;
        }
    }
    return found;
}

bool CRegionEditing::bSplitAllowed(const StrokeCuts& found, int s, int e) const
{
    const int r = found.iRegion;
    const RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
    const int n = region.iNumNodes;
    const Cut& c0 = found.cuts[0];
    const Cut& c1 = found.cuts[1];
    // Along an existing edge: two node cuts side by side, or ends that a line
    // joins already.
    if (!c0.bNew && !c1.bNew) {
        const int gap = std::abs(c0.iPos - c1.iPos);
        if (gap == 1 || gap == n - 1)
            return false;
    }
    int joined = -1;
    if (s >= 0 && e >= 0 && objHitTests.AreNodesPointsOfLine(s, e, joined))
        return false;

    // The drawn line must run inside the region, meeting its boundary only
    // at its two ends.
    const auto endOf = [&](const Cut& cut) {
        return cut.bNew ? WPoint{cut.dX, cut.dY} : At(region.Nodes[cut.iPos]);
    };
    const WPoint P = endOf(c0);
    const WPoint Q = endOf(c1);
    if (P.x == Q.x && P.y == Q.y)
        return false;
    const auto holds = [&](const Cut& cut, int a, int b) {
        if (cut.bNew)
            return a == cut.iNodes[0] && b == cut.iNodes[1];
        const int node = region.Nodes[cut.iPos];
        return a == node || b == node;
    };
    std::vector<WPoint> polygon;
    for (int k = 0; k < n; ++k) {
        const int a = region.Nodes[k];
        const int b = region.Nodes[(k + 1) % n];
        polygon.push_back(At(a));
        if (!vn::planar::SegmentsMeet(P, Q, At(a), At(b)))
            continue;
        const bool atP = holds(c0, a, b);
        const bool atQ = holds(c1, a, b);
        if (atP == atQ)
            return false;
        if (vn::planar::Turn(P, Q, At(a)) == 0 && vn::planar::Turn(P, Q, At(b)) == 0)
            return false;
    }
    const WPoint middle{(P.x + Q.x) / 2.0, (P.y + Q.y) / 2.0};
    if (!vn::planar::PointInPolygon(middle, polygon))
        return false;

    // Both halves keep an area, turning the outline's way.
    const auto [kept, added] =
        vn::SplitLists<WPoint>(n, {c0.iPos, c1.iPos}, {c0.bNew, c1.bNew}, {P, Q},
                               [&](int k) { return At(region.Nodes[k]); });
    return bPolygonIsSound(kept) && bPolygonIsSound(added);
}

bool CRegionEditing::SplitRegionByStroke(const StrokeCuts& found, int s, int e)
{
    const int r = found.iRegion;
    RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    if (areal.iNumRegions >= vn::kMaxSplitRegions) {
        ShowPlainMessage(vn::FormatText(RTData->resManager.Text("ST_MAX_REGIONS"),
                                        {std::to_string(vn::kMaxSplitRegions)}));
        return false;
    }
    if (bRegionHasLinesWithControlPoints(r) || !bSplitAllowed(found, s, e))
        return false;

    // Room for everything before the first change: the new nodes, the new
    // region and its material column, two more vertices in every list that
    // changes, and the new lines.
    std::array<bool, 2> bNew{};
    std::array<std::array<int, 2>, 2> edges{};
    std::array<double, 2> dX{};
    std::array<double, 2> dY{};
    int newNodes = 0;
    int newLines = 1;
    std::vector<int> changed{r};
    for (int k = 0; k < 2; ++k) {
        const Cut& cut = found.cuts[k];
        bNew[k] = cut.bNew;
        edges[k] = cut.iNodes;
        dX[k] = cut.dX;
        dY[k] = cut.dY;
        if (!cut.bNew)
            continue;
        ++newNodes;
        int line = -1;
        if (objHitTests.AreNodesPointsOfLine(cut.iNodes[0], cut.iNodes[1], line)) {
            ++newLines;
            int r1 = -1;
            int r2 = -1;
            GetRegions(line, r1, r2);
            changed.push_back(r1);
            changed.push_back(r2);
        }
    }
    if (VNData->ResGeometry.iNumNodes + newNodes > vn::kMaxNodes)
        return false;
    for (int region : changed)
        if (region >= 0 && areal.Regions[region].iNumNodes + 2 > vn::kMaxRegionNodes)
            return false;
    const int newRegion = areal.iNumRegions;
    if (newRegion >= static_cast<int>(areal.Regions.size()) ||
        newRegion >= RTData->iCurrentMaxRegions)
        return false;
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (regional.IsAllocated() && Slot(newRegion) >= regional.Regions())
        return false;
    if (!bRoomForLines(newLines))
        return false;

    std::array<int, 2> iNewNodes{-1, -1};
    std::array<int, 2> iLines{-1, -1};
    std::array<int, 2> iLineEnds{};
    bInsertNewNodes(bNew, edges, dX, dY, iNewNodes, iLines);
    bUpdateNoSplitRegions(r, iLines, iNewNodes);
    bSplitRegion(r, {found.cuts[0].iPos, found.cuts[1].iPos}, bNew, iNewNodes, iLineEnds);
    bAddNewLines(iLines, iNewNodes, iLineEnds);
    CopyMaterialColumn(Slot(r), Slot(newRegion));
    objView.AssignRegionColours();
    return true;
}

bool CRegionEditing::InsertNodeByStroke(const StrokeCuts& found)
{
    const int r = found.iCrossedRegion;
    const Cut& cut = found.crossing;
    if (bRegionHasLinesWithControlPoints(r))
        return false;
    if (VNData->ResGeometry.iNumNodes + 1 > vn::kMaxNodes)
        return false;
    int line = -1;
    std::vector<int> changed{r};
    if (objHitTests.AreNodesPointsOfLine(cut.iNodes[0], cut.iNodes[1], line)) {
        int r1 = -1;
        int r2 = -1;
        GetRegions(line, r1, r2);
        changed.push_back(r1);
        changed.push_back(r2);
    }
    for (int region : changed)
        if (region >= 0 &&
            VNData->ReservoirAreal.Regions[region].iNumNodes + 2 > vn::kMaxRegionNodes)
            return false;
    if (line >= 0 && !bRoomForLines(1))
        return false;

    int iNewNode = -1;
    int iLine = -1;
    bInsertNewNode(cut.iNodes, cut.dX, cut.dY, iNewNode, iLine);
    bUpdateNoSplitRegions(r, iLine, iNewNode);
    bInsertNodeInRegion(r, cut.iFirstPos + 1, iNewNode);
    if (iLine >= 0)
        bSplitInternalLine(iLine, iNewNode);
    return true;
}
