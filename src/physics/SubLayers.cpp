/*
 * Inserts and removes sub-layers by shifting every node's thicknesses, the material records, the
 * vertical refinement flags and the region widths together, so each stays with its sub-layer.
 * CopyAllPropertiesToLayer copies a sub-layer's regional and wellbore materials directly.
 * ApplyMaterialsToNewLayer gives the last sub-layer the rock and fluid values of the current one.
 * Both copy the radial region count plus the areal region count minus one columns, capped at the
 * table's size.
 */
#include "physics/CLayers.h"

#include <algorithm>

bool CLayers::InsertLayer(int layer)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int count = geometry.iNumSubLayers;
    // With all sub-layers in use there is no room for another one.
    if (layer < 0 || layer > count - 1 || count >= vn::kMaxSubLayers)
        return false;
    // For example, inserting at 1 with 3 sub-layers moves thickness 2 to 3 and 1 to 2, then sets
    // slot 1 to 0.
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        auto& thickness = geometry.Area[i].thickness;
        for (int k = count; k > layer; --k)
            thickness[k] = thickness[k - 1];
        thickness[layer] = 0.0;
    }
    // The count is raised first because CopyAllPropertiesToLayer refuses a target at or beyond
    // iNumSubLayers, and the first copy writes to index count.
    geometry.iNumSubLayers = count + 1;
    // Everything that belongs to a sub-layer moves down with it; the new
    // sub-layer starts with the properties of the one it was inserted above.
    for (int k = count; k > layer; --k) {
        CopyAllPropertiesToLayer(k - 1, k);
        bVerticalMeshRefinement[k] = bVerticalMeshRefinement[k - 1];
        geometry.dRegionWidths[k] = geometry.dRegionWidths[k - 1];
    }
    return true;
}

bool CLayers::RemoveLayer(int layer)
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int count = geometry.iNumSubLayers;
    // At least one sub-layer must remain after removal.
    if (layer < 0 || layer > count - 1 || count <= 1 || count > vn::kMaxSubLayers)
        return false;
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        auto& thickness = geometry.Area[i].thickness;
        for (int k = layer; k < count - 1; ++k)
            thickness[k] = thickness[k + 1];
        thickness[count - 1] = 0.0; // the vacated sub-layer
    }
    // These copies run while iNumSubLayers is still the old count, so index count − 1 is still
    // accepted as a source.
    for (int k = layer; k < count - 1; ++k) {
        CopyAllPropertiesToLayer(k + 1, k);
        bVerticalMeshRefinement[k] = bVerticalMeshRefinement[k + 1];
        geometry.dRegionWidths[k] = geometry.dRegionWidths[k + 1];
    }
    // The vacated last slot is cleared here, but its material records keep the values they held.
    bVerticalMeshRefinement[count - 1] = false;
    geometry.dRegionWidths[count - 1] = 0.0;
    geometry.iNumSubLayers = count - 1;
    return true;
}

void CLayers::CopyAllPropertiesToLayer(int from, int to)
{
    const int count = VNData->ResGeometry.iNumSubLayers;
    MATERIAL_PROPERTIES& materials = VNData->MaterialProperties;
    if (from < 0 || from >= count || to < 0 || to >= count || !materials.Regional.IsAllocated())
        return;
    // Copied directly, not through the material clipboard, so that whatever
    // the user copied stays there.
    const int columns =
        std::min(VNData->ResGeometry.iNumRadialRegions + VNData->ReservoirAreal.iNumRegions - 1,
                 materials.Regional.Regions());
    for (int r = 0; r < columns; ++r)
        materials.Regional(to, r) = materials.Regional(from, r);
    // The wellbore record is copied whole along with the columns.
    materials.Well[to] = materials.Well[from];
}

void CLayers::ApplyMaterialsToNewLayer()
{
    const int last = VNData->ResGeometry.iNumSubLayers - 1;
    const int current = RTData->iCurrentSubLayer;
    MATERIAL_PROPERTIES& materials = VNData->MaterialProperties;
    // Does nothing without sub-layers, with a current sub-layer past the last, or without a table.
    if (last < 0 || last >= vn::kMaxSubLayers || current < 0 || current > last ||
        !materials.Regional.IsAllocated())
        return;
    const int columns =
        std::min(VNData->ResGeometry.iNumRadialRegions + VNData->ReservoirAreal.iNumRegions - 1,
                 materials.Regional.Regions());
    for (int r = 0; r < columns; ++r) {
        // Only the rock and fluid values and the direction are copied per column, followed by the
        // whole wellbore record.
        CopyRockAndFluid(materials.Regional(current, r), materials.Regional(last, r));
        materials.Regional(last, r).dXPrincipalDir = materials.Regional(current, r).dXPrincipalDir;
    }
    materials.Well[last] = materials.Well[current];
}
