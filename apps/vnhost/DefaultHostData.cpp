/*
 * Supplies the host's default data: the unit-title table in oilfield or metric display, the
 * reservoir summary record, one default layer and the fluid-property callbacks. FillDefaultTitles
 * copies each row of kTitles into the title slot of its number, taking either the oilfield or the
 * metric display. DefaultReservoirRecord and DefaultLayer return value-initialised records with
 * fixed values. FluidPropertyService bundles callbacks that recompute the current layer's oil or
 * gas properties from the correlations in FluidCorrelations.
 */
#include "DefaultHostData.h"

#include "FluidCorrelations.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace vnhost {
namespace {
// The kind of a bound, stored in a title's iReserved1 (lower) and iReserved2 (upper). kExclusive
// is a strict limit, and kInclusive allows the limit itself.
enum Bound { kNone = 0, kExclusive = 1, kInclusive = 2 };

// Conversion factors from the internal oilfield units.
constexpr double kFeetToMetres = 0.3048;
// Exact by definition: the barrel is 42 US gallons and 1 Mscf is a thousand cubic feet.
constexpr double kBarrelsToCubicMetres = 0.158987294928;
constexpr double kMscfToCubicMetres = 28.316846592;
constexpr double kPsiToBar = 0.0689475729316836;
constexpr double kPsiToPascal = 6894.757293168361;

// A bound's value counts only when its kind is not kNone, so kUnbounded and kPositive can leave
// their unused values at 0.
struct Bounds {
    double lower;
    int lowerKind;
    double upper;
    int upperKind;
};

struct Display {
    const char* unit;
    double shift;
    double multiply;
};

// A title in both display sets. Bounds are internal (oilfield) values, so
// they are the same whichever units the user sees.
struct TitleRow {
    // The number is 1-based and selects the slot Titles[number - 1].
    int number;
    const char* name;
    const char* symbol;
    Bounds bounds;
    Display oilfield;
    Display metric;
    // This becomes the entry's exponent format; every entry's float format is "%.2f" regardless.
    const char* format;
};

constexpr Bounds kUnbounded{0.0, kNone, 0.0, kNone};
// Strictly above zero with no upper limit, as for pressure or permeability.
constexpr Bounds kPositive{0.0, kExclusive, 0.0, kNone};

// Titles 1-22 are what the user sees; titles 23-31 convert into the
// simulator's SI units and are the same in both sets.
constexpr TitleRow kTitles[] = {
    {1, "Time", "t", kUnbounded, {"hr", 0, 1}, {"hr", 0, 1}, "%g"},
    {2,
     "Porosity",
     "phi",
     {0.0, kExclusive, 1.0, kInclusive},
     {"fraction", 0, 1},
     {"fraction", 0, 1},
     "%g"},
    {3, "Rate", "q", kUnbounded, {"STB/D", 0, 1}, {"m3/d", 0, kBarrelsToCubicMetres}, "%g"},
    {4, "Wellbore radius", "rw", kPositive, {"ft", 0, 1}, {"m", 0, kFeetToMetres}, "%g"},
    {5, "Length", "L", kUnbounded, {"ft", 0, 1}, {"m", 0, kFeetToMetres}, "%.7g"},
    {6, "Length", "L", kUnbounded, {"ft", 0, 1}, {"m", 0, kFeetToMetres}, "%.7g"},
    {7, "Permeability", "k", kPositive, {"md", 0, 1}, {"md", 0, 1}, "%g"},
    {8, "Skin", "S", kUnbounded, {"", 0, 1}, {"", 0, 1}, "%g"},
    {9,
     "Rate-dependent skin",
     "D",
     kUnbounded,
     {"1/(Mscf/day)", 0, 1},
     {"1/(m3/d)", 0, 1.0 / kMscfToCubicMetres},
     "%g"},
    {10,
     "Wellbore storage",
     "C",
     {0.0, kInclusive, 0.0, kNone},
     {"bbl/psi", 0, 1},
     {"m3/bar", 0, kBarrelsToCubicMetres / kPsiToBar},
     "%g"},
    {11,
     "Temperature",
     "T",
     {-459.67, kExclusive, 0.0, kNone},
     {"\xC2\xB0"
      "F",
      0, 1},
     {"\xC2\xB0"
      "C",
      -32.0, 5.0 / 9.0},
     "%g"},
    {12, "Pressure", "p", kPositive, {"psia", 0, 1}, {"bar", 0, kPsiToBar}, "%g"},
    {13, "Oil viscosity", "muo", kPositive, {"cp", 0, 1}, {"cP", 0, 1}, "%g"},
    {14, "Gas viscosity", "mug", kPositive, {"cp", 0, 1}, {"cP", 0, 1}, "%g"},
    {15, "Oil formation volume factor", "Bo", kPositive, {"RB/STB", 0, 1}, {"m3/m3", 0, 1}, "%g"},
    {16,
     "Gas formation volume factor",
     "Bg",
     kPositive,
     {"RB/Mscf", 0, 1},
     {"m3/m3", 0, kBarrelsToCubicMetres / kMscfToCubicMetres},
     "%g"},
    {17,
     "Compressibility",
     "ct",
     kPositive,
     {"1/psi", 0, 1},
     {"1/bar", 0, 1.0 / kPsiToBar},
     "%.4e"},
    {18, "Gas deviation factor", "Z", kPositive, {"", 0, 1}, {"", 0, 1}, "%g"},
    {19, "Gas rate", "qg", kUnbounded, {"Mscf/D", 0, 1}, {"m3/d", 0, kMscfToCubicMetres}, "%g"},
    {20,
     "Permeability range",
     "k",
     {0.0, kExclusive, 100000.0, kInclusive},
     {"md", 0, 1},
     {"md", 0, 1},
     "%g"},
    {21, "Distance", "d", kUnbounded, {"ft", 0, 1}, {"m", 0, kFeetToMetres}, "%g"},
    {22, "Angle", "theta", kUnbounded, {"degrees", 0, 1}, {"degrees", 0, 1}, "%g"},
    {23,
     "Simulator length",
     "L",
     kUnbounded,
     {"m", 0, kFeetToMetres},
     {"m", 0, kFeetToMetres},
     "%g"},
    {24,
     "Simulator permeability",
     "k",
     kUnbounded,
     {"m2", 0, 9.86923e-16},
     {"m2", 0, 9.86923e-16},
     "%g"},
    {25, "Simulator porosity", "phi", kUnbounded, {"fraction", 0, 1}, {"fraction", 0, 1}, "%g"},
    {26, "Simulator viscosity", "mu", kUnbounded, {"Pa.s", 0, 0.001}, {"Pa.s", 0, 0.001}, "%g"},
    {27,
     "Simulator compressibility",
     "ct",
     kUnbounded,
     {"1/Pa", 0, 1.0 / kPsiToPascal},
     {"1/Pa", 0, 1.0 / kPsiToPascal},
     "%g"},
    {28, "Simulator time", "t", kUnbounded, {"s", 0, 3600}, {"s", 0, 3600}, "%g"},
    {29, "Simulator porosity", "phi", kUnbounded, {"fraction", 0, 1}, {"fraction", 0, 1}, "%g"},
    {30, "Simulator angle", "theta", kUnbounded, {"degrees", 0, 1}, {"degrees", 0, 1}, "%g"},
    {31,
     "Simulator pressure",
     "p",
     kUnbounded,
     {"Pa", 0, kPsiToPascal},
     {"Pa", 0, kPsiToPascal},
     "%g"},
};

// Copies at most N - 1 characters and always terminates the field, so a longer text is cut short
// rather than overflowing it.
template <std::size_t N> void CopyText(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}
} // namespace

