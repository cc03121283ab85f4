// The editing subsystem's shared steps: node and line rows, material
// columns, the geometric soundness tests and the messages.
#include "editing/CRegionEditing.h"

#include "base/Platform.h"
#include "model/records/LineTables.h"

#include <algorithm>
#include <cmath>

using vn::planar::WPoint;

CRegionEditing::CRegionEditing(ModelRefs& refs, CViewWindow& objView,
                               CReservoirGeometry& objGeometry, CHitTests& objHitTests)
    : CModelAccess(refs), objView(objView), objGeometry(objGeometry), objHitTests(objHitTests)
{
}

WPoint CRegionEditing::At(int iNode) const
{
    // iNode must index a row of Area; no bounds check is made here.
    const NODE& node = VNData->ResGeometry.Area[iNode];
    return WPoint{node.x, node.y};
}

void CRegionEditing::ShowError(const char* key) const
{
    // The text and the title both come from the resource manager by key, with a single OK button.
    vn::Platform().ShowMessage(RTData->resManager.Text(key),
                               RTData->resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
}

void CRegionEditing::ShowPlainMessage(const std::string& text) const
{
    // The message shows with an empty title and no icon.
    vn::Platform().ShowMessage(text, "", vn::MessageButtons::OK, vn::MessageIcon::None);
}

bool CRegionEditing::bRoomForLines(int lines)
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    // Capacity is the smaller of the table's size and the runtime limit. Example: size 100, limit
    // 80, 79 lines in use, asking for 2 gives 81 > 80, so the tables grow by kLineGrowth. The
    // result is whatever GrowLineTables returns; it is not checked again against the request.
    const int capacity = std::min(static_cast<int>(config.Lines.size()), RTData->iCurrentMaxLines);
    if (config.iNoLines + lines <= capacity)
        return true;
    return vn::GrowLineTables(*VNData, *RTData, RTData->iCurrentMaxLines + vn::kLineGrowth);
}

void CRegionEditing::InsertNodeRow(int index, const NODE& node)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // Rows are shifted from the end down to index, so one free row must exist past iNumNodes. Ids
    // stay one-based: inserting at index 3 among 5 nodes moves rows 3 and 4 to 4 and 5, with ids 5
    // and 6, and the new row 3 gets id 4.
    for (int i = geometry.iNumNodes; i > index; --i) {
        geometry.Area[i] = geometry.Area[i - 1];
        geometry.Area[i].id = i + 1;
    }
    geometry.Area[index] = node;
    geometry.Area[index].id = index + 1;
    ++geometry.iNumNodes;
    // The internal-node count follows the type of the inserted node only.
    if (node.iType == vn::kInternalNode)
        ++geometry.iNumInternalNodes;

    // Every reference at or above the new index moves up with its node; the
    // control-point vertices, numbered after the nodes, move up with them.
    AREAL_CONFIG& config = geometry.ArealConfig;
    for (int l = 0; l < config.iNoLines; ++l) {
        AREAL_LINE& line = config.Lines[l];
        // A reference equal to index moves up too, because the node that held that row now sits
        // one higher.
        line.pt1 += line.pt1 >= index ? 1 : 0;
        line.pt2 += line.pt2 >= index ? 1 : 0;
    }
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[r];
        for (int k = 0; k < region.iNumNodes; ++k)
            region.Nodes[k] += region.Nodes[k] >= index ? 1 : 0;
    }
}

void CRegionEditing::RemoveNodeRow(int index, bool bInternal)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // References to later nodes are not renumbered here; the caller deals with them. Each moved
    // row takes its new one-based id.
    for (int i = index; i + 1 < geometry.iNumNodes; ++i) {
        geometry.Area[i] = geometry.Area[i + 1];
        geometry.Area[i].id = i + 1;
    }
    if (bInternal)
        --geometry.iNumInternalNodes;
    --geometry.iNumNodes;
    // The row freed at the old end is wiped so that no stale node remains past iNumNodes.
    ClearVacatedNodeRows();
}

void CRegionEditing::ClearVacatedNodeRows()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // The max with 0 keeps a negative count from indexing below the table. Rows already blank
    // (type 0, id -1) are skipped.
    for (int i = std::max(geometry.iNumNodes, 0); i < vn::kMaxNodes; ++i) {
        if (geometry.Area[i].iType == 0 && geometry.Area[i].id == -1)
            continue;
        geometry.Area[i] = NODE{};
        geometry.Area[i].id = -1;
    }
}

int CRegionEditing::AppendLine(int pt1, int pt2, bool flow)
{
    AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    // The caller must have made room, for example with bRoomForLines. The new line's runtime
    // control-point count is zeroed with it, keeping both tables aligned by line index.
    const int index = config.iNoLines;
    AREAL_LINE line;
    line.pt1 = pt1;
    line.pt2 = pt2;
    line.Flags[0] = flow;
    config.Lines[index] = line;
    RTData->iNumControlPoints[index] = 0;
    ++config.iNoLines;
    return index;
}

void CRegionEditing::RemoveLineRow(int iLine)
{
    AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    std::vector<int32_t>& counts = RTData->iNumControlPoints;
    // Lines and their runtime control-point counts shift together so that index l keeps naming the
    // same line in both. The freed last row is reset.
    for (int l = iLine; l + 1 < config.iNoLines; ++l) {
        config.Lines[l] = config.Lines[l + 1];
        counts[l] = counts[l + 1];
    }
    --config.iNoLines;
    config.Lines[config.iNoLines] = AREAL_LINE{};
    counts[config.iNoLines] = 0;
}

