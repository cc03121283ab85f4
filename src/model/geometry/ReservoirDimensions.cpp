// The extent of the model's nodes along each axis.
#include "model/geometry/CReservoirGeometry.h"

#include <algorithm>

namespace {
// max - min of one coordinate over the nodes in use; 0 without nodes.
template <typename Coordinate> double Extent(const VNResData& model, Coordinate coordinate)
{
    const VORONEL_GEOMETRY& geometry = model.ResGeometry;
    const int nodes = model.NodesInUse();
    if (nodes == 0)
        return 0.0;
    double low = coordinate(geometry.Area[0]);
    double high = low;
    for (int i = 1; i < nodes; ++i) {
        low = std::min(low, coordinate(geometry.Area[i]));
        high = std::max(high, coordinate(geometry.Area[i]));
    }
    return high - low;
}
} // namespace

double CReservoirGeometry::GetMaxReservoirXDimension() const
{
    return Extent(*VNData, [](const NODE& node) { return node.x; });
}

double CReservoirGeometry::GetMaxReservoirYDimension() const
{
    return Extent(*VNData, [](const NODE& node) { return node.y; });
}
