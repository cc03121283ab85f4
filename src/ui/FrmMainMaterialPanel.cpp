// The material tab: the boxes of the current sub-layer and region to and from
// the model, the live recomputation of the damage zone, the spinners and the
// range colouring.
#include "ui/CFrmMain.h"

#include "engine/C2DCalculation.h"
#include "ui/UnitConversionWidgets.h"

#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "ui/PanelValues.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using vn::ui::ReadValue;
using vn::ui::ShowValue;
using vn::ui::TypedValue;

namespace {
// Fluid type 0 takes the oil title, and any other type (1 gas, 2 condensate) takes the gas title,
// so the FVF box is shown and range-checked for the chosen fluid.
int FvfTitle(int fluidType)
{
    return fluidType == 0 ? vn::kTitleOilFVF : vn::kTitleGasFVF;
}

// Same fluid choice as FvfTitle, for the viscosity.
int ViscosityTitle(int fluidType)
{
    return fluidType == 0 ? vn::kTitleOilViscosity : vn::kTitleGasViscosity;
}

bool OutOfRange(int title, double value)
{
    // The message the validator writes is dropped; only the verdict is used, to colour the boxes.
    std::string ignored;
    return !CUnitConversion::bValidateTitleValue(title, value, ignored);
}

// Sets a flag for the length of a scope.
class Flag {
  public:
    // Restores the old value rather than clearing it, so nested scopes leave an outer true in
    // place.
    explicit Flag(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~Flag() { m_flag = m_old; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

  private:
    // Refers to the guarded flag, which must outlive this object.
    bool& m_flag;
    bool m_old;
};
} // namespace

// The current sub-layer and column address a material that exists.
static bool CurrentCellExists(const VNResData& model, const CReservoirData& rt)
{
    // Both positions are 0-based: the sub-layer must lie in [0, kMaxSubLayers) and the region in
    // [0, Regions()). An unallocated table fails for any position.
    const RegionalMaterialTable& table = model.MaterialProperties.Regional;
    return table.IsAllocated() && rt.iCurrentSubLayer >= 0 &&
           rt.iCurrentSubLayer < vn::kMaxSubLayers && rt.iCurrentRegion >= 0 &&
           rt.iCurrentRegion < table.Regions();
}

// Fills the material tab from the model for the current cell, applies the damage-zone rule, then
// the enabling and range colours. It finally sets m_bMaterialDisplayed so that the next
// GetMaterialParameters reads the boxes back.
void CFrmMain::DisplayMaterialParameters()
{
    CReservoirData& rt = *RTData;
    C2DCalculation& engine = *objC2DCalculation;
    // Returns before m_bMaterialDisplayed is set, leaving it as it was.
    if (!CurrentCellExists(*VNData, rt)) {
        DisableMaterialParametersTextboxes();
        return;
    }
    EnableMaterialParametersTextboxes();
    const int layer = rt.iCurrentSubLayer;
    const REGIONAL_MATERIAL_PROPS& m =
        VNData->MaterialProperties.Regional(layer, rt.iCurrentRegion);
    // Wellbore values are kept per sub-layer and shared by every region of it. The reference is
    // non-const because the zero-skin branch below clears them.
    WELLBORE_MATERIAL_PROPS& wb = VNData->MaterialProperties.Well[static_cast<std::size_t>(layer)];
    const int fluid = rt.iFluidType;
    {
        // While m_bDisplaying is set, the text and check handlers return at once, so filling the
        // boxes neither writes back into the model nor recomputes the damage zone. The blockers
        // also keep the radio buttons and check boxes from signalling.
        const Flag displaying(m_bDisplaying);
        const QSignalBlocker b1(rdOil), b2(rdGas), b3(rdCondensate), b4(chkREGIONACTIVE),
            b5(chkVERTICALMESHREFINE), b6(checkBox3);
        (fluid == 1 ? rdGas : fluid == 2 ? rdCondensate : rdOil)->setChecked(true);
        ShowValue(FvfTitle(fluid), txtFVFEDIT, findChild<QLabel*>("lblFVFUnit"), m.dFVF);
        ShowValue(ViscosityTitle(fluid), txtVISCEDIT, findChild<QLabel*>("lblViscUnit"),
                  m.dViscosity);
        ShowValue(vn::kTitleCompressibility, txtCOMPEDIT, findChild<QLabel*>("lblCompUnit"),
                  m.dCompressibility);
        ShowValue(vn::kTitleTemperature, txtTEMPEDIT, findChild<QLabel*>("lblTempUnit"),
                  m.dTemperature);
        ShowValue(vn::kTitlePressure, txtPRESSEDIT, findChild<QLabel*>("lblPressUnit"),
                  m.dPressure);
        ShowValue(vn::kTitlePorosity, txtPOROSITYEDIT, findChild<QLabel*>("lblPorosityUnit"),
                  m.dPorosity);
        ShowValue(vn::kTitlePermeability, txtPERMXEDIT, findChild<QLabel*>("lblPermXUnit"),
                  m.dXPerm);
        ShowValue(vn::kTitlePermeability, txtPERMYEDIT, findChild<QLabel*>("lblPermYUnit"),
                  m.dYPerm);
        ShowValue(vn::kTitlePermeability, txtPERMZEDIT, findChild<QLabel*>("lblPermZUnit"),
                  m.dZPerm);
        ShowValue(vn::kTitleAngle, txtPRINCIPALEDIT, findChild<QLabel*>("lblPrincipalUnit"),
                  m.dXPrincipalDir);
        chkREGIONACTIVE->setChecked(m.bActive);
        ShowValue(vn::kTitleSkin, txtMECHSKINEDIT, findChild<QLabel*>("lblMechSkinUnit"),
                  wb.dMechSkin);
        ShowValue(vn::kTitleRateSkin, txtRATESKINEDIT, findChild<QLabel*>("lblRateSkinUnit"),
                  wb.dRateSkin);
        ShowValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT,
                  findChild<QLabel*>("lblDamageRadUnit"), wb.dDamageRadius);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT,
                  findChild<QLabel*>("lblDamagePermUnit"), wb.dDamagePerm);
        chkVERTICALMESHREFINE->setChecked(
            engine.objLayers.bVerticalMeshRefinement[static_cast<std::size_t>(layer)]);
        // When the host object exists, its option decides over the runtime copy. checkBox3 is
        // enabled only for condensate (fluid 2), while both tool buttons follow the option itself.
        const bool multiphase =
            objWtide != nullptr ? objWtide->bgMultiphasePseudo != 0 : rt.bgMultiphasePseudo;
        checkBox3->setChecked(multiphase);
        checkBox3->setEnabled(fluid == 2);
        btnPseudoPressure->setEnabled(multiphase);
        btnRelPerm->setEnabled(multiphase);
    }