void FillDefaultTitles(TITLEDATA_Info& titles, DisplayUnits units)
{
    // Zeroing first leaves every slot not in kTitles empty and clears any text past each copied
    // string.
    std::memset(&titles, 0, sizeof titles);
    for (const TitleRow& row : kTitles) {
        const Display& display = units == DisplayUnits::Metric ? row.metric : row.oilfield;
        TITLEDATA_Entry& entry = titles.Titles[row.number - 1];
        CopyText(entry.szTitleName, row.name);
        CopyText(entry.szTitleSymbol, row.symbol);
        entry.dLower = row.bounds.lower;
        entry.dUpper = row.bounds.upper;
        CopyText(entry.szUnitName, display.unit);
        entry.dShift = display.shift;
        entry.dMultiply = display.multiply;
        CopyText(entry.szFloatFormat, "%.2f");
        CopyText(entry.szExpFormat, row.format);
        entry.iReserved1 = row.bounds.lowerKind;
        entry.iReserved2 = row.bounds.upperKind;
    }
    // This equals the 31 rows of kTitles, which are numbered 1 to 31 without gaps.
    titles.iNoOfTitles = 31;
}

// An exact, case-sensitive match, so "Metric" gives no value.
std::optional<DisplayUnits> DisplayUnitsNamed(std::string_view name)
{
    if (name == "oilfield")
        return DisplayUnits::Oilfield;
    if (name == "metric")
        return DisplayUnits::Metric;
    return std::nullopt;
}

