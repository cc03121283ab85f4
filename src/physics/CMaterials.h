#pragma once

#include "model/ModelRefs.h"
#include "model/records/CheckNode.h"
#include "physics/CLayers.h"
#include "physics/CWell.h"

// Rock and fluid properties per sub-layer and region and near-well
// properties per sub-layer: their tables, the material clipboard and bulk
// commands, the damage-zone and equivalent-parameter calculations, the
// exchange with the host's fluid tools and the material check.
class CMaterials : public CModelAccess {
  public:
    CMaterials(ModelRefs& refs, CLayers& objLayers, CWell& objWell);

    bool bAllocateMaterialPropertiesDataArrays();
    void InitialiseMaterial(bool useHostValues);
    // Clipboard: 1 copies the material at the current sub-layer and column,
    // 2 pastes it there.
    void CutPasteRegionalMaterials(int mode);
    void CopyRegionMaterials(int layer, int from, int to);
    // Damage zone of a sub-layer: permeability from skin and radius, skin
    // from radius and permeability, radius from skin.
    void CalculateKD(double damageRadius, int subLayer);
    void CalculateSkin(double damageRadius, double damagePerm, int subLayer);
    void CalculateRD(int subLayer);
    // Principal permeability axes in the plane of a sub-layer.
    void CalculateXYPrincipalVect(int subLayer, DPOINT& xAxis, DPOINT& yAxis);
    // Effective horizontal-well permeability of a sub-layer and column.
    double CalculateKBar(int subLayer, int column);
    // Equivalent single-layer parameters: fill set n from the model, copy
    // set n into the host record.
    void SetupComplexParameters(int set);
    void SetupComplex(int set);
    // Exchange with the host's layer records: porosity, pressure and
    // temperature of the current material out, PVT values back in.
    bool SetupPVTData();
    bool GetPVTData(int fluidType);
    // The material tab's host tools after the panel was read: the PVT
    // calculator (true when values came back into the current material), the
    // pseudo-pressure tool (true when it ran; otherwise the layer's values are
    // taken back) and the relative-permeability tool.
    bool RunPVTCalculator();
    bool RunPseudoPressures();
    void RunRelativePermeabilities();
    // The material panel's bulk commands: paste the clipboard into every
    // column of the current sub-layer, into every sub-layer of the current
    // column, or everywhere (with the current principal direction); give
    // every column of the sub-layer, or every sub-layer of the column, an
    // activity. The current sub-layer and column stay as they were.
    void PasteToAllRegionsInLayer();
    void PasteToAllLayersInRegion();
    void PasteToEntireReservoir();
    void ApplyActiveStateToLayer(bool active);
    void ApplyActiveStateToSubLayers(bool active);
    // The material branch of the model check; true when it passes.
    bool bCheckMaterialProperties(CheckNode& node);
    // Permeabilities of the well's column in a sub-layer and the effective
    // permeability the well sees there (0 for a degenerate layer or well).
    struct WellPermeability {
        double kx = 0.0;
        double ky = 0.0;
        double kz = 0.0;
        double k = 0.0;
    };
    WellPermeability EffectivePermeabilityAtWell(int layer);
    void SetDirectionalDamagePerms(int layer, const WellPermeability& perm, bool requireBoth);
    bool HasDistinctDamageRadius(double damageRadius) const;

    // Material clipboard
    REGIONAL_MATERIAL_PROPS PasteBuf;
    WELLBORE_MATERIAL_PROPS Paste2Buf;

    // The subsystems this one works with.
    CLayers& objLayers;
    CWell& objWell;
};