    // The damage zone follows the skin.
    if (wb.dMechSkin < 0.0) {
        // For a negative skin the radius box is read-only, and the layer's radius and permeability
        // are shown as they stand after CalculateRD(layer).
        txtDAMAGERADEDIT->setEnabled(false);
        engine.objMaterials.CalculateRD(layer);
        // A new Flag is needed because the first scope has ended; without it, showing the radius
        // would re-enter txtDAMAGERADEDIT_TextChanged.
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT, nullptr, wb.dDamageRadius);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, wb.dDamagePerm);
    } else if (wb.dMechSkin > 0.0) {
        // For a positive skin the user enters the radius.
        txtDAMAGERADEDIT->setEnabled(true);
        // "2" in the display unit; the damage-radius rule takes it from there.
        if (wb.dDamageRadius == 0.0)
            txtDAMAGERADEDIT->setText("2");
    } else {
        // For a zero skin there is no damage zone, so both values are cleared in the model, not
        // only in the boxes.
        txtDAMAGERADEDIT->setEnabled(false);
        wb.dDamageRadius = 0.0;
        wb.dDamagePerm = 0.0;
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT, nullptr, 0.0);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, 0.0);
    }

    UpdateRateSkinBox();
    // The radial composite zone is always active.
    chkREGIONACTIVE->setEnabled(
        !(VNData->ResGeometry.iNumRadialRegions == 2 && rt.iCurrentRegion == 0));
    // Runs after the damage values are settled, so that the visibility and colours reflect them.
    DisplayWellboreDamageTextboxes();
    SetMaterialParametersColours(m, layer);
    m_bMaterialDisplayed = true;
}

