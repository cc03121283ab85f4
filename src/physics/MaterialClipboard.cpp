/*
 * Copies rock and fluid properties between material cells through two buffers: PasteBuf holds one
 * cell's regional values and Paste2Buf the wellbore record of its sub-layer.
 * CutPasteRegionalMaterials acts on the cell named by RTData's current sub-layer and region. The
 * bulk paste functions therefore move that selection cell by cell and restore it afterwards. The
 * remaining functions copy between columns of one sub-layer, or set the active flag along a
 * sub-layer or a column.
 */
#include "physics/CMaterials.h"

#include <algorithm>
#include <cmath>

void CMaterials::CutPasteRegionalMaterials(int mode)
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int layer = RTData->iCurrentSubLayer;
    const int column = RTData->iCurrentRegion;
    // A missing table or a selection outside the table makes the call do nothing, including during
    // the bulk pastes.
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers || column < 0 ||
        column >= regional.Regions())
        return;
    WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
    // Mode 1 copies into the buffers and mode 2 pastes from them; any other mode does nothing.
    // Pasting also overwrites the whole wellbore record of the sub-layer.
    if (mode == 1) {
        CopyRockAndFluid(regional(layer, column), PasteBuf);
        Paste2Buf = well;
    } else if (mode == 2) {
        CopyRockAndFluid(PasteBuf, regional(layer, column));
        well = Paste2Buf;
    }
}

void CMaterials::CopyRegionMaterials(int layer, int from, int to)
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers || from < 0 || to < 0 ||
        from >= regional.Regions() || to >= regional.Regions())
        return;
    CopyRockAndFluid(regional(layer, from), regional(layer, to));
    // The active flag is carried over separately from the rock and fluid copy.
    regional(layer, to).bActive = regional(layer, from).bActive;
}

void CMaterials::PasteToAllRegionsInLayer()
{
    // Walks the current region across the columns in use of the current sub-layer. The sub-layer's
    // wellbore record is rewritten from the same buffer for each column.
    const int keepRegion = RTData->iCurrentRegion;
    for (int c = 0; c < VNData->MaterialColumnsInUse(); ++c) {
        RTData->iCurrentRegion = c;
        CutPasteRegionalMaterials(2);
    }
    RTData->iCurrentRegion = keepRegion;
}

void CMaterials::PasteToAllLayersInRegion()
{
    // Walks the current sub-layer through every sub-layer in use at the current region, then
    // restores it.
    const int keepLayer = RTData->iCurrentSubLayer;
    for (int k = 0; k < VNData->SubLayersInUse(); ++k) {
        RTData->iCurrentSubLayer = k;
        CutPasteRegionalMaterials(2);
    }
    RTData->iCurrentSubLayer = keepLayer;
}

void CMaterials::PasteToEntireReservoir()
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int keepLayer = RTData->iCurrentSubLayer;
    const int keepRegion = RTData->iCurrentRegion;
    if (!regional.IsAllocated() || keepLayer < 0 || keepLayer >= vn::kMaxSubLayers ||
        keepRegion < 0 || keepRegion >= regional.Regions())
        return;
    // The selected cell's direction is read before any paste, then written to every cell, so the
    // whole reservoir takes that direction along with the pasted values.
    const double direction = regional(keepLayer, keepRegion).dXPrincipalDir;
    for (int k = 0; k < VNData->SubLayersInUse(); ++k) {
        for (int c = 0; c < VNData->MaterialColumnsInUse(); ++c) {
            RTData->iCurrentSubLayer = k;
            RTData->iCurrentRegion = c;
            CutPasteRegionalMaterials(2);
            regional(k, c).dXPrincipalDir = direction;
        }
    }
    RTData->iCurrentSubLayer = keepLayer;
    RTData->iCurrentRegion = keepRegion;
}

void CMaterials::ApplyActiveStateToLayer(bool active)
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int layer = RTData->iCurrentSubLayer;
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers)
        return;
    // Sets the flag in every column in use of the current sub-layer.
    for (int c = 0; c < VNData->MaterialColumnsInUse(); ++c)
        regional(layer, c).bActive = active;
}

void CMaterials::ApplyActiveStateToSubLayers(bool active)
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int column = RTData->iCurrentRegion;
    if (!regional.IsAllocated() || column < 0 || column >= regional.Regions())
        return;
    // Sets the flag for the current region in every sub-layer in use.
    for (int k = 0; k < VNData->SubLayersInUse(); ++k)
        regional(k, column).bActive = active;
}
