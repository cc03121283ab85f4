// The sub-layer that holds a horizontal well's axis.
#include "model/engine/C2DCalculation.h"

#include <algorithm>
#include <limits>

namespace {
// Height of plane k at (x, y) in the upward frame; not a number for a plane
// that is vertical or unset (c = 0), which then contains nothing.
double PlaneHeight(const VNResData& model, int k, double x, double y)
{
    const PLANE& plane = model.IFPlanes[static_cast<std::size_t>(k)];
    if (plane.c == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return (plane.d - plane.a * x - plane.b * y) / plane.c;
}
} // namespace

int C2DCalculation::GetHorizontalWellAxisLayer() const
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const int layers = std::clamp(VNData->ResGeometry.iNumSubLayers, 0, vn::kMaxSubLayers);
    const double x = well.dXPosition;
    const double y = well.dYPosition;
    const double z = -well.dZPosition;
    if (z >= PlaneHeight(*VNData, 0, x, y))
        return -1;
    if (z <= PlaneHeight(*VNData, layers, x, y))
        return layers + 1;
    for (int k = 0; k < layers; ++k)
        if (z < PlaneHeight(*VNData, k, x, y) && z > PlaneHeight(*VNData, k + 1, x, y))
            return k;
    return -1;
}