// Writes the boxes back into the current cell. The flag is cleared before the cell check, so a
// second call without a display in between does nothing, even when the cell is invalid.
void CFrmMain::GetMaterialParameters()
{
    // Only what was shown since the last read is read back.
    if (!m_bMaterialDisplayed)
        return;
    m_bMaterialDisplayed = false;
    CReservoirData& rt = *RTData;
    if (!CurrentCellExists(*VNData, rt))
        return;
    // The fluid is read before the boxes because the FVF and viscosity titles depend on it.
    rt.iFluidType = rdGas->isChecked() ? 1 : rdCondensate->isChecked() ? 2 : 0;
    const int layer = rt.iCurrentSubLayer;
    REGIONAL_MATERIAL_PROPS& m = VNData->MaterialProperties.Regional(layer, rt.iCurrentRegion);
    ReadValue(txtFVFEDIT, FvfTitle(rt.iFluidType), m.dFVF);
    ReadValue(txtVISCEDIT, ViscosityTitle(rt.iFluidType), m.dViscosity);
    ReadValue(txtCOMPEDIT, vn::kTitleCompressibility, m.dCompressibility);
    ReadValue(txtTEMPEDIT, vn::kTitleTemperature, m.dTemperature);
    ReadValue(txtPRESSEDIT, vn::kTitlePressure, m.dPressure);
    ReadValue(txtPERMXEDIT, vn::kTitlePermeability, m.dXPerm);
    ReadValue(txtPERMYEDIT, vn::kTitlePermeability, m.dYPerm);
    ReadValue(txtPERMZEDIT, vn::kTitlePermeability, m.dZPerm);
    ReadValue(txtPOROSITYEDIT, vn::kTitlePorosity, m.dPorosity);
    m.bActive = chkREGIONACTIVE->isChecked();

    WELLBORE_MATERIAL_PROPS& wb = VNData->MaterialProperties.Well[static_cast<std::size_t>(layer)];
    ReadValue(txtMECHSKINEDIT, vn::kTitleSkin, wb.dMechSkin);
    ReadValue(txtDAMAGERADEDIT, vn::kTitleWellboreRadius, wb.dDamageRadius);
    ReadValue(txtDAMAGEPERMEDIT, vn::kTitlePermeability, wb.dDamagePerm);
    // The rate-dependent skin is one value for the whole well.
    double rateSkin = wb.dRateSkin;
    // An empty box, or a value ReadValue rejects, leaves every rate skin as it was; otherwise the
    // value is copied to each entry of Well.
    if (!txtRATESKINEDIT->text().isEmpty() &&
        ReadValue(txtRATESKINEDIT, vn::kTitleRateSkin, rateSkin))
        for (WELLBORE_MATERIAL_PROPS& each : VNData->MaterialProperties.Well)
            each.dRateSkin = rateSkin;
    // The refinement flag is kept in the layer engine, not in the material tables.
    objC2DCalculation->objLayers.bVerticalMeshRefinement[static_cast<std::size_t>(layer)] =
        chkVERTICALMESHREFINE->isChecked();
}

// Reshows only the FVF, viscosity and compressibility boxes from the stored values under the new
// fluid's titles. Edits in those boxes that have not been stored are replaced.
void CFrmMain::FluidTypeChanged(int iFluidType)
{
    CReservoirData& rt = *RTData;
    rt.iFluidType = iFluidType;
    if (CurrentCellExists(*VNData, rt)) {
        const REGIONAL_MATERIAL_PROPS& m =
            VNData->MaterialProperties.Regional(rt.iCurrentSubLayer, rt.iCurrentRegion);
        const Flag displaying(m_bDisplaying);
        ShowValue(FvfTitle(iFluidType), txtFVFEDIT, findChild<QLabel*>("lblFVFUnit"), m.dFVF);
        ShowValue(ViscosityTitle(iFluidType), txtVISCEDIT, findChild<QLabel*>("lblViscUnit"),
                  m.dViscosity);
        ShowValue(vn::kTitleCompressibility, txtCOMPEDIT, findChild<QLabel*>("lblCompUnit"),
                  m.dCompressibility);
        SetMaterialParametersColours(m, rt.iCurrentSubLayer);
    }
    UpdateRateSkinBox();
    // The multiphase method is for condensate only.
    checkBox3->setEnabled(iFluidType == 2);
    // Leaving condensate also unchecks the option. Its signal is not blocked here, so
    // checkBox3_CheckedChanged clears the host and runtime option too, unless m_bDisplaying is
    // set.
    if (iFluidType != 2)
        checkBox3->setChecked(false);
}

void CFrmMain::UpdateRateSkinBox()
{
    // Only gas or condensate (type other than 0) on sub-layer 0 may edit the rate skin;
    // GetMaterialParameters spreads it to every layer.
    txtRATESKINEDIT->setEnabled(RTData->iFluidType != 0 && RTData->iCurrentSubLayer == 0);
}

