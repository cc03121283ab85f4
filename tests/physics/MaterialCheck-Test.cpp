/*
 * Tests for bCheckMaterialProperties, which fills a CheckNode tree and returns false when any
 * check fails. Under the root it adds one node per sub-layer. That node has children for the
 * radial composite zone when one exists, one per region, then wellbore damage and fluid nodes.
 * Each child carries a pass, fail or warning image and a tooltip that gives the result or the
 * violated range. A region with an error marks its sub-layer failed and expanded. The fixture sets
 * two regions, one sub-layer, a 0.3 wellbore radius and fluid type 0.
 */
#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

namespace {
class MaterialCheckTest : public ModelFixture {
  protected:
    MaterialCheckTest()
    {
        model.ReservoirAreal.iNumRegions = 2;
        model.ResGeometry.iNumSubLayers = 1;
        model.WellConfig.dWellBoreRadius = 0.3;
        rt.iFluidType = 0;
    }

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    // The tree the check fills. Tests that run the check twice reset it to CheckNode{} first.
    CheckNode root;
};
} // namespace

TEST_F(MaterialCheckTest, ValidMaterialsPass)
{
    // Default materials pass.
    EXPECT_TRUE(engine.objMaterials.bCheckMaterialProperties(root));
    ASSERT_EQ(root.children.size(), 1u);
    const CheckNode& layer = root.children[0];
    EXPECT_EQ(layer.text, "Sub-layer 1");
    EXPECT_EQ(layer.image, CheckImage::Passed);
    EXPECT_EQ(layer.toolTip, "Checks the material properties for all regions in sub-layer 1.");
    ASSERT_EQ(layer.children.size(), 2u);
    // Region labels count from 1, so child 1 is region 2.
    EXPECT_EQ(layer.children[1].text, "Region 2");
    EXPECT_EQ(layer.children[1].toolTip, "Material properties in region 2, sub-layer 1 are OK.");
}

TEST_F(MaterialCheckTest, OutOfRangeValuesGiveTheirRangeMessages)
{
    // Sub-layer 0, column 1, which the tree shows as region 2.
    REGIONAL_MATERIAL_PROPS& m = model.MaterialProperties.Regional(0, 1);
    m.dPorosity = 1.5;
    m.dYPerm = 0.0;
    EXPECT_FALSE(engine.objMaterials.bCheckMaterialProperties(root));
    const CheckNode& layer = root.children[0];
    EXPECT_EQ(layer.image, CheckImage::Failed);
    EXPECT_TRUE(layer.expanded);
    EXPECT_EQ(layer.toolTip, "Error in at least one of the regions in  sub-layer 1.");
    const CheckNode& region = layer.children[1];
    EXPECT_EQ(region.image, CheckImage::Failed);
    EXPECT_EQ(region.target, CheckTarget::MaterialTab);
    // The region tooltip lists each failing quantity's range and message, in field order.
    EXPECT_EQ(region.toolTip,
              "There is at least one error in the material data for region 2 of sub layer 1:\r\n"
              "=========================================================\r\n\r\n"
              "0 < phi <= 1\r\n"
              "Material porosity incorrect.\r\n\r\n"
              "0 < k <= 100000\r\n"
              "Material Y permeability incorrect.\r\n\r\n"
              "\r\n\r\n"
              "DblClk or press Enter to go to the Material Properties Tab.");
    // The sibling region with good data still passes.
    EXPECT_EQ(layer.children[0].image, CheckImage::Passed);
}

TEST_F(MaterialCheckTest, InactiveRegionWarnsWithoutFailing)
{
    // An inactive region with invalid porosity only warns, and the overall result stays true.
    model.MaterialProperties.Regional(0, 0).bActive = false;
    model.MaterialProperties.Regional(0, 0).dPorosity = -1.0;
    EXPECT_TRUE(engine.objMaterials.bCheckMaterialProperties(root));
    const CheckNode& region = root.children[0].children[0];
    EXPECT_EQ(region.image, CheckImage::Warning);
    EXPECT_EQ(region.toolTip, "Region inactive.\r\n\r\nDblClk or press Enter to go to the "
                              "Material Properties Tab.");
}

TEST_F(MaterialCheckTest, DamageRadiusMustClearTheWellbore)
{
    const struct {
        double radius;
        bool passes;
    } cases[] = {{0.45, true}, {0.449, false}};
    for (const auto& c : cases) {
        root = CheckNode{};
        model.MaterialProperties.Well[0].dMechSkin = 5.0;
        model.MaterialProperties.Well[0].dDamageRadius = c.radius;
        EXPECT_EQ(engine.objMaterials.bCheckMaterialProperties(root), c.passes) << c.radius;
        // The damage node is the last child of the sub-layer.
        const CheckNode& damage = root.children[0].children.back();
        EXPECT_EQ(damage.text, "Wellbore damage");
        EXPECT_EQ(damage.toolTip,
                  c.passes ? "The wellbore damage data for sub layer 1 is OK."
                           : "The damage zone radius in sub layer 1 must be greater than 1.5 * "
                             "the wellbore radius.")
            << c.radius;
    }
}

TEST_F(MaterialCheckTest, CompositeZoneIsCheckedFirstAndGasNeedsItsZFactor)
{
    // Two radial regions add the composite zone as the first child, with its own tooltip for
    // region 1.
    model.ResGeometry.iNumRadialRegions = 2;
    rt.iFluidType = 1;
    rt.fInitZFactor = 0.0;
    EXPECT_FALSE(engine.objMaterials.bCheckMaterialProperties(root));
    const CheckNode& layer = root.children[0];
    ASSERT_EQ(layer.children.size(), 4u); // zone, two regions, fluid
    EXPECT_EQ(layer.children[0].text, "Radial Composite Region");
    EXPECT_EQ(layer.children[0].toolTip, "Material properties in region 1, sub-layer 1 are OK.");
    EXPECT_EQ(layer.children[1].text, "Region 2");
    const CheckNode& fluid = layer.children[3];
    EXPECT_EQ(fluid.text, "Fluid parameters");
    EXPECT_EQ(fluid.image, CheckImage::Failed);
    // For gas with a zero Z factor, the fluid node fails. Its tooltip starts with the PVT
    // Calculator advice and includes the "0 < Z" range.
    EXPECT_EQ(fluid.toolTip.rfind("Gas or condensate fluid parameters have not been initialised "
                                  "correctly in sub layer 1.\r\nPlease use the PVT Calculator",
                                  0),
              0u);
    EXPECT_NE(fluid.toolTip.find("0 < Z"), std::string::npos);

    root = CheckNode{};
    // A Z factor of 0.9 clears the fluid check.
    rt.fInitZFactor = 0.9;
    EXPECT_TRUE(engine.objMaterials.bCheckMaterialProperties(root));
    EXPECT_EQ(root.children[0].children[3].toolTip,
              "The fluid parameters for sub layer 1 have been initialised correctly.");
}
