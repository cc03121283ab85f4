/*
 * Tests for the material routines in objMaterials. They cover seeding from the host record,
 * effective and damage-zone permeabilities, skin and damage radius, tolerant comparison, and paste
 * and clipboard commands over the sub-layer and column grid. They also cover the exchange with
 * host layers and the PVT services. The fixture builds one flat sub-layer 100 thick at depth 1000
 * and fits its planes, so the well routines have a layer to read. Materials are addressed as
 * Regional(sub-layer, column) and wellbore data as Well[sub-layer]. Tests that install host data
 * or a service remove it again before returning.
 */
#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
class MaterialsTest : public ModelFixture {
  protected:
    MaterialsTest()
    {
        // Three nodes at the top 1000 ft deep with one horizontal sub-layer
        // 100 ft thick; one region; a vertical well at the origin.
        VORONEL_GEOMETRY& g = model.ResGeometry;
        const double xy[3][2] = {{-500, -500}, {500, -500}, {0, 500}};
        g.iNumNodes = 3;
        for (int i = 0; i < 3; ++i) {
            g.Area[i].x = xy[i][0];
            g.Area[i].y = xy[i][1];
            g.Area[i].SetZ(1000.0);
            g.Area[i].thickness[0] = 100.0;
            // All three nodes are selected, the count the plane fit accepts.
            g.Area[i].selected = true;
            g.Area[i].iType = 2;
        }
        model.ReservoirAreal.iNumRegions = 1;
        // Without fitted planes, the well and thickness routines would have no layer to measure.
        EXPECT_TRUE(engine.objLayers.CalculatePlanes(1));
        model.WellConfig.dWellBoreRadius = 0.3;
        // The well sits in region 0, the column the tests fill through Material(layer, 0).
        rt.iWellRegion = 0;
    }

    // Returns a reference, so tests change the model in place.
    REGIONAL_MATERIAL_PROPS& Material(int layer, int column)
    {
        return model.MaterialProperties.Regional(layer, column);
    }
    WELLBORE_MATERIAL_PROPS& Wellbore(int layer) { return model.MaterialProperties.Well[layer]; }

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
};
} // namespace

TEST_F(MaterialsTest, SeedingFromTheHostFillsEverySlot)
{
    // The radial permeability fills x, y and z while the absolute permeability is 0. Once it is
    // non-zero, it takes over z alone.
    hostRecord.fRadialPerm = 50.0;
    hostRecord.fAbsPerm = 0.0;
    hostRecord.fDarcySkin = 3.0;
    rt.bVoronelDataInit = false;
    engine.objMaterials.InitialiseMaterial(true);
    // ASSERT stops at the first wrong slot of the 31 by 100 grid instead of reporting thousands.
    for (int k = 0; k < 31; ++k) {
        for (int c = 0; c < 100; ++c) {
            const REGIONAL_MATERIAL_PROPS& m = Material(k, c);
            ASSERT_DOUBLE_EQ(m.dXPerm, 50.0);
            ASSERT_DOUBLE_EQ(m.dYPerm, 50.0);
            ASSERT_DOUBLE_EQ(m.dZPerm, 50.0);
            ASSERT_DOUBLE_EQ(m.dXPrincipalDir, 90.0);
            ASSERT_TRUE(m.bActive);
        }
        EXPECT_DOUBLE_EQ(Wellbore(k).dDamageRadius, 2.0) << "sub-layer " << k;
        EXPECT_GT(Wellbore(k).dDamagePerm, 0.0) << "sub-layer " << k;
    }
    hostRecord.fAbsPerm = 7.0;
    engine.objMaterials.InitialiseMaterial(true);
    EXPECT_DOUBLE_EQ(Material(3, 4).dZPerm, 7.0);
}