// Applies the damage-zone rule on each skin edit: a negative skin derives the zone, a positive
// skin takes a radius and recomputes the permeability, and zero clears both. Text for which
// TypedValue gives no value leaves the model alone.
void CFrmMain::txtMECHSKINEDIT_TextChanged()
{
    CReservoirData& rt = *RTData;
    // Ignored while boxes are being filled, and when no valid cell is selected.
    if (m_bDisplaying || !CurrentCellExists(*VNData, rt))
        return;
    const int layer = rt.iCurrentSubLayer;
    WELLBORE_MATERIAL_PROPS& wb = VNData->MaterialProperties.Well[static_cast<std::size_t>(layer)];
    const std::optional<double> skin = TypedValue(txtMECHSKINEDIT, vn::kTitleSkin);
    if (!skin)
        return;
    wb.dMechSkin = *skin;
    if (wb.dMechSkin < 0.0) {
        txtDAMAGERADEDIT->setEnabled(false);
        objC2DCalculation->objMaterials.CalculateRD(layer);
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT, nullptr, wb.dDamageRadius);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, wb.dDamagePerm);
    } else if (wb.dMechSkin > 0.0) {
        // A stored radius is kept; only a zero radius takes the box's value, or 0 when the box
        // does not parse.
        if (wb.dDamageRadius == 0.0)
            wb.dDamageRadius = TypedValue(txtDAMAGERADEDIT, vn::kTitleWellboreRadius).value_or(0.0);
        // Without a radius the box offers 2 internal length units; the
        // stored radius follows when the damage-radius rule reads the box.
        const double offered = wb.dDamageRadius == 0.0 ? 2.0 : wb.dDamageRadius;
        {
            const Flag displaying(m_bDisplaying);
            // For example, with no radius stored and an empty box, 2.0 internal units are shown in
            // the display unit.
            vn::DisplayParameterValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT, nullptr, offered);
        }
        txtDAMAGERADEDIT->setEnabled(true);
        // Called directly because the box was filled under the Flag, where the handler would have
        // returned. It stores the shown radius and recomputes the damage permeability.
        txtDAMAGERADEDIT_TextChanged();
    } else {
        txtDAMAGERADEDIT->setEnabled(false);
        wb.dDamageRadius = 0.0;
        wb.dDamagePerm = 0.0;
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitleWellboreRadius, txtDAMAGERADEDIT, nullptr, 0.0);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, 0.0);
    }
    // Colours are refreshed because the radius check in SetMaterialParametersColours depends on
    // the skin.
    SetMaterialParametersColours(VNData->MaterialProperties.Regional(layer, rt.iCurrentRegion),
                                 layer);
}

void CFrmMain::txtDAMAGERADEDIT_TextChanged()
{
    CReservoirData& rt = *RTData;
    if (m_bDisplaying || !CurrentCellExists(*VNData, rt))
        return;
    const int layer = rt.iCurrentSubLayer;
    WELLBORE_MATERIAL_PROPS& wb = VNData->MaterialProperties.Well[static_cast<std::size_t>(layer)];
    // The skin is taken from its box as well, keeping the stored skin when it does not parse,
    // because the permeability is recomputed only for a positive skin.
    wb.dMechSkin = TypedValue(txtMECHSKINEDIT, vn::kTitleSkin).value_or(wb.dMechSkin);
    const std::optional<double> radius = TypedValue(txtDAMAGERADEDIT, vn::kTitleWellboreRadius);
    if (wb.dMechSkin > 0.0 && radius) {
        wb.dDamageRadius = *radius;
        // The new radius is stored before CalculateKD runs, and the layer's damage permeability is
        // shown afterwards.
        objC2DCalculation->objMaterials.CalculateKD(wb.dDamageRadius, layer);
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, wb.dDamagePerm);
    }
    SetMaterialParametersColours(VNData->MaterialProperties.Regional(layer, rt.iCurrentRegion),
                                 layer);
}

