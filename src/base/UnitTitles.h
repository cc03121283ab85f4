#pragma once

// The numbers of the host's unit titles: title n is element n - 1 of the
// table CUnitConversion::TitleData_VN. Titles 1 to 22 convert between the
// internal units and the units the user sees; titles 23 to 31 convert into
// the simulator's SI units for its input file. A length the user sees
// (kTitleLength) and a length written for the simulator (kTitleSimLength) go
// through different titles.
namespace vn {
// --- Values the user sees and types ----------------------------------------
inline constexpr int kTitlePorosity = 2;
// The wellbore radius; also the damage radius and the open-interval limits.
inline constexpr int kTitleWellboreRadius = 4;
// Lengths and coordinates of the plan view: x, depths, distances, spacings.
inline constexpr int kTitleLength = 5;
// The y coordinate of the well.
inline constexpr int kTitleLengthY = 6;
inline constexpr int kTitlePermeability = 7;
inline constexpr int kTitleSkin = 8;
inline constexpr int kTitleRateSkin = 9;
inline constexpr int kTitleTemperature = 11;
inline constexpr int kTitlePressure = 12;
inline constexpr int kTitleOilViscosity = 13;
// The viscosity of gas and condensate.
inline constexpr int kTitleGasViscosity = 14;
inline constexpr int kTitleOilFVF = 15;
// The formation volume factor of gas and condensate.
inline constexpr int kTitleGasFVF = 16;
inline constexpr int kTitleCompressibility = 17;
// The gas deviation (Z) factor.
inline constexpr int kTitleGasDeviation = 18;
// The range a permeability is checked against.
inline constexpr int kTitlePermeabilityRange = 20;
inline constexpr int kTitleAngle = 22;

// --- Values written for the simulator --------------------------------------
// Lengths and coordinates.
inline constexpr int kTitleSimLength = 23;
inline constexpr int kTitleSimPermeability = 24;
inline constexpr int kTitleSimDamagePorosity = 25;
inline constexpr int kTitleSimViscosity = 26;
inline constexpr int kTitleSimCompressibility = 27;
inline constexpr int kTitleSimRegionPorosity = 29;
// Well angles.
inline constexpr int kTitleSimAngle = 30;
inline constexpr int kTitleSimPressure = 31;
} // namespace vn
