/*
 * Builds equivalent single-layer parameter sets from the multi-layer model and copies one of them
 * into the host's reservoir record. SetupComplexParameters fills ComplexParameters[set] from three
 * sources: the material at the reference layer and region, the stack thickness at the well, and
 * the open length of the perforations. From these it derives a rate skin scaled by open length and
 * thickness. SetupComplex copies a set into WelltideReservoirData, so the set should be filled
 * before it is copied.
 */
#include "physics/CMaterials.h"

#include <algorithm>
#include <cmath>

namespace {
double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

void CMaterials::SetupComplexParameters(int set)
{
    if (set < 0 || set >= vn::kComplexParameterSets)
        return;
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated())
        return;
    // Until a simulator input file has been written the reference layer and
    // region are not set: take them from the well.
    const int layer =
        (RTData->iProductionLayer >= 1 ? RTData->iProductionLayer : objWell.GetReferenceLayer()) -
        1;
    const int region = (RTData->iProductionRegion >= 1 ? RTData->iProductionRegion
                                                       : objWell.GetReferenceRegion()) -
                       1;
    // Both indices are clamped into the table, so a reference outside it reads the nearest edge
    // entry.
    const REGIONAL_MATERIAL_PROPS& m = regional(std::clamp(layer, 0, vn::kMaxSubLayers - 1),
                                                std::clamp(region, 0, regional.Regions() - 1));
    const WELL_CONFIG& well = VNData->WellConfig;

    COMPLEX_PARAMETERS& p = VNData->ComplexParameters[set];
    // Every material value passes through FiniteOrZero, so an infinite or NaN value reaches the
    // set as 0.
    p.iFluidType = RTData->iFluidType;
    p.fRadialPerm = FiniteOrZero(m.dXPerm);
    p.fAvPorosity = FiniteOrZero(m.dPorosity);
    p.fLayerPressure = FiniteOrZero(m.dPressure);
    p.fLayerTemperature = FiniteOrZero(m.dTemperature);
    p.fFVF = FiniteOrZero(m.dFVF);
    p.fViscosity = FiniteOrZero(m.dViscosity);
    p.fSystemCompress = FiniteOrZero(m.dCompressibility);

    // The stack thickness at the well as a length: the base plane lies below
    // the top one, so their difference is negative.
    const double h = FiniteOrZero(objLayers.DetermineThicknessAtWellbore());
    p.fLayerThickness = h;
    p.fWellboreRadius = FiniteOrZero(well.dWellBoreRadius);

    double openLength = 0.0;
    // The perforation count is clamped to 0..kMaxPerforations, and openLength sums dEnd - dStart;
    // intervals 10–30 and 50–60 give 30.
    const int intervals = std::clamp(well.iNumPerforations, 0, vn::kMaxPerforations);
    for (int i = 0; i < intervals; ++i)
        openLength += well.perforations[i].dEnd - well.perforations[i].dStart;
    // The rate skin always comes from the first sub-layer's wellbore record.
    const double rateSkin = VNData->MaterialProperties.Well[0].dRateSkin;
    // Without an open length or a thickness there is no equivalent rate skin.
    p.fNonDarcySkin = 0.0;
    if (openLength == 0.0 || h == 0.0)
        return;
    // For a vertical or deviated well: rateSkin / (L/h)². L = 30, h = 10 and rateSkin = 9 give 1.
    if (well.iOrientation != 1) {
        p.fNonDarcySkin = FiniteOrZero(rateSkin / ((openLength * openLength) / (h * h)));
        return;
    }
    // For a horizontal well: rateSkin / ((L/h)·(kbar/kx)) at the well's sub-layer and column. L =
    // 20, h = 10 and kbar/kx = 0.5 leave the rate skin unchanged.
    const int wellLayer = std::clamp(objWell.GetWellSubLayer(), 0, vn::kMaxSubLayers - 1);
    const int column = std::clamp(RTData->iWellRegion, 0, regional.Regions() - 1);
    const double kbar = CalculateKBar(wellLayer, column);
    const double kx = regional(wellLayer, column).dXPerm;
    // A zero kbar or kx leaves the skin at the 0 set above.
    if (kbar == 0.0 || kx == 0.0)
        return;
    p.fNonDarcySkin = FiniteOrZero(rateSkin / ((openLength / h) * (kbar / kx)));
}

// Writes the set as a single-layer, single-well model with orientation 0, model type 1, boundary
// type 0 and no Darcy skin; does nothing without a host record or with an out-of-range set.
void CMaterials::SetupComplex(int set)
{
    RESERVOIR_COPY1* host = WelltideReservoirData;
    if (host == nullptr || set < 0 || set >= vn::kComplexParameterSets)
        return;
    const COMPLEX_PARAMETERS& p = VNData->ComplexParameters[set];
    host->iFluidType = p.iFluidType;
    host->fRadialPerm = p.fRadialPerm;
    host->fAvPorosity = p.fAvPorosity;
    host->fLayerPressure = p.fLayerPressure;
    host->fLayerTemperature = p.fLayerTemperature;
    host->fLayerThickness = p.fLayerThickness;
    host->fWellboreRadius = p.fWellboreRadius;
    host->fFVF = p.fFVF;
    host->fViscosity = p.fViscosity;
    host->fSystemCompress = p.fSystemCompress;
    host->fNonDarcySkin = p.fNonDarcySkin;
    host->iNoOfLayers = 1;
    host->iNoOfWells = 1;
    host->iWellOrientation = 0;
    host->iModelType = 1;
    host->bLayerActive = 1;
    host->fDarcySkin = 0.0;
    host->iBoundaryType = 0;
}