// Shared handler: `field` selects which member of the cell's material the box writes, for example
// &REGIONAL_MATERIAL_PROPS::dXPerm. After each accepted value, the damage permeability is
// recomputed with the layer's stored radius.
void CFrmMain::PermeabilityTextChanged(QLineEdit* box, int iTitle,
                                       double REGIONAL_MATERIAL_PROPS::*field)
{
    CReservoirData& rt = *RTData;
    if (m_bDisplaying || !CurrentCellExists(*VNData, rt))
        return;
    const int layer = rt.iCurrentSubLayer;
    // Set before the parse check, so it changes even when the typed value is rejected.
    rt.iWellRegion = rt.iCurrentRegion;
    const std::optional<double> value = TypedValue(box, iTitle);
    if (!value)
        return;
    REGIONAL_MATERIAL_PROPS& m = VNData->MaterialProperties.Regional(layer, rt.iCurrentRegion);
    m.*field = *value;
    WELLBORE_MATERIAL_PROPS& wb = VNData->MaterialProperties.Well[static_cast<std::size_t>(layer)];
    objC2DCalculation->objMaterials.CalculateKD(wb.dDamageRadius, layer);
    {
        const Flag displaying(m_bDisplaying);
        ShowValue(vn::kTitlePermeability, txtDAMAGEPERMEDIT, nullptr, wb.dDamagePerm);
    }
    SetMaterialParametersColours(m, layer);
}

// Toggling stores all boxes and redisplays them, so the enabling and colours that depend on the
// active state follow.
void CFrmMain::chkREGIONACTIVE_CheckedChanged()
{
    if (m_bDisplaying)
        return;
    GetMaterialParameters();
    DisplayMaterialParameters();
}

// The spinner is 1-based and the sub-layer 0-based, so value 3 selects sub-layer 2. The boxes are
// stored while rt.iCurrentSubLayer still names the old layer; the redisplay runs even for an
// unchanged value.
void CFrmMain::numLAYERSPIN_ValueChanged(int value)
{
    CReservoirData& rt = *RTData;
    if (value - 1 != rt.iCurrentSubLayer) {
        bMaterialPropertiesChanged = true;
        GetMaterialParameters();
    }
    rt.iCurrentSubLayer = value - 1;
    UpdateRateSkinBox();
    DisplayMaterialParameters();
}

void CFrmMain::numREGIONSPIN_ValueChanged(int value)
{
    CReservoirData& rt = *RTData;
    // Same order as the sub-layer spinner: store at the old region, then move and redisplay.
    if (value - 1 != rt.iCurrentRegion) {
        bMaterialPropertiesChanged = true;
        GetMaterialParameters();
    }
    rt.iCurrentRegion = value - 1;
    DisplayMaterialParameters();
}

void CFrmMain::numREFLAYERSPIN_ValueChanged(int value)
{
    objC2DCalculation->objWell.SetReferenceLayerByUser(value);
}

void CFrmMain::btnDefRefLayer_Click()
{
    objC2DCalculation->objWell.SetDefaultReferenceLayer();
    // Blocked so that showing the default layer does not call SetReferenceLayerByUser as if the
    // user had chosen it.
    const QSignalBlocker block(numREFLAYERSPIN);
    numREFLAYERSPIN->setValue(objC2DCalculation->objWell.iProductionLayer);
}

void CFrmMain::checkBox3_CheckedChanged(bool checked)
{
    // Ignored during display. Otherwise it sets both host fields (when a host object exists) and
    // the runtime copy, and matches the two multiphase tool buttons.
    if (m_bDisplaying)
        return;
    // The host's global data object holds the option; the runtime object
    // mirrors it.
    if (objWtide != nullptr) {
        objWtide->bgMultiphasePseudo = checked ? 1 : 0;
        objWtide->bgTempMPPseudo = checked ? 1 : 0;
    }
    RTData->bgMultiphasePseudo = checked;
    btnPseudoPressure->setEnabled(checked);
    btnRelPerm->setEnabled(checked);
}

void CFrmMain::chkHidden_CheckedChanged(bool checked)
{
    RTData->bHiddenMode = checked;
}

int CFrmMain::WellRegionForDamage() const
{
    // With two radial regions, the damage boxes belong to column 0.
    if (VNData->ResGeometry.iNumRadialRegions == 2)
        return 0;
    const WELL_CONFIG& well = VNData->WellConfig;
    int region = 0;
    // A well outside every region (or a model without an outline) keeps the
    // first column, so that its damage values stay within reach.
    if (!objC2DCalculation->objGeometry.bCheckIfInReservoir(well.dXPosition, well.dYPosition, 2,
                                                            region))
        region = 0;
    return region;
}

