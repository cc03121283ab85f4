#include "DefaultHostData.h"

#include <cstring>

namespace vnhost {
namespace {
enum Bound { kNone = 0, kExclusive = 1, kInclusive = 2 };

struct TitleRow {
    int number;
    const char* name;
    const char* symbol;
    double lower;
    int lowerKind;
    double upper;
    int upperKind;
    const char* unit;
    double multiply;
    const char* format;
};

// Display titles use the internal (oilfield) units; simulator titles convert
// to SI.
constexpr TitleRow kTitles[] = {
    {1, "Time", "t", 0.0, kNone, 0.0, kNone, "hr", 1.0, "%g"},
    {2, "Porosity", "phi", 0.0, kExclusive, 1.0, kInclusive, "fraction", 1.0, "%g"},
    {3, "Rate", "q", 0.0, kNone, 0.0, kNone, "STB/D", 1.0, "%g"},
    {4, "Wellbore radius", "rw", 0.0, kExclusive, 0.0, kNone, "ft", 1.0, "%g"},
    {5, "Length", "L", 0.0, kNone, 0.0, kNone, "ft", 1.0, "%.7g"},
    {6, "Length", "L", 0.0, kNone, 0.0, kNone, "ft", 1.0, "%.7g"},
    {7, "Permeability", "k", 0.0, kExclusive, 0.0, kNone, "md", 1.0, "%g"},
    {8, "Skin", "S", 0.0, kNone, 0.0, kNone, "", 1.0, "%g"},
    {9, "Rate-dependent skin", "D", 0.0, kNone, 0.0, kNone, "1/(Mscf/day)", 1.0, "%g"},
    {10, "Wellbore storage", "C", 0.0, kInclusive, 0.0, kNone, "bbl/psi", 1.0, "%g"},
    {11, "Temperature", "T", -459.67, kExclusive, 0.0, kNone, "deg F", 1.0, "%g"},
    {12, "Pressure", "p", 0.0, kExclusive, 0.0, kNone, "psia", 1.0, "%g"},
    {13, "Oil viscosity", "muo", 0.0, kExclusive, 0.0, kNone, "cp", 1.0, "%g"},
    {14, "Gas viscosity", "mug", 0.0, kExclusive, 0.0, kNone, "cp", 1.0, "%g"},
    {15, "Oil formation volume factor", "Bo", 0.0, kExclusive, 0.0, kNone, "RB/STB", 1.0, "%g"},
    {16, "Gas formation volume factor", "Bg", 0.0, kExclusive, 0.0, kNone, "RB/Mscf", 1.0, "%g"},
    {17, "Compressibility", "ct", 0.0, kExclusive, 0.0, kNone, "1/psi", 1.0, "%.4e"},
    {18, "Gas deviation factor", "Z", 0.0, kExclusive, 0.0, kNone, "", 1.0, "%g"},
    {19, "Gas rate", "qg", 0.0, kNone, 0.0, kNone, "Mscf/D", 1.0, "%g"},
    {20, "Permeability range", "k", 0.0, kExclusive, 100000.0, kInclusive, "md", 1.0, "%g"},
    {21, "Distance", "d", 0.0, kNone, 0.0, kNone, "ft", 1.0, "%g"},
    {22, "Angle", "theta", 0.0, kNone, 0.0, kNone, "degrees", 1.0, "%g"},
    {23, "Simulator length", "L", 0.0, kNone, 0.0, kNone, "m", 0.3048, "%g"},
    {24, "Simulator permeability", "k", 0.0, kNone, 0.0, kNone, "m2", 9.86923e-16, "%g"},
    {25, "Simulator porosity", "phi", 0.0, kNone, 0.0, kNone, "fraction", 1.0, "%g"},
    {26, "Simulator viscosity", "mu", 0.0, kNone, 0.0, kNone, "Pa.s", 0.001, "%g"},
    {27, "Simulator compressibility", "ct", 0.0, kNone, 0.0, kNone, "1/Pa", 1.4503773773020923e-4,
     "%g"},
    {28, "Simulator time", "t", 0.0, kNone, 0.0, kNone, "s", 3600.0, "%g"},
    {29, "Simulator porosity", "phi", 0.0, kNone, 0.0, kNone, "fraction", 1.0, "%g"},
    {30, "Simulator angle", "theta", 0.0, kNone, 0.0, kNone, "degrees", 1.0, "%g"},
    {31, "Simulator pressure", "p", 0.0, kNone, 0.0, kNone, "Pa", 6894.757293168361, "%g"},
};

template <std::size_t N> void CopyText(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}
} // namespace

void FillDefaultTitles(TITLEDATA_Info& titles)
{
    std::memset(&titles, 0, sizeof titles);
    for (const TitleRow& row : kTitles) {
        TITLEDATA_Entry& entry = titles.Titles[row.number - 1];
        CopyText(entry.szTitleName, row.name);
        CopyText(entry.szTitleSymbol, row.symbol);
        entry.dLower = row.lower;
        entry.dUpper = row.upper;
        CopyText(entry.szUnitName, row.unit);
        entry.dShift = 0.0;
        entry.dMultiply = row.multiply;
        CopyText(entry.szFloatFormat, "%.2f");
        CopyText(entry.szExpFormat, row.format);
        entry.iReserved1 = row.lowerKind;
        entry.iReserved2 = row.upperKind;
    }
    titles.iNoOfTitles = 31;
}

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
    layer.OilPVT = OIL_PVT{1.2, 0.8, 1.0e-5};
    layer.GasPVT = GAS_PVT{0.9, 0.02, 2.0e-4};
    layer.RockProp = ROCK_PROP{0.2, 5000.0, 5000.0, 200.0, 200.0, 0.25, 0.0};
    return layer;
}

namespace {
// The stand-in host holds its PVT values per layer and reports them as they
// are: the tools succeed when the current layer exists.
int32_t ReportLayerValues(CWtideGlobalData* global, void* /*user*/)
{
    return global != nullptr && global->lpLayers != nullptr && global->iCurrentLayer >= 0 &&
                   global->iCurrentLayer < global->iNumLayers
               ? 1
               : 0;
}

void NoRelativePermeabilityTool(CWtideGlobalData* /*global*/, void* /*user*/) {}
} // namespace

VN_FLUID_PROPERTY_SERVICE FluidPropertyService()
{
    return VN_FLUID_PROPERTY_SERVICE{ReportLayerValues, ReportLayerValues,
                                     NoRelativePermeabilityTool, nullptr};
}
} // namespace vnhost