TEST_F(MaterialsTest, EffectivePermeabilityMatchesWorkedExamples)
{
    WELL_CONFIG& well = model.WellConfig;
    const struct {
        const char* name;
        int orientation;
        double deviation;
        double kx, ky, kz;
        double expected;
    } cases[] = {
        // theta = 0: kh = kx = 100, k = sqrt(4 * 100) = 20.
        {"horizontal well", 1, 0.0, 100.0, 25.0, 4.0, 20.0},
        // A straight well in a flat layer sees sqrt(kx ky).
        {"vertical well", 0, 0.0, 10.0, 10.0, 1.0, 10.0},
        // 30 degrees from the normal: k' = 100, kg = 100 cos^2 30 + 10 sin^2 30 = 77.5,
        // kr = 100, k = sqrt(7750).
        {"deviated well", 0, 30.0, 100.0, 100.0, 10.0, std::sqrt(7750.0)},
        // A well lying in the layer sees sqrt(kz kr); beyond 90 degrees the
        // formula has no answer and takes its zero branch.
        {"deviation of 90 degrees", 0, 90.0, 100.0, 100.0, 10.0, std::sqrt(1000.0)},
        {"deviation beyond 90 degrees", 0, 120.0, 100.0, 100.0, 10.0, 0.0},
        {"zero permeabilities", 0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        // Azimuth 0 and direction 90 hold in every case, so only the orientation, the deviation
        // and the permeabilities vary.
        well.iOrientation = c.orientation;
        well.dDeviation = c.deviation;
        well.dAzimuth = 0.0;
        Material(0, 0).dXPerm = c.kx;
        Material(0, 0).dYPerm = c.ky;
        Material(0, 0).dZPerm = c.kz;
        Material(0, 0).dXPrincipalDir = 90.0;
        const auto perm = engine.objMaterials.EffectivePermeabilityAtWell(0);
        EXPECT_NEAR(perm.k, c.expected, 1e-6) << c.name;
    }
}

TEST_F(MaterialsTest, DamageZoneQuantities)
{
    WELL_CONFIG& well = model.WellConfig;
    well.dDeviation = 30.0;
    Material(0, 0).dXPerm = 100.0;
    Material(0, 0).dYPerm = 100.0;
    Material(0, 0).dZPerm = 10.0;
    Material(0, 0).dXPrincipalDir = 90.0;
    // The effective permeability of a 30 degree well in this layer.
    const double k = std::sqrt(7750.0);

    // kd = k / (S / ln(rd / rw) + 1) with S 5, rd 2, rw 0.3.
    Wellbore(0).dMechSkin = 5.0;
    engine.objMaterials.CalculateKD(2.0, 0);
    // ln(2 / 0.3) is about 1.897, so kd is about 88.03 / 3.636, roughly 24.2.
    const double kd = k / (5.0 / std::log(2.0 / 0.3) + 1.0);
    EXPECT_NEAR(Wellbore(0).dDamagePerm, kd, 1e-9);
    // Directional damage permeabilities scale each permeability by kd / k.
    EXPECT_NEAR(Wellbore(0).dDamagePermX, 100.0 * kd / k, 1e-9);
    EXPECT_NEAR(Wellbore(0).dDamagePermZ, 10.0 * kd / k, 1e-9);

    // The skin follows back from the radius and the damage permeability.
    engine.objMaterials.CalculateSkin(2.0, kd, 0);
    EXPECT_NEAR(Wellbore(0).dMechSkin, 5.0, 1e-9);

    // Equal or missing radii give no damage permeability and no skin.
    const struct {
        double rd;
        double rw;
    } degenerate[] = {{0.3, 0.3}, {0.0, 0.3}, {2.0, 0.0}, {-1.0, 0.3}};
    for (const auto& d : degenerate) {
        well.dWellBoreRadius = d.rw;
        Wellbore(0).dDamagePerm = 9.0;
        engine.objMaterials.CalculateKD(d.rd, 0);
        EXPECT_DOUBLE_EQ(Wellbore(0).dDamagePerm, 0.0) << d.rd << " / " << d.rw;
        Wellbore(0).dMechSkin = 9.0;
        engine.objMaterials.CalculateSkin(d.rd, 5.0, 0);
        EXPECT_DOUBLE_EQ(Wellbore(0).dMechSkin, 0.0) << d.rd << " / " << d.rw;
    }
}

TEST_F(MaterialsTest, NegativeSkinGivesRadiusAndPermeability)
{
    Material(0, 0).dXPerm = 10.0;
    Material(0, 0).dYPerm = 10.0;
    Material(0, 0).dZPerm = 10.0;
    Wellbore(0).dMechSkin = -2.0;
    // A negative skin yields the damage permeability 1100 and the radius rw exp(S / (k / kd - 1)).
    // Here that is 0.3 exp(-2 / -0.9909), about 2.26.
    engine.objMaterials.CalculateRD(0);
    EXPECT_NEAR(Wellbore(0).dDamagePerm, 1100.0, 1e-9);
    EXPECT_NEAR(Wellbore(0).dDamageRadius, 0.3 * std::exp(-2.0 / (10.0 / 1100.0 - 1.0)), 1e-12);

    // A radius that would equal the wellbore's is moved off it.
    Wellbore(0).dMechSkin = -0.001;
    // Skin -0.001 alone gives about 0.3003, which is close to 0.3, so 0.1 is added.
    engine.objMaterials.CalculateRD(0);
    EXPECT_NEAR(Wellbore(0).dDamageRadius, 0.3 * std::exp(-0.001 / (10.0 / 1100.0 - 1.0)) + 0.1,
                1e-12);

    // Without permeability the radius is left as it was, never NaN.
    Material(0, 0) = REGIONAL_MATERIAL_PROPS{};
    Wellbore(0).dMechSkin = 2.0;
    Wellbore(0).dDamagePerm = 0.0;
    Wellbore(0).dDamageRadius = 1.5;
    engine.objMaterials.CalculateRD(0);
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamageRadius, 1.5);
}

