/*
 * Returns the sub-layer k whose planes k and k+1 strictly enclose the well's negated depth, and 0
 * when no sub-layer does.
 */
#include "model/engine/C2DCalculation.h"

#include <algorithm>

int C2DCalculation::GetWellSubLayer()
{
    const WELL_CONFIG& well = VNData->WellConfig;
    const double z = -well.dZPosition;
    const int layers = std::clamp(VNData->ResGeometry.iNumSubLayers, 1, vn::kMaxSubLayers);
    for (int k = 0; k < layers; ++k)
        if (z < PlaneZ(k, well.dXPosition, well.dYPosition) &&
            z > PlaneZ(k + 1, well.dXPosition, well.dYPosition))
            return k;
    return 0;
}
