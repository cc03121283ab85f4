#pragma once

#include "VNNumDataPrep.h"

// Black-oil and gas properties from published correlations, in oilfield
// units (psia, deg F, RB/STB, RB/Mscf, cp, 1/psi). They stand in for the
// host's PVT calculator:
// - oil: Standing (1947) bubble point, solution gas and formation volume
//   factor; Vasquez and Beggs (1980) undersaturated compressibility and
//   viscosity; Beggs and Robinson (1975) dead and saturated oil viscosity;
// - gas: Sutton (1985) pseudo-critical properties, Papay (1968) Z factor,
//   Lee, Gonzalez and Eakin (1966) viscosity; gas compressibility from the
//   Z factor's slope.
namespace vnhost {

// The stand-in host's reservoir fluid.
struct BlackOilFluid {
    double apiGravity = 35.0;   // stock-tank oil
    double gasGravity = 0.75;   // air = 1
    double solutionGOR = 600.0; // scf/STB at and above the bubble point
    double waterCompressibility = 3.0e-6;
    double rockCompressibility = 4.0e-6;
};

double BubblePointPressure(const BlackOilFluid& fluid, double temperatureF);
double SolutionGOR(const BlackOilFluid& fluid, double pressure, double temperatureF);
double GasZFactor(double gasGravity, double pressure, double temperatureF);

// Formation volume factor, viscosity and total system compressibility.
OIL_PVT OilProperties(const BlackOilFluid& fluid, double pressure, double temperatureF,
                      double waterSaturation);
GAS_PVT GasProperties(const BlackOilFluid& fluid, double pressure, double temperatureF,
                      double waterSaturation);

} // namespace vnhost