TEST_F(MaterialsTest, ComparisonIgnoresDirectionAndActivity)
{
    REGIONAL_MATERIAL_PROPS a;
    a.dXPerm = 100.0;
    a.dPorosity = 0.2;
    REGIONAL_MATERIAL_PROPS b = a;
    b.dXPrincipalDir = 45.0;
    b.bActive = false;
    // Direction and the active flag do not count, and values may differ by up to about 1e-7. A
    // 0.9e-7 gap passes and 1.1e-7 fails.
    EXPECT_TRUE(bCompareMaterialProps(a, b));
    b.dPorosity += 0.9e-7;
    EXPECT_TRUE(bCompareMaterialProps(a, b));
    b.dPorosity += 0.2e-7;
    EXPECT_FALSE(bCompareMaterialProps(a, b));
}

TEST_F(MaterialsTest, PasteCommandsTouchExactlyTheirSlots)
{
    // A composite zone (column 0) and three areal regions (columns 1-3) in
    // two sub-layers: columns 0-3 and sub-layers 0-1 are in use.
    model.ResGeometry.iNumRadialRegions = 2;
    model.ReservoirAreal.iNumRegions = 3;
    model.ResGeometry.iNumSubLayers = 2;
    auto& regional = model.MaterialProperties.Regional;
    // Only porosity is cleared, so a pasted slot is recognised by 0.5.
    for (int k = 0; k < 31; ++k)
        for (int c = 0; c < 100; ++c)
            regional(k, c).dPorosity = 0.0;
    engine.objMaterials.PasteBuf.dPorosity = 0.5;
    engine.objMaterials.Paste2Buf.dMechSkin = 2.5;
    rt.iCurrentSubLayer = 1;
    rt.iCurrentRegion = 2;
    regional(1, 2).dXPrincipalDir = 33.0;

    const auto pasted = [&](int k, int c) { return regional(k, c).dPorosity == 0.5; };
    const auto reset = [&] {
        for (int k = 0; k < 31; ++k)
            for (int c = 0; c < 100; ++c)
                regional(k, c).dPorosity = 0.0;
    };

    engine.objMaterials.PasteToAllRegionsInLayer();
    // The grid checked runs one sub-layer and one column past the used range, to catch writes
    // outside it.
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(pasted(k, c), k == 1 && c <= 3) << "layer " << k << " column " << c;
    // The wellbore buffer goes to the current sub-layer as well.
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Well[1].dMechSkin, 2.5);
    EXPECT_EQ(rt.iCurrentRegion, 2);

    reset();
    engine.objMaterials.PasteToAllLayersInRegion();
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(pasted(k, c), k <= 1 && c == 2) << "layer " << k << " column " << c;
    EXPECT_EQ(rt.iCurrentSubLayer, 1);

    reset();
    engine.objMaterials.PasteToEntireReservoir();
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(pasted(k, c), k <= 1 && c <= 3) << "layer " << k << " column " << c;
            // Every slot in use ends with the 33.0 direction set on the current slot (1, 2), and
            // no slot beyond.
            EXPECT_EQ(regional(k, c).dXPrincipalDir == 33.0, k <= 1 && c <= 3);
        }
    EXPECT_EQ(rt.iCurrentSubLayer, 1);
    EXPECT_EQ(rt.iCurrentRegion, 2);

    // One call clears columns 0 to 3 in sub-layer 1, and the other clears column 2 in sub-layers 0
    // and 1.
    engine.objMaterials.ApplyActiveStateToLayer(false);
    engine.objMaterials.ApplyActiveStateToSubLayers(false);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(regional(k, c).bActive, !((k == 1 && c <= 3) || (k <= 1 && c == 2)))
                << "layer " << k << " column " << c;
}

