/*
 * Computes black-oil and gas properties in oilfield units (psia, degrees F) from empirical
 * correlations. OilProperties finds the bubble point and the solution gas at the given pressure.
 * It then builds formation volume factor, viscosity and compressibility on the saturated curve or,
 * above the bubble point, corrects them for undersaturated compression. GasProperties builds Bg,
 * viscosity and compressibility from one explicit Z-factor. Both combine oil or gas, water and
 * rock compressibility into a total weighted by water saturation, and the pressure must be above
 * zero because several terms divide by it.
 */
#include "FluidCorrelations.h"

#include <algorithm>
#include <cmath>

namespace vnhost {
namespace {
constexpr double kRankineOffset = 459.67;
constexpr double kAirMolarMass = 28.97;
constexpr double kGasConstant = 10.732; // psia ft3 / (lb-mol R)
constexpr double kPoundPerCubicFootToGramPerCc = 0.016018463;

double OilSpecificGravity(double api)
{
    // API 35 gives 141.5 / 166.5 = 0.850.
    return 141.5 / (131.5 + api);
}

// Standing's oil formation volume factor at the bubble point or below.
double SaturatedOilFVF(const BlackOilFluid& fluid, double rs, double temperatureF)
{
    const double f = rs * std::sqrt(fluid.gasGravity / OilSpecificGravity(fluid.apiGravity)) +
                     1.25 * temperatureF;
    return 0.9759 + 0.00012 * std::pow(f, 1.2);
}

// Vasquez and Beggs' isothermal oil compressibility.
double OilCompressibility(const BlackOilFluid& fluid, double rs, double pressure,
                          double temperatureF)
{
    // Divided by pressure, so it falls as pressure rises and is undefined at zero.
    return (-1433.0 + 5.0 * rs + 17.2 * temperatureF - 1180.0 * fluid.gasGravity +
            12.61 * fluid.apiGravity) /
           (1.0e5 * pressure);
}

// Beggs and Robinson: dead oil, then oil with gas in solution.
double SaturatedOilViscosity(const BlackOilFluid& fluid, double rs, double temperatureF)
{
    // x is T^-1.163 times a factor that falls with API gravity, and the dead-oil viscosity is 10^x
    // - 1. The factors a and b then scale it down for dissolved gas, both shrinking as rs grows.
    const double x = std::pow(temperatureF, -1.163) * std::exp(6.9824 - 0.04658 * fluid.apiGravity);
    const double deadOil = std::pow(10.0, x) - 1.0;
    const double a = 10.715 * std::pow(rs + 100.0, -0.515);
    const double b = 5.44 * std::pow(rs + 150.0, -0.338);
    return a * std::pow(deadOil, b);
}
} // namespace

double BubblePointPressure(const BlackOilFluid& fluid, double temperatureF)
{
    return 18.2 * (std::pow(fluid.solutionGOR / fluid.gasGravity, 0.83) *
                       std::pow(10.0, 0.00091 * temperatureF - 0.0125 * fluid.apiGravity) -
                   1.4);
}

double SolutionGOR(const BlackOilFluid& fluid, double pressure, double temperatureF)
{
    // At or above the bubble point all the gas is in solution. Below it, the bubble-point relation
    // is solved for rs at this pressure and capped at the fluid's total.
    if (pressure >= BubblePointPressure(fluid, temperatureF))
        return fluid.solutionGOR;
    const double rs = fluid.gasGravity *
                      std::pow((pressure / 18.2 + 1.4) * std::pow(10.0, 0.0125 * fluid.apiGravity -
                                                                            0.00091 * temperatureF),
                               1.2048);
    return std::min(rs, fluid.solutionGOR);
}

double GasZFactor(double gasGravity, double pressure, double temperatureF)
{
    // Pseudo-critical temperature (degrees R) and pressure (psia) from gas gravity. A gravity of
    // 0.7 gives 169.2 + 244.65 - 36.26 = 377.59 R and 756.8 - 91.75 - 1.76 = 663.29 psia.
    const double tpc = 169.2 + 349.5 * gasGravity - 74.0 * gasGravity * gasGravity;
    const double ppc = 756.8 - 131.07 * gasGravity - 3.6 * gasGravity * gasGravity;
    const double tpr = (temperatureF + kRankineOffset) / tpc;
    const double ppr = pressure / ppc;
    return 1.0 - 3.53 * ppr / std::pow(10.0, 0.9813 * tpr) +
           0.274 * ppr * ppr / std::pow(10.0, 0.8157 * tpr);
}

OIL_PVT OilProperties(const BlackOilFluid& fluid, double pressure, double temperatureF,
                      double waterSaturation)
{
    const double pb = BubblePointPressure(fluid, temperatureF);
    const double rs = SolutionGOR(fluid, pressure, temperatureF);
    OIL_PVT pvt{};
    double co = 0.0;
    if (pressure > pb) {
        co = OilCompressibility(fluid, rs, pressure, temperatureF);
        // Here rs equals the full solution GOR. pb - pressure is negative, so the FVF at pb
        // shrinks by exp(co (pb - p)), while the viscosity grows by (p / pb)^m.
        pvt.fOilFVF = SaturatedOilFVF(fluid, rs, temperatureF) * std::exp(co * (pb - pressure));
        const double m = 2.6 * std::pow(pressure, 1.187) * std::exp(-11.513 - 8.98e-5 * pressure);
        pvt.fOilViscosity =
            SaturatedOilViscosity(fluid, rs, temperatureF) * std::pow(pressure / pb, m);
    } else {
        // Below the bubble point the liquid's own compressibility is taken at
        // the current solution gas; the free gas is left to the gas case.
        co = OilCompressibility(fluid, rs, pressure, temperatureF);
        pvt.fOilFVF = SaturatedOilFVF(fluid, rs, temperatureF);
        pvt.fOilViscosity = SaturatedOilViscosity(fluid, rs, temperatureF);
    }
    // Total compressibility: oil weighted by 1 - Sw, water by Sw, plus the rock's.
    pvt.fSystemCompress = (1.0 - waterSaturation) * co +
                          waterSaturation * fluid.waterCompressibility + fluid.rockCompressibility;
    return pvt;
}

GAS_PVT GasProperties(const BlackOilFluid& fluid, double pressure, double temperatureF,
                      double waterSaturation)
{
    const double temperatureR = temperatureF + kRankineOffset;
    const double z = GasZFactor(fluid.gasGravity, pressure, temperatureF);
    GAS_PVT pvt{};
    pvt.fGasFVF = 5.02 * z * temperatureR / pressure; // RB/Mscf

    const double molarMass = kAirMolarMass * fluid.gasGravity;
    // Density is converted to g/cc, the unit the viscosity terms below are built on.
    const double density =
        pressure * molarMass / (z * kGasConstant * temperatureR) * kPoundPerCubicFootToGramPerCc;
    const double k = (9.4 + 0.02 * molarMass) * std::pow(temperatureR, 1.5) /
                     (209.0 + 19.0 * molarMass + temperatureR);
    const double x = 3.5 + 986.0 / temperatureR + 0.01 * molarMass;
    const double y = 2.4 - 0.2 * x;
    pvt.fGasViscosity = 1.0e-4 * k * std::exp(x * std::pow(density, y));

    const double step = 1.0;
    // A central difference of Z over plus and minus 1 psi gives dZ/dp for the gas compressibility
    // cg = 1/p - (dZ/dp)/Z.
    const double slope = (GasZFactor(fluid.gasGravity, pressure + step, temperatureF) -
                          GasZFactor(fluid.gasGravity, pressure - step, temperatureF)) /
                         (2.0 * step);
    const double cg = 1.0 / pressure - slope / z;
    pvt.fSystemCompress = (1.0 - waterSaturation) * cg +
                          waterSaturation * fluid.waterCompressibility + fluid.rockCompressibility;
    return pvt;
}

} // namespace vnhost