// Value-initialised first, so every field not set below is zero. The record has one layer and one
// well, with 100 md, 20 % porosity and 50 ft at 5000 psia and 200 degrees F.
RESERVOIR_COPY1 DefaultReservoirRecord()
{
    RESERVOIR_COPY1 record{};
    record.iFluidType = 0;
    record.iNoOfLayers = 1;
    record.iNoOfWells = 1;
    record.iWellOrientation = 0;
    record.iModelType = 1;
    record.bLayerActive = 1;
    record.fRadialPerm = 100.0;
    record.fAvPorosity = 0.2;
    record.fLayerPressure = 5000.0;
    record.fLayerTemperature = 200.0;
    record.fLayerThickness = 50.0;
    record.fWellboreRadius = 0.3;
    record.fFVF = 1.2;
    record.fViscosity = 0.8;
    record.fSystemCompress = 1.0e-5;
    record.fDarcySkin = 0.0;
    record.fNonDarcySkin = 0.0;
    record.iBoundaryType = 0;
    record.fAbsPerm = 0.0;
    record.fInitZFactor = 0.0;
    return record;
}

LAYER DefaultLayer()
{
    LAYER layer{};
    // The same numbers 1.2, 0.8 and 1e-5 as the record's FVF, viscosity and system
    // compressibility.
    layer.OilPVT = OIL_PVT{1.2, 0.8, 1.0e-5};
    layer.GasPVT = GAS_PVT{0.9, 0.02, 2.0e-4};
    layer.RockProp = ROCK_PROP{0.2, 5000.0, 5000.0, 200.0, 200.0, 0.25, 0.0};
    return layer;
}

namespace {
// Null when there is no global object or layer array, or when iCurrentLayer lies outside 0 ..
// iNumLayers - 1. Callers take null as nothing to compute.
LAYER* CurrentLayer(CWtideGlobalData* global)
{
    if (global == nullptr || global->lpLayers == nullptr || global->iCurrentLayer < 0 ||
        global->iCurrentLayer >= global->iNumLayers)
        return nullptr;
    return &global->lpLayers[global->iCurrentLayer];
}

// The PVT calculator: the properties of the stand-in fluid at the current
// layer's pressure and temperature, oil or gas by the fluid type.
int32_t CalculateFluidProperties(CWtideGlobalData* global, void* /*user*/)
{
    LAYER* layer = CurrentLayer(global);
    // The negated test also rejects a NaN pressure, and a zero pressure would divide by zero in
    // the correlations. In either case it returns 0 without touching the layer.
    if (layer == nullptr || !(layer->RockProp.fLayerPressure > 0.0))
        return 0;
    const BlackOilFluid fluid;
    const ROCK_PROP& rock = layer->RockProp;
    // Fluid type 0 computes oil and any other value gas; only the matching PVT record is
    // overwritten.
    if (global->iFluidType == 0)
        layer->OilPVT = OilProperties(fluid, rock.fLayerPressure, rock.fLayerTemperature,
                                      rock.fWaterSaturation);
    else
        layer->GasPVT = GasProperties(fluid, rock.fLayerPressure, rock.fLayerTemperature,
                                      rock.fWaterSaturation);
    return 1;
}

// The pseudo-pressure tool of the stand-in host keeps the gas properties at
// the layer pressure up to date; it has no table of its own to build.
int32_t CalculatePseudoPressures(CWtideGlobalData* global, void* user)
{
    // Does the same work and gives the same result as the PVT calculator: 1 on success, 0 when
    // there is no valid layer.
    return CalculateFluidProperties(global, user);
}

// The stand-in host has no relative-permeability tool; nothing is read back.
void NoRelativePermeabilityTool(CWtideGlobalData* /*global*/, void* /*user*/) {}
} // namespace

VN_FLUID_PROPERTY_SERVICE FluidPropertyService()
{
    // The three callbacks in the service's member order, followed by a null last member.
    return VN_FLUID_PROPERTY_SERVICE{CalculateFluidProperties, CalculatePseudoPressures,
                                     NoRelativePermeabilityTool, nullptr};
}
} // namespace vnhost
