// Resolving a region's vertex list into positions: node entries and the
// control-point vertices of internal lines that follow the node numbers.
#include "model/geometry/CReservoirGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounds a pixel coordinate into the 32-bit range.
int32_t PixelRound(double value)
{
    // Non-finite input gives 0; clamping alone would let NaN through to the cast.
    if (!std::isfinite(value))
        return 0;
    // Rounding comes before clamping, so 3.5 becomes 4 and 1e12 becomes 2147483647.
    const double clamped =
        std::clamp(std::round(value), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(clamped);
}

} // namespace

bool FindControlPointVertex(const AREAL_CONFIG& config, int nodes, int entry, int& line, int& point)
{
    if (entry < nodes)
        return false;
    // Clamping to the table size keeps a line count larger than Lines from reading past the table.
    const int lines = std::clamp(config.iNoLines, 0, static_cast<int>(config.Lines.size()));
    int k = entry - nodes;
    for (int l = 0; l < lines; ++l) {
        const int points = std::clamp(config.Lines[l].iNumControlPoints, 0, vn::kMaxControlPoints);
        if (k < points) {
            line = l;
            point = k;
            return true;
        }
        k -= points;
    }
    return false;
}

// Fills Reservoir with the positions of region iRegion's vertex list. It returns false for a
// region out of range, or for an entry that is neither a node in use nor a control point whose
// line has both ends in use; iNumNodes then stays 0.
bool CReservoirGeometry::MakeAReservoirRegion(REGION_VERTICES& Reservoir, int iRegion) const
{
    Reservoir.iNumNodes = 0;
    // Area grows to 1010 entries so that every list position has a slot; a larger vector is left
    // as it is.
    if (Reservoir.Area.size() < static_cast<size_t>(vn::kMaxRegionNodes))
        Reservoir.Area.resize(vn::kMaxRegionNodes);
    const RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    const int regions = VNData->RegionsInUse();
    if (iRegion < 0 || iRegion >= regions)
        return false;

    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    const int nodes = VNData->NodesInUse();
    const RESERVOIR_REGION& region = areal.Regions[iRegion];
    // The list length is clamped to 0..1010, the room of Area.
    const int count = std::clamp(region.iNumNodes, 0, vn::kMaxRegionNodes);

    for (int position = 0; position < count; ++position) {
        const int entry = region.Nodes[position];
        NODE& vertex = Reservoir.Area[position];
        // A node entry copies the node's record whole, pixel position included.
        if (entry >= 0 && entry < nodes) {
            vertex = geometry.Area[entry];
            continue;
        }
        int l = 0;
        int k = 0;
        if (!FindControlPointVertex(config, nodes, entry, l, k))
            return false;
        const AREAL_LINE& line = config.Lines[l];
        // Both end nodes must be in use, because their pixels are read below.
        if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
            return false;
        const DPOINT& point = line.ControlPoints[k];
        // The view maps world to pixels by scale and origin, so the control
        // point's pixel lies at its fraction between the end nodes' pixels.
        const IPOINT s1 = geometry.Area[line.pt1].ptScreen;
        const IPOINT s2 = geometry.Area[line.pt2].ptScreen;
        vertex = NODE{};
        // The vertex is marked as an internal node, and its id follows the index + 1 convention
        // with the entry number.
        vertex.iType = 1;
        vertex.id = entry + 1;
        vertex.x = point.x;
        vertex.y = point.y;
        // point.z holds the fraction along the line, for example s1.x = 100, s2.x = 200 and z =
        // 0.25 give 125.
        vertex.ptScreen = IPOINT{PixelRound(s1.x + point.z * (static_cast<double>(s2.x) - s1.x)),
                                 PixelRound(s1.y + point.z * (static_cast<double>(s2.y) - s1.y))};
    }
    // The count is set only here, after every entry has resolved.
    Reservoir.iNumNodes = count;
    return true;
}
