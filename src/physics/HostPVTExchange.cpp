/*
 * Moves the current material's values to and from the host's layer records around the host fluid
 * tools. SetupPVTData writes porosity, pressure and temperature of the material at the current
 * sub-layer and column into the host layer with the same index. GetPVTData reads FVF, viscosity,
 * compressibility and porosity back from the host's current layer into that material. Each Run
 * method writes first and then calls its tool through a CDataPrepInterface; whether values are
 * read back afterwards depends on the tool's result.
 */
#include "base/HostServices.h"
#include "physics/CMaterials.h"

namespace {
// The host layer at an index, or null when the host has no such layer.
LAYER* HostLayer(int index)
{
    CWtideGlobalData* global = vn::HostGlobalData();
    if (global == nullptr || global->lpLayers == nullptr || index < 0 ||
        index >= global->iNumLayers)
        return nullptr;
    return &global->lpLayers[index];
}
} // namespace

bool CMaterials::SetupPVTData()
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int layer = RTData->iCurrentSubLayer;
    const int column = RTData->iCurrentRegion;
    // The host layer index is the current sub-layer; if the host has no such layer, the call
    // returns false and changes nothing.
    LAYER* host = HostLayer(layer);
    if (host == nullptr || !regional.IsAllocated() || layer >= vn::kMaxSubLayers || column < 0 ||
        column >= regional.Regions())
        return false;
    const REGIONAL_MATERIAL_PROPS& m = regional(layer, column);
    host->RockProp.fAvPorosity = m.dPorosity;
    host->RockProp.fLayerPressure = m.dPressure;
    host->RockProp.fTestPressure = m.dPressure;
    host->RockProp.fLayerTemperature = m.dTemperature;
    host->RockProp.fTestTemperature = m.dTemperature;
    // For fluid type 1, gas saturation becomes 1 minus the host's water saturation: water 0.25
    // gives gas 0.75.
    if (RTData->iFluidType == 1)
        host->RockProp.fGasSaturation = 1.0 - host->RockProp.fWaterSaturation;
    return true;
}

bool CMaterials::GetPVTData(int fluidType)
{
    RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int layer = RTData->iCurrentSubLayer;
    const int column = RTData->iCurrentRegion;
    const CWtideGlobalData* global = vn::HostGlobalData();
    // Reads from the host's own current layer, not from the sub-layer index that SetupPVTData
    // writes to.
    const LAYER* host = global != nullptr ? HostLayer(global->iCurrentLayer) : nullptr;
    if (host == nullptr || !regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers ||
        column < 0 || column >= regional.Regions())
        return false;
    REGIONAL_MATERIAL_PROPS& m = regional(layer, column);
    // Fluid type 0 reads the oil PVT values; any other type reads the gas ones.
    if (fluidType == 0) {
        m.dFVF = host->OilPVT.fOilFVF;
        m.dViscosity = host->OilPVT.fOilViscosity;
        m.dCompressibility = host->OilPVT.fSystemCompress;
    } else {
        m.dFVF = host->GasPVT.fGasFVF;
        m.dViscosity = host->GasPVT.fGasViscosity;
        m.dCompressibility = host->GasPVT.fSystemCompress;
    }
    m.dPorosity = host->RockProp.fAvPorosity;
    return true;
}

bool CMaterials::RunPVTCalculator()
{
    CWtideGlobalData* global = vn::HostGlobalData();
    if (global == nullptr)
        return false;
    SetupPVTData();
    const CDataPrepInterface service;
    global->iFluidType = RTData->iFluidType;
    bool calculated = false;
    // Only fluid types 0 to 2 run the calculator; values are read back when it succeeds or when
    // the host's multiphase pseudo flag is set.
    if (RTData->iFluidType >= 0 && RTData->iFluidType <= 2)
        calculated = service.VoronelFluidProperties(global);
    if (global->bgMultiphasePseudo != 0 || calculated)
        return GetPVTData(RTData->iFluidType);
    return false;
}

bool CMaterials::RunPseudoPressures()
{
    CWtideGlobalData* global = vn::HostGlobalData();
    if (global == nullptr)
        return false;
    const CDataPrepInterface service;
    global->iFluidType = RTData->iFluidType;
    SetupPVTData();
    // Set to 1 before every pseudo-pressure run.
    global->bgTempMPPseudo = 1;
    const bool done = service.VoronelPseudoPressures(global);
    // On failure the layer's values are read back into the material; on success the material keeps
    // its own values.
    if (!done)
        GetPVTData(RTData->iFluidType);
    return done;
}

void CMaterials::RunRelativePermeabilities()
{
    CWtideGlobalData* global = vn::HostGlobalData();
    if (global == nullptr)
        return;
    SetupPVTData();
    // Nothing is read back after the relative-permeability tool runs.
    CDataPrepInterface().DoMphasePseudoRelPerms(global);
}