TEST_F(MaterialsTest, ClipboardCarriesRockFluidAndWellboreValues)
{
    rt.iCurrentSubLayer = 0;
    rt.iCurrentRegion = 0;
    Material(0, 0).dViscosity = 0.7;
    Material(0, 0).dXPrincipalDir = 12.0;
    Material(0, 0).bActive = false;
    Wellbore(0).dRateSkin = 0.004;
    // Argument 1 copies the current slot to PasteBuf and its wellbore data to Paste2Buf.
    engine.objMaterials.CutPasteRegionalMaterials(1);
    EXPECT_DOUBLE_EQ(engine.objMaterials.PasteBuf.dViscosity, 0.7);
    EXPECT_DOUBLE_EQ(engine.objMaterials.Paste2Buf.dRateSkin, 0.004);

    rt.iCurrentSubLayer = 3;
    rt.iCurrentRegion = 5;
    // Argument 2 pastes into the current slot (3, 5), but resets the direction to 90 and marks the
    // slot active.
    engine.objMaterials.CutPasteRegionalMaterials(2);
    EXPECT_DOUBLE_EQ(Material(3, 5).dViscosity, 0.7);
    EXPECT_DOUBLE_EQ(Material(3, 5).dXPrincipalDir, 90.0);
    EXPECT_TRUE(Material(3, 5).bActive);
    EXPECT_DOUBLE_EQ(Wellbore(3).dRateSkin, 0.004);

    // Copying column 0 to column 7 of sub-layer 0 keeps the inactive flag and still sets the
    // direction to 90.
    engine.objMaterials.CopyRegionMaterials(0, 0, 7);
    EXPECT_DOUBLE_EQ(Material(0, 7).dViscosity, 0.7);
    EXPECT_FALSE(Material(0, 7).bActive);
    EXPECT_DOUBLE_EQ(Material(0, 7).dXPrincipalDir, 90.0);
}

