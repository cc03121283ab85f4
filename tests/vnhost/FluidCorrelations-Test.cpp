/*
 * Checks the black-oil correlations against hand-worked values: bubble point, solution gas-oil
 * ratio, formation volume factors, viscosities, Z factor and total compressibility, and then the
 * fluid-property service through which the host's current layer gets these values written into it.
 */
#include "FluidCorrelations.h"

#include <gtest/gtest.h>

// Expected values worked out by hand from the published correlations for a
// 35 API oil with 600 scf/STB of 0.75-gravity gas at 200 deg F.
TEST(FluidCorrelations, OilPropertiesAboveAndBelowTheBubblePoint)
{
    const vnhost::BlackOilFluid fluid;
    // Above the bubble point all 600 scf/STB is in solution, so Rs stops at the full value; at
    // 1500 psia, below it, only about 316 scf/STB remains dissolved.
    EXPECT_NEAR(vnhost::BubblePointPressure(fluid, 200.0), 2569.5123, 1e-3);
    EXPECT_NEAR(vnhost::SolutionGOR(fluid, 1500.0, 200.0), 316.31649, 1e-4);
    EXPECT_DOUBLE_EQ(vnhost::SolutionGOR(fluid, 4000.0, 200.0), 600.0);

    const OIL_PVT undersaturated = vnhost::OilProperties(fluid, 5000.0, 200.0, 0.0);
    EXPECT_NEAR(undersaturated.fOilFVF, 1.3193065, 1e-6);
    EXPECT_NEAR(undersaturated.fOilViscosity, 0.67436373, 1e-6);
    // co + cf with no water.
    EXPECT_NEAR(undersaturated.fSystemCompress, 9.1267e-06 + 4.0e-6, 1e-12);

    const OIL_PVT saturated = vnhost::OilProperties(fluid, 1500.0, 200.0, 0.25);
    EXPECT_NEAR(saturated.fOilFVF, 1.2075928, 1e-6);
    // Below the bubble point less gas is dissolved, so the saturated oil must come out more
    // viscous than the undersaturated oil.
    EXPECT_GT(saturated.fOilViscosity, undersaturated.fOilViscosity);
}

TEST(FluidCorrelations, GasPropertiesAtReservoirConditions)
{
    const vnhost::BlackOilFluid fluid;
    EXPECT_NEAR(vnhost::GasZFactor(0.75, 3000.0, 200.0), 0.88608477, 1e-7);
    const GAS_PVT gas = vnhost::GasProperties(fluid, 3000.0, 200.0, 0.0);
    EXPECT_NEAR(gas.fGasFVF, 0.97810272, 1e-7);
    EXPECT_NEAR(gas.fGasViscosity, 0.020532583, 1e-8);
    // Close to 1/p for a nearly ideal gas, plus the rock.
    EXPECT_GT(gas.fSystemCompress, 1.0 / 3000.0 * 0.8);
    EXPECT_LT(gas.fSystemCompress, 1.0 / 3000.0 * 1.5);
}

#include "DefaultHostData.h"

TEST(FluidCorrelations, PvtCalculatorFillsTheHostsCurrentLayer)
{
    LAYER layers[2]{vnhost::DefaultLayer(), vnhost::DefaultLayer()};
    layers[1].RockProp.fLayerPressure = 3000.0;
    layers[1].RockProp.fLayerTemperature = 200.0;
    layers[1].RockProp.fWaterSaturation = 0.0;
    CWtideGlobalData global{};
    global.iNumLayers = 2;
    global.lpLayers = layers;
    global.iCurrentLayer = 1;
    const VN_FLUID_PROPERTY_SERVICE service = vnhost::FluidPropertyService();

    global.iFluidType = 1;
    // iCurrentLayer indexes lpLayers from zero, so 1 fills layers[1] and leaves layers[0] at its
    // defaults; with fluid type 1 the service writes the gas PVT, and it returns 1 on success.
    ASSERT_EQ(service.VoronelFluidProperties(&global, service.user), 1);
    EXPECT_NEAR(layers[1].GasPVT.fGasFVF, 0.97810272, 1e-7);
    EXPECT_DOUBLE_EQ(layers[0].GasPVT.fGasFVF, vnhost::DefaultLayer().GasPVT.fGasFVF);

    global.iCurrentLayer = 2; // beyond the host's layers
    // Index 2 equals iNumLayers, so the service rejects it and returns 0.
    EXPECT_EQ(service.VoronelFluidProperties(&global, service.user), 0);
}