int CRegionEditing::Slot(int iRegion) const
{
    // Example: with one radial region, areal region 0 uses column 0; with two, it uses column 1.
    return iRegion + VNData->ResGeometry.iNumRadialRegions - 1;
}

void CRegionEditing::CopyMaterialColumn(int from, int to)
{
    // The whole material moves, its principal direction and activity
    // included, without passing through the user's material clipboard.
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    // Any index outside the allocated regional table makes the copy do nothing, silently.
    if (!regional.IsAllocated() || from < 0 || to < 0 || from >= regional.Regions() ||
        to >= regional.Regions())
        return;
    // Every sub-layer's entry is copied, not only the layers in use.
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
        regional(layer, to) = regional(layer, from);
}

std::vector<int> CRegionEditing::RegionNodeList(int iRegion) const
{
    const RESERVOIR_REGION& region = VNData->ReservoirAreal.Regions[iRegion];
    const int nodes = VNData->ResGeometry.iNumNodes;
    std::vector<int> list;
    list.reserve(static_cast<std::size_t>(region.iNumNodes));
    // Entries at or above iNumNodes are control-point vertices, numbered after the nodes, and are
    // left out. The order of the rest is kept.
    for (int k = 0; k < region.iNumNodes; ++k)
        if (region.Nodes[k] < nodes)
            list.push_back(region.Nodes[k]);
    return list;
}

bool CRegionEditing::bAnyLineHasControlPoints() const
{
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    // This reads each line's own count, not the runtime working copy that CommitControlPointCounts
    // takes from.
    for (int l = 0; l < config.iNoLines; ++l)
        if (config.Lines[l].iNumControlPoints > 0)
            return true;
    return false;
}

bool CRegionEditing::bStraightRun(const std::vector<int>& nodes) const
{
    // Every node on the line through the first node and the node farthest
    // from it.
    if (nodes.size() < 3)
        return true;
    const WPoint first = At(nodes[0]);
    int farthest = nodes[1];
    // The start value of -1 lets the first node (distance 0) be taken. The test line then runs
    // from the first node to the farthest one, as long as the nodes allow.
    double distance = -1.0;
    for (int n : nodes) {
        const double d = std::hypot(At(n).x - first.x, At(n).y - first.y);
        if (d > distance) {
            distance = d;
            farthest = n;
        }
    }
    return std::all_of(nodes.begin(), nodes.end(), [&](int n) {
        return objHitTests.bCheckForStraightLine(nodes[0], farthest, n);
    });
}

bool CRegionEditing::bPolygonIsSound(const std::vector<WPoint>& polygon) const
{
    if (polygon.size() < 3)
        return false;
    const int outlineNodes = VNData->OutlineNodesInUse();
    std::vector<WPoint> outline;
    outline.reserve(static_cast<std::size_t>(outlineNodes));
    for (int i = 0; i < outlineNodes; ++i)
        outline.push_back(At(i));
    // A polygon is sound only with non-zero area and the same turning sense as the outline. A
    // region listed clockwise inside a counter-clockwise outline has the opposite sign and fails,
    // and so does a flat, degenerate one.
    const double area = vn::planar::TwiceSignedArea(polygon);
    const double outlineArea = vn::planar::TwiceSignedArea(outline);
    return area != 0.0 && (area > 0.0) == (outlineArea > 0.0);
}

bool CRegionEditing::bRegionIsSound(const std::vector<int>& nodes) const
{
    // Fewer than three nodes, or nodes all on one line, can never form a region.
    if (nodes.size() < 3 || bStraightRun(nodes))
        return false;
    std::vector<WPoint> polygon;
    polygon.reserve(nodes.size());
    for (int n : nodes)
        polygon.push_back(At(n));
    return bPolygonIsSound(polygon);
}

bool CRegionEditing::bSegmentIsClear(int u, int w, int iLeaving) const
{
    const WPoint U = At(u);
    const WPoint W = At(w);
    // Every region's edges are tested, so an edge shared by two regions is seen twice; the answer
    // is the same either way.
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        const std::vector<int> nodes = RegionNodeList(r);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const int a = nodes[k];
            // The modulo closes the list: the last node joins back to the first.
            const int b = nodes[(k + 1) % nodes.size()];
            if (a == iLeaving || b == iLeaving)
                continue;
            const bool aEnd = a == u || a == w;
            const bool bEnd = b == u || b == w;
            if (aEnd && bEnd)
                return false; // u and w are joined already
            // Touching u-w at one of its ends is allowed. Only an edge that leaves that end in the
            // same direction as u-w, lying along it, overlaps: collinear with a positive dot
            // product.
            if (aEnd || bEnd) {
                // An edge from an end of u-w overlaps it when it leaves that
                // end along u-w.
                const int shared = aEnd ? a : b;
                const WPoint S = At(shared);
                const WPoint O = At(aEnd ? b : a);
                const WPoint F = shared == u ? W : U;
                const bool along = vn::planar::Turn(S, F, O) == 0 &&
                                   (F.x - S.x) * (O.x - S.x) + (F.y - S.y) * (O.y - S.y) > 0.0;
                if (along)
                    return false;
                continue;
            }
            // An edge that touches neither end must not meet u-w anywhere.
            if (vn::planar::SegmentsMeet(U, W, At(a), At(b)))
                return false;
        }
    }
    return true;
}