TEST_F(MaterialsTest, EquivalentParametersForTheHost)
{
    WELL_CONFIG& well = model.WellConfig;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{10.0, 30.0};
    well.perforations[1] = PERFORATION{50.0, 60.0};
    Wellbore(0).dRateSkin = 0.002;
    Material(0, 0).dPorosity = 0.18;
    rt.iFluidType = 1;
    rt.iProductionLayer = 0; // no simulator file written yet
    rt.iProductionRegion = 0;

    engine.objMaterials.SetupComplexParameters(0);
    const COMPLEX_PARAMETERS& p = model.ComplexParameters[0];
    EXPECT_EQ(p.iFluidType, 1);
    EXPECT_DOUBLE_EQ(p.fAvPorosity, 0.18);
    EXPECT_NEAR(p.fLayerThickness, 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.fWellboreRadius, 0.3);
    // D / (hp^2 / h^2) with hp = 30 and h = 100.
    EXPECT_NEAR(p.fNonDarcySkin, 0.002 / (900.0 / 10000.0), 1e-12);

    // SetupComplex passes the parameters on to the host record as model type 1 with one layer.
    engine.objMaterials.SetupComplex(0);
    EXPECT_EQ(hostRecord.iFluidType, 1);
    EXPECT_NEAR(hostRecord.fLayerThickness, 100.0, 1e-9);
    EXPECT_EQ(hostRecord.iModelType, 1);
    EXPECT_EQ(hostRecord.iNoOfLayers, 1);

    // No open length: no equivalent rate skin, and nothing non-finite.
    well.iNumPerforations = 0;
    engine.objMaterials.SetupComplexParameters(3);
    EXPECT_DOUBLE_EQ(model.ComplexParameters[3].fNonDarcySkin, 0.0);
}

TEST_F(MaterialsTest, PrincipalAxesLieInTheLayerPlane)
{
    model.IFPlanes[0] = PLANE{0.1, 0.0, 1.0, -1000.0};
    Material(0, 0).dXPrincipalDir = 90.0; // east
    DPOINT x, y;
    engine.objMaterials.CalculateXYPrincipalVect(0, x, y);
    EXPECT_NEAR(x.x, 1.0, 1e-12);
    EXPECT_NEAR(x.y, 0.0, 1e-12);
    EXPECT_NEAR(x.z, -0.1, 1e-12); // the plane falls 0.1 per unit eastwards
    // Y = n x X is perpendicular to both.
    EXPECT_NEAR(y.x * x.x + y.y * x.y + y.z * x.z, 0.0, 1e-12);
    EXPECT_NEAR(y.x * 0.1 + y.z * 1.0, 0.0, 1e-12);
}

TEST_F(MaterialsTest, HostLayerExchange)
{
    // Two host layers. Layer 1 holds the PVT values that GetPVTData reads back.
    LAYER layers[2]{};
    layers[1].OilPVT = OIL_PVT{1.3, 0.9, 1.2e-5};
    layers[1].GasPVT = GAS_PVT{0.8, 0.018, 2.5e-4};
    layers[1].RockProp.fAvPorosity = 0.22;
    layers[0].RockProp.fWaterSaturation = 0.3;
    CWtideGlobalData global{};
    global.iNumLayers = 2;
    global.lpLayers = layers;
    global.iCurrentLayer = 1;
    // Installs the stack object as the host's global data. It is cleared before this test returns.
    CFrmMainStatics::SetWtideGlobalData(&global);

    rt.iCurrentSubLayer = 0;
    rt.iCurrentRegion = 0;
    rt.iFluidType = 1;
    Material(0, 0).dPressure = 4000.0;
    Material(0, 0).dTemperature = 180.0;
    Material(0, 0).dPorosity = 0.15;
    // Writes the current material into host layer 0. Gas saturation is 1 - 0.3 water saturation.
    ASSERT_TRUE(engine.objMaterials.SetupPVTData());
    EXPECT_DOUBLE_EQ(layers[0].RockProp.fTestPressure, 4000.0);
    EXPECT_DOUBLE_EQ(layers[0].RockProp.fLayerTemperature, 180.0);
    EXPECT_DOUBLE_EQ(layers[0].RockProp.fAvPorosity, 0.15);
    EXPECT_DOUBLE_EQ(layers[0].RockProp.fGasSaturation, 0.7);

    // Argument 1 takes the gas values from host layer iCurrentLayer, and argument 0 takes the oil
    // values.
    ASSERT_TRUE(engine.objMaterials.GetPVTData(1));
    EXPECT_DOUBLE_EQ(Material(0, 0).dFVF, 0.8);
    EXPECT_DOUBLE_EQ(Material(0, 0).dViscosity, 0.018);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPorosity, 0.22);
    ASSERT_TRUE(engine.objMaterials.GetPVTData(0));
    EXPECT_DOUBLE_EQ(Material(0, 0).dCompressibility, 1.2e-5);

    // Layer indices outside the host's array are refused, not followed.
    global.iCurrentLayer = 2;
    // Host layer 2 is past iNumLayers, sub-layer 5 is past the host's array, and no host data at
    // all each give false.
    EXPECT_FALSE(engine.objMaterials.GetPVTData(0));
    rt.iCurrentSubLayer = 5;
    EXPECT_FALSE(engine.objMaterials.SetupPVTData());
    CFrmMainStatics::SetWtideGlobalData(nullptr);
    rt.iCurrentSubLayer = 0;
    EXPECT_FALSE(engine.objMaterials.SetupPVTData());
}

