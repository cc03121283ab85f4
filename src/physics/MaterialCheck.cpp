/*
 * Builds the material part of the model check tree: one node per sub-layer in use, a child per
 * material column, and extra children for the damage zone and the gas deviation factor. Each value
 * is tested against its unit title's range by CUnitConversion::bValidateTitleValue, and the range
 * text is gathered into tooltips. Any failing child fails its layer node and the overall result.
 * The damage zone is recalculated from the skin before it is judged, so the check also writes to
 * the wellbore records. It returns false when the regional table is not allocated or any layer
 * failed.
 */
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "physics/CMaterials.h"

#include <string>

namespace {
// Separator used between the parts of every tooltip.
constexpr const char* kLineBreak = "\r\n";

std::string Number(int value)
{
    return std::to_string(value);
}
} // namespace

bool CMaterials::bCheckMaterialProperties(CheckNode& node)
{
    const CResourceManager& messages = RTData->resManager;
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated())
        return false;
    // With more than one radial region, column 0 is the radial component and is labelled as such
    // instead of by region number.
    const bool radialZone = VNData->ResGeometry.iNumRadialRegions > 1;
    const std::string twoBreaks = std::string(kLineBreak) + kLineBreak;
    const std::string openTab = messages.Text("ST_OPEN_MATPROPS");
    bool allPassed = true;

    for (int layer = 0; layer < VNData->SubLayersInUse(); ++layer) {
        CheckNode& layerNode =
            node.AddChild(vn::FormatText(messages.Text("ST_LAYER_NUM"), {Number(layer + 1)}));
        bool layerPassed = true;

        for (int column = 0; column < VNData->MaterialColumnsInUse(); ++column) {
            const bool radialColumn = radialZone && column == 0;
            CheckNode& item =
                layerNode.AddChild(radialColumn ? messages.Text("ST_RADIAL_COMP")
                                                : vn::FormatText(messages.Text("ST_REGION_NUM"),
                                                                 {Number(column + 1)}));
            item.target = CheckTarget::MaterialTab;
            const REGIONAL_MATERIAL_PROPS& m = regional(layer, column);
            // An inactive column is only a warning: its values are not tested and it does not fail
            // the layer.
            if (!m.bActive) {
                item.image = CheckImage::Warning;
                item.toolTip = messages.Text("ST_REGION_INACTIVE") + twoBreaks + openTab;
                continue;
            }
            // Each failing value adds its range and its message.
            std::string errors;
            // The three permeabilities share one range title but each carries its own message, so
            // the tooltip tells which direction failed.
            const struct {
                int title;
                double value;
                const char* message;
            } tests[] = {{vn::kTitlePorosity, m.dPorosity, "ST_VORONEL_MAT_ERR_1"},
                         {vn::kTitlePressure, m.dPressure, "ST_VORONEL_MAT_ERR_3"},
                         {vn::kTitleCompressibility, m.dCompressibility, "ST_VORONEL_MAT_ERR_4"},
                         {vn::kTitleOilFVF, m.dFVF, "ST_VORONEL_MAT_ERR_5"},
                         {vn::kTitleOilViscosity, m.dViscosity, "ST_VORONEL_MAT_ERR_6"},
                         {vn::kTitlePermeabilityRange, m.dXPerm, "ST_VORONEL_MAT_ERR_7"},
                         {vn::kTitlePermeabilityRange, m.dYPerm, "ST_VORONEL_MAT_ERR_7Y"},
                         {vn::kTitlePermeabilityRange, m.dZPerm, "ST_VORONEL_MAT_ERR_7Z"}};
            for (const auto& test : tests)
                if (!CUnitConversion::bValidateTitleValue(test.title, test.value, errors))
                    errors += messages.Text(test.message) + twoBreaks;
            // For the radial column this is 1, the same number column 0 would give anyway.
            const std::string regionNumber = radialColumn ? Number(1) : Number(column + 1);
            if (errors.empty()) {
                item.toolTip = vn::FormatText(messages.Text("ST_VORONEL_MATPROPS_OK"),
                                              {regionNumber, Number(layer + 1)});
                continue;
            }
            // One failing column fails the whole layer. Its tooltip holds a header, a separator
            // line, the collected ranges and messages, and the prompt to open the material tab.
            layerPassed = false;
            item.image = CheckImage::Failed;
            item.toolTip = vn::FormatText(messages.Text("ST_VORONEL_MATPROPS_ERR2"),
                                          {Number(column + 1), Number(layer + 1)}) +
                           kLineBreak + messages.Text("ST_LINE_SEPARATOR") + twoBreaks + errors +
                           twoBreaks + openTab;
        }

        // The damage zone is brought up to date before it is judged.
        WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
        // Positive skin reruns CalculateKD with the stored damage radius and negative skin runs
        // CalculateRD; zero skin gets neither and adds no damage node.
        if (well.dMechSkin > 0.0)
            CalculateKD(well.dDamageRadius, layer);
        else if (well.dMechSkin < 0.0)
            CalculateRD(layer);
        if (well.dMechSkin != 0.0) {
            CheckNode& damage = layerNode.AddChild(messages.Text("ST_DAMAGE_CHK"));
            damage.target = CheckTarget::MaterialTab;
            // The damage radius must exceed 1.5 wellbore radii, allowing 1e-05 of slack. With a
            // wellbore radius of 0.1 the limit is 0.15, so a radius of exactly 0.15 passes
            // (0.15001 > 0.15) while 0.14 fails.
            if (well.dDamageRadius + 1e-05 > 1.5 * VNData->WellConfig.dWellBoreRadius) {
                damage.toolTip = vn::FormatText(messages.Text("ST_DAMAGE_OK"), {Number(layer + 1)});
            } else {
                layerPassed = false;
                damage.image = CheckImage::Failed;
                damage.toolTip =
                    vn::FormatText(messages.Text("ST_VORONEL_MAT_ERR_13"), {Number(layer + 1)});
            }
        }

        // Only fluid types 1 and 2 get this check. It tests the single initial Z factor, so a bad
        // value fails every layer in use.
        if (RTData->iFluidType == 1 || RTData->iFluidType == 2) {
            CheckNode& fluid = layerNode.AddChild(messages.Text("ST_FLUIDPARAMS_CHK"));
            fluid.target = CheckTarget::MaterialTab;
            std::string range;
            if (CUnitConversion::bValidateTitleValue(vn::kTitleGasDeviation, RTData->fInitZFactor,
                                                     range)) {
                fluid.toolTip = vn::FormatText(messages.Text("ST_FLUID_OK"), {Number(layer + 1)});
            } else {
                layerPassed = false;
                fluid.image = CheckImage::Failed;
                fluid.toolTip =
                    vn::FormatText(messages.Text("ST_VORONEL_MAT_ERR_11"), {Number(layer + 1)}) +
                    kLineBreak + messages.Text("ST_LINE_SEPARATOR") + twoBreaks + range +
                    twoBreaks + openTab;
            }
        }

        // A failed layer node is expanded so that its failing children are visible.
        if (layerPassed) {
            layerNode.toolTip =
                vn::FormatText(messages.Text("ST_VORONEL_MATPROPS_CHK"), {Number(layer + 1)});
        } else {
            allPassed = false;
            layerNode.image = CheckImage::Failed;
            layerNode.expanded = true;
            layerNode.toolTip =
                vn::FormatText(messages.Text("ST_MATPROPS_ERR1"), {Number(layer + 1)});
        }
    }
    // True only when every layer in use passed; inactive-column warnings do not count.
    return allPassed;
}