void CFrmMain::DisplayWellboreDamageTextboxes()
{
    const CReservoirData& rt = *RTData;
    bool show = rt.iCurrentRegion == WellRegionForDamage();
    // For a well with iOrientation 1, the boxes are also limited to the sub-layer
    // GetHorizontalWellAxisLayer returns.
    if (show && VNData->WellConfig.iOrientation == 1)
        show = rt.iCurrentSubLayer == objC2DCalculation->objWell.GetHorizontalWellAxisLayer();
    groupBox3->setEnabled(show);
    groupBox3->setVisible(show);
}

void CFrmMain::EnableMaterialParametersTextboxes()
{
    // The rate-skin and damage-radius boxes are left out here because UpdateRateSkinBox and the
    // skin rule decide their state; the disable list includes them.
    for (QLineEdit* box :
         {txtFVFEDIT, txtVISCEDIT, txtCOMPEDIT, txtTEMPEDIT, txtPRESSEDIT, txtPOROSITYEDIT,
          txtPERMXEDIT, txtPERMYEDIT, txtPERMZEDIT, txtPRINCIPALEDIT, txtMECHSKINEDIT})
        box->setEnabled(true);
}

void CFrmMain::DisableMaterialParametersTextboxes()
{
    for (QLineEdit* box : {txtFVFEDIT, txtVISCEDIT, txtCOMPEDIT, txtTEMPEDIT, txtPRESSEDIT,
                           txtPOROSITYEDIT, txtPERMXEDIT, txtPERMYEDIT, txtPERMZEDIT,
                           txtPRINCIPALEDIT, txtMECHSKINEDIT, txtRATESKINEDIT, txtDAMAGERADEDIT})
        box->setEnabled(false);
}

// Marks each box, with its caption and unit labels, as out of range when the stored value fails
// its title's check. Permeabilities use the range title rather than the display title.
void CFrmMain::SetMaterialParametersColours(const REGIONAL_MATERIAL_PROPS& pMaterial, int iLayer)
{
    const int fluid = RTData->iFluidType;
    struct Checked {
        QLineEdit* box;
        const char* caption;
        const char* unit;
        int title;
        double value;
    };
    const Checked checks[] = {
        {txtPOROSITYEDIT, "lblPorosity", "lblPorosityUnit", vn::kTitlePorosity,
         pMaterial.dPorosity},
        {txtPRESSEDIT, "lblPress", "lblPressUnit", vn::kTitlePressure, pMaterial.dPressure},
        {txtCOMPEDIT, "lblComp", "lblCompUnit", vn::kTitleCompressibility,
         pMaterial.dCompressibility},
        {txtFVFEDIT, "lblFVF", "lblFVFUnit", FvfTitle(fluid), pMaterial.dFVF},
        {txtVISCEDIT, "lblVisc", "lblViscUnit", ViscosityTitle(fluid), pMaterial.dViscosity},
        {txtPERMXEDIT, "lblPermX", "lblPermXUnit", vn::kTitlePermeabilityRange, pMaterial.dXPerm},
        {txtPERMYEDIT, "lblPermY", "lblPermYUnit", vn::kTitlePermeabilityRange, pMaterial.dYPerm},
        {txtPERMZEDIT, "lblPermZ", "lblPermZUnit", vn::kTitlePermeabilityRange, pMaterial.dZPerm},
    };
    for (const Checked& c : checks) {
        const bool bad = OutOfRange(c.title, c.value);
        vn::ui::SetOutOfRange(c.box, bad);
        vn::ui::SetOutOfRange(findChild<QLabel*>(c.caption), bad);
        vn::ui::SetOutOfRange(findChild<QLabel*>(c.unit), bad);
    }
    bool badRadius = false;
    // The radius is flagged when a skin is set and the radius plus 1e-5 is at most 1.5 wellbore
    // radii. With a wellbore radius of 0.1 the limit is 0.15, so 0.1 is flagged and 0.2 is not; a
    // layer out of range is never flagged.
    if (iLayer >= 0 && iLayer < vn::kMaxSubLayers) {
        const WELLBORE_MATERIAL_PROPS& wb =
            VNData->MaterialProperties.Well[static_cast<std::size_t>(iLayer)];
        badRadius = wb.dMechSkin != 0.0 &&
                    wb.dDamageRadius + 1e-5 <= 1.5 * VNData->WellConfig.dWellBoreRadius;
    }
    vn::ui::SetOutOfRange(txtDAMAGERADEDIT, badRadius);
    vn::ui::SetOutOfRange(findChild<QLabel*>("lblDamageRad"), badRadius);
    vn::ui::SetOutOfRange(findChild<QLabel*>("lblDamageRadUnit"), badRadius);
}