TEST_F(MaterialsTest, PvtCalculatorBringsTheHostsValuesIntoTheMaterial)
{
    LAYER layers[1]{};
    layers[0].RockProp.fWaterSaturation = 0.2;
    CWtideGlobalData global{};
    global.iNumLayers = 1;
    global.lpLayers = layers;
    CFrmMainStatics::SetWtideGlobalData(&global);
    // A host tool that reports fixed oil values and remembers what it saw.
    static double seenPressure = 0.0;
    VN_FLUID_PROPERTY_SERVICE service{};
    // A lambda without captures, so it converts to the service's function pointer. It records what
    // it saw in a static and reports success only for oil.
    service.VoronelFluidProperties = [](CWtideGlobalData* g, void*) -> int32_t {
        seenPressure = g->lpLayers[0].RockProp.fLayerPressure;
        g->lpLayers[0].OilPVT = OIL_PVT{1.41, 0.55, 1.7e-5};
        return g->iFluidType == 0 ? 1 : 0;
    };
    CDataPrepInterface::SetService(&service);

    rt.iFluidType = 0;
    rt.iCurrentSubLayer = 0;
    rt.iCurrentRegion = 0;
    Material(0, 0).dPressure = 4200.0;
    // The material pressure reaches the host as the layer pressure, and the returned oil FVF and
    // compressibility land in the material.
    EXPECT_TRUE(engine.objMaterials.RunPVTCalculator());
    EXPECT_DOUBLE_EQ(seenPressure, 4200.0);
    EXPECT_EQ(global.iFluidType, 0);
    EXPECT_DOUBLE_EQ(Material(0, 0).dFVF, 1.41);
    EXPECT_DOUBLE_EQ(Material(0, 0).dCompressibility, 1.7e-5);

    // A tool that did not calculate leaves the material alone, unless the
    // multiphase option asks for the host's values anyway.
    rt.iFluidType = 1;
    Material(0, 0).dFVF = 9.0;
    EXPECT_FALSE(engine.objMaterials.RunPVTCalculator());
    EXPECT_DOUBLE_EQ(Material(0, 0).dFVF, 9.0);
    global.bgMultiphasePseudo = 1;
    // The multiphase flag copies the host's gas FVF even though the tool reported failure.
    EXPECT_TRUE(engine.objMaterials.RunPVTCalculator());
    EXPECT_DOUBLE_EQ(Material(0, 0).dFVF, layers[0].GasPVT.fGasFVF);

    // Without pseudo-pressure tool the layer's values come back.
    layers[0].GasPVT.fGasFVF = 0.77;
    // With no tool, the call returns false, sets the temporary flag and copies the layer's gas FVF
    // of 0.77.
    EXPECT_FALSE(engine.objMaterials.RunPseudoPressures());
    EXPECT_EQ(global.bgTempMPPseudo, 1);
    EXPECT_DOUBLE_EQ(Material(0, 0).dFVF, 0.77);

    // Removes the service and the host data, whose stack objects end here.
    CDataPrepInterface::SetService(nullptr);
    CFrmMainStatics::SetWtideGlobalData(nullptr);
}
