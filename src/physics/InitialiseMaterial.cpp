/*
 * Sets up the material tables by sizing the regional table for the maximum region count and
 * filling every sub-layer and region with defaults. Rock and fluid values come from the host
 * reservoir record when asked for. bAllocateMaterialPropertiesDataArrays resets the whole material
 * record before allocating, so InitialiseMaterial only runs it when the model holds no data yet or
 * the table is gone. Each sub-layer's wellbore skins are then set, and the current region and
 * sub-layer go back to the first.
 */
#include "physics/CMaterials.h"

#include <new>

bool CMaterials::bAllocateMaterialPropertiesDataArrays()
{
    // An allocation failure is turned into a false return, not an exception; iCurrentMaxRegions
    // has already been set to the maximum by then.
    try {
        RTData->iCurrentMaxRegions = vn::kMaxRegions;
        // Assigning a default record discards every earlier regional and wellbore value before the
        // table is sized again.
        VNData->MaterialProperties = MATERIAL_PROPERTIES{};
        VNData->MaterialProperties.Regional.Allocate(RTData->iCurrentMaxRegions);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CMaterials::InitialiseMaterial(bool useHostValues)
{
    RTData->iCurrentMaxRegions = vn::kMaxRegions;
    MATERIAL_PROPERTIES& materials = VNData->MaterialProperties;
    // A model read or accepted keeps its materials, unless the host dropped
    // the table in the meantime: then it must come back, or nothing could
    // read the materials any more.
    if (RTData->bVoronelDataInit && materials.Regional.IsAllocated())
        return;
    // If allocation fails, nothing below runs and the materials stay unfilled.
    if (!bAllocateMaterialPropertiesDataArrays())
        return;

    // host is null unless host values were asked for, but the fluid type is still taken from the
    // host record whenever that record exists.
    const RESERVOIR_COPY1* host = useHostValues ? WelltideReservoirData : nullptr;
    if (WelltideReservoirData != nullptr)
        RTData->iFluidType = WelltideReservoirData->iFluidType;

    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer) {
        for (int region = 0; region < materials.Regional.Regions(); ++region) {
            REGIONAL_MATERIAL_PROPS& props = materials.Regional(layer, region);
            if (host != nullptr) {
                props.dFVF = host->fFVF;
                props.dCompressibility = host->fSystemCompress;
                props.dViscosity = host->fViscosity;
                props.dPressure = host->fLayerPressure;
                props.dTemperature = host->fLayerTemperature;
                props.dXPerm = host->fRadialPerm;
                props.dYPerm = host->fRadialPerm;
                // A zero vertical permeability falls back to the radial one: fAbsPerm 0 with
                // fRadialPerm 50 gives dZPerm 50, and X and Y are always the radial value.
                props.dZPerm = host->fAbsPerm != 0.0 ? host->fAbsPerm : host->fRadialPerm;
                props.dPorosity = host->fAvPorosity;
            }
            // Without host values, only the direction and the active flag are set here; the other
            // fields keep what the fresh record gave them.
            props.dXPrincipalDir = 90.0;
            props.bActive = true;
        }
    }

    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer) {
        WELLBORE_MATERIAL_PROPS& well = materials.Well[layer];
        well.dMechSkin = host != nullptr ? host->fDarcySkin : 0.0;
        well.dRateSkin = host != nullptr ? host->fNonDarcySkin : 0.0;
        well.dDamageRadius = 0.0;
        well.dDamagePerm = 0.0;
        // Only a positive mechanical skin gets a damage radius of 2.0, and CalculateKD is run with
        // it for this sub-layer; zero or negative skin leaves radius and permeability at 0.
        if (well.dMechSkin > 0.0) {
            well.dDamageRadius = 2.0;
            CalculateKD(2.0, layer);
        }
        objLayers.bVerticalMeshRefinement[layer] = false;
    }

    // The clipboard and check functions read this selection, so it is reset to the first cell.
    RTData->iCurrentRegion = 0;
    RTData->iCurrentSubLayer = 0;
}
