// Which palette colour each region shows: by its index, or by its material
// so that regions of equal rock and fluid share a colour.
#include "view2d/core/CViewWindow.h"

#include <algorithm>

namespace {
constexpr int kCyclingColours = 50;
constexpr int kInactiveColour = 50;

// Material regions in use (the radial composite zone, when there is one, is
// material region 0), bounded by the region records that exist.
int MaterialRegionsInUse(const VNResData& model)
{
    const int count = model.ReservoirAreal.iNumRegions + model.ResGeometry.iNumRadialRegions - 1;
    return std::clamp(count, 0, static_cast<int>(model.ReservoirAreal.Regions.size()));
}
} // namespace

void CViewWindow::AssignColoursToRegionsByIndex()
{
    auto& regions = VNData->ReservoirAreal.Regions;
    const int count = MaterialRegionsInUse(*VNData);
    for (int q = 0; q < count; ++q)
        regions[q].iColourIndex.fill(q % kCyclingColours);
}

void CViewWindow::AssignColoursToRegionsByMaterial()
{
    auto& regions = VNData->ReservoirAreal.Regions;
    const RegionalMaterialTable& materials = VNData->MaterialProperties.Regional;
    const int count = MaterialRegionsInUse(*VNData);
    // A region without a material column counts as active and like no other.
    const auto hasMaterial = [&](int q) {
        return materials.IsAllocated() && q < materials.Regions();
    };

    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer) {
        const auto colourOf = [&](int q, int colour) {
            const bool inactive = hasMaterial(q) && !materials(layer, q).bActive;
            return inactive ? kInactiveColour : colour;
        };
        for (int q = 0; q < count; ++q)
            regions[q].iColourIndex[layer] = -1;
        int colour = -1;
        for (int q = 0; q < count; ++q) {
            if (regions[q].iColourIndex[layer] != -1)
                continue;
            colour = (colour + 1) % kCyclingColours;
            regions[q].iColourIndex[layer] = colourOf(q, colour);
            if (!hasMaterial(q))
                continue;
            for (int other = q + 1; other < count; ++other) {
                if (regions[other].iColourIndex[layer] != -1 || !hasMaterial(other))
                    continue;
                if (bCompareMaterialProps(materials(layer, q), materials(layer, other)))
                    regions[other].iColourIndex[layer] = colourOf(other, colour);
            }
        }
    }
}

void CViewWindow::AssignRegionColours()
{
    if (RTData->bShowColoursByMaterial)
        AssignColoursToRegionsByMaterial();
    else
        AssignColoursToRegionsByIndex();
}
