/*
 * Derives loop bounds from the model's counts by clamping each one to the room of its table, and
 * finds the sub-layer with the largest damage radius.
 */
#include "model/records/VNResData.h"

#include <algorithm>

int VNResData::NodesInUse() const
{
    return std::clamp(ResGeometry.iNumNodes, 0, vn::kMaxNodes);
}

int VNResData::OutlineNodesInUse() const
{
    // Rows beyond the node count are not part of the model, whatever type
    // they still carry.
    return static_cast<int>(std::count_if(ResGeometry.Area.begin(),
                                          ResGeometry.Area.begin() + NodesInUse(),
                                          [](const NODE& node) { return node.iType == 2; }));
}

int VNResData::RegionsInUse() const
{
    // Clamped to the vector's length, so an unallocated region list gives 0 whatever iNumRegions
    // says.
    return std::clamp(ReservoirAreal.iNumRegions, 0,
                      static_cast<int>(ReservoirAreal.Regions.size()));
}

int VNResData::SubLayersInUse() const
{
    return std::clamp(ResGeometry.iNumSubLayers, 1, vn::kMaxSubLayers);
}

int VNResData::MaterialColumnsInUse() const
{
    // For example, 2 radial and 3 areal regions give 4 columns. max(1, …) keeps the upper bound at
    // least 1 while the table is dropped, which std::clamp needs.
    const int columns = ResGeometry.iNumRadialRegions + ReservoirAreal.iNumRegions - 1;
    return std::clamp(columns, 1, std::max(1, MaterialProperties.Regional.Regions()));
}

double VNResData::GetMaxDamageRadius(int& iSubLayer) const
{
    const int layers = std::clamp(ResGeometry.iNumSubLayers, 0, vn::kMaxSubLayers);
    double largest = 0.0;
    iSubLayer = -1;
    for (int k = 0; k < layers; ++k) {
        const double radius = MaterialProperties.Well[k].dDamageRadius;
        // Strict > keeps the first sub-layer on ties and skips zero or negative radii.
        if (radius > largest) {
            largest = radius;
            iSubLayer = k;
        }
    }
    return largest;
}
