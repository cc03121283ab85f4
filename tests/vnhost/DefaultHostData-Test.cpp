/*
 * Checks the unit titles the host hands to the module. FillDefaultTitles builds a TITLEDATA_Info
 * for the chosen display units, and CopyStructures::UnitTitleCopy copies it into CUnitConversion's
 * shared title table. The tests then read titles by number, format internal values for display,
 * parse typed text back, and check range validation and its messages. The display titles come
 * first and the simulator's titles, checked by number from 23 up, stay SI in both unit sets. The
 * table is global, so each test loads it before reading it, and the fixture pins the culture so
 * that number text is predictable.
 */
#include "DefaultHostData.h"
#include "ModelFixture.h"
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "session/CopyStructures.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The stand-in host's unit titles as the module receives them.
class DefaultHostDataTest : public ModelFixture {
  protected:
    // The expected texts use a period as decimal separator, so the culture is fixed to en-US, and
    // the destructor resets it so the setting does not carry into other tests.
    DefaultHostDataTest() { SetCultureOverride("en-US"); }
    ~DefaultHostDataTest() override { SetCultureOverride(""); }

    // Rebuilds the shared title table for one unit set; a later call replaces what an earlier one
    // copied, which the SI test relies on when it loads both sets in turn.
    static void Load(vnhost::DisplayUnits units)
    {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles, units);
        CopyStructures::UnitTitleCopy(&titles);
    }
};
} // namespace

TEST_F(DefaultHostDataTest, OilfieldDisplayShowsTheInternalUnits)
{
    Load(vnhost::DisplayUnits::Oilfield);
    // There are 31 titles in all; the loop covers the first 22, which in oilfield display keep
    // internal values unchanged (multiply 1, shift 0) and must all carry a name and a symbol.
    EXPECT_EQ(CUnitConversion::TitleData_VN.iNoOfTitles, 31);
    for (int n = 1; n <= 22; ++n) {
        const TITLE_DATA& title = CUnitConversion::bGetTitleData(n);
        EXPECT_DOUBLE_EQ(title.dMultiply, 1.0) << n;
        EXPECT_DOUBLE_EQ(title.dShift, 0.0) << n;
        EXPECT_FALSE(title.szTitleName.empty()) << n;
        EXPECT_FALSE(title.szTitleSymbol.empty()) << n;
        // Titles 5 and 6 show seven significant digits, title 17 (1/psi) a four-decimal exponent
        // form, and every other display title plain %g.
        const char* format = n == 5 || n == 6 ? "%.7g" : n == 17 ? "%.4e" : "%g";
        EXPECT_EQ(title.szExpFormat, format) << n;
    }
    EXPECT_EQ(CUnitConversion::bGetTitleData(5).szUnitName, "ft");
    EXPECT_EQ(CUnitConversion::bGetTitleData(7).szUnitName, "md");
    EXPECT_EQ(CUnitConversion::bGetTitleData(12).szUnitName, "psia");
    EXPECT_EQ(CUnitConversion::bGetTitleData(13).szUnitName, "cp");
    EXPECT_EQ(CUnitConversion::bGetTitleData(11).szUnitName, "\xC2\xB0"
                                                             "F");
    EXPECT_EQ(CUnitConversion::bGetTitleData(17).szUnitName, "1/psi");
    EXPECT_EQ(CUnitConversion::bGetTitleData(22).szUnitName, "degrees");
    // The skin has no unit label.
    EXPECT_EQ(CUnitConversion::bGetTitleData(8).szUnitName, "");
}

TEST_F(DefaultHostDataTest, TheModulesTitleNumbersNameTheHostsTitles)
{
    Load(vnhost::DisplayUnits::Oilfield);
    const struct {
        int title;
        const char* name;
        const char* unit;
    } cases[] = {
        {vn::kTitlePorosity, "Porosity", "fraction"},
        {vn::kTitleWellboreRadius, "Wellbore radius", "ft"},
        {vn::kTitleLength, "Length", "ft"},
        {vn::kTitleLengthY, "Length", "ft"},
        {vn::kTitlePermeability, "Permeability", "md"},
        {vn::kTitleSkin, "Skin", ""},
        {vn::kTitleRateSkin, "Rate-dependent skin", "1/(Mscf/day)"},
        {vn::kTitleTemperature, "Temperature",
         "\xC2\xB0"
         "F"},
        {vn::kTitlePressure, "Pressure", "psia"},
        {vn::kTitleOilViscosity, "Oil viscosity", "cp"},
        {vn::kTitleGasViscosity, "Gas viscosity", "cp"},
        {vn::kTitleOilFVF, "Oil formation volume factor", "RB/STB"},
        {vn::kTitleGasFVF, "Gas formation volume factor", "RB/Mscf"},
        {vn::kTitleCompressibility, "Compressibility", "1/psi"},
        {vn::kTitleGasDeviation, "Gas deviation factor", ""},
        {vn::kTitlePermeabilityRange, "Permeability range", "md"},
        {vn::kTitleAngle, "Angle", "degrees"},
        // The simulator's titles: SI whatever the user sees.
        {vn::kTitleSimLength, "Simulator length", "m"},
        {vn::kTitleSimPermeability, "Simulator permeability", "m2"},
        {vn::kTitleSimDamagePorosity, "Simulator porosity", "fraction"},
        {vn::kTitleSimViscosity, "Simulator viscosity", "Pa.s"},
        {vn::kTitleSimCompressibility, "Simulator compressibility", "1/Pa"},
        {vn::kTitleSimRegionPorosity, "Simulator porosity", "fraction"},
        {vn::kTitleSimAngle, "Simulator angle", "degrees"},
        {vn::kTitleSimPressure, "Simulator pressure", "Pa"},
    };
    // Two pairs of constants (the two lengths and the two simulator porosities) expect the same
    // name and unit, so this checks only the text each constant selects, not that the pair are
    // distinct titles.
    for (const auto& c : cases) {
        EXPECT_EQ(CUnitConversion::bGetTitleData(c.title).szTitleName, c.name) << c.title;
        EXPECT_EQ(CUnitConversion::bGetTitleData(c.title).szUnitName, c.unit) << c.title;
    }
}

TEST_F(DefaultHostDataTest, RangesOfTheCheckedQuantities)
{
    Load(vnhost::DisplayUnits::Oilfield);
    const struct {
        int title;
        double value;
        bool valid;
        const char* message;
    } cases[] = {
        {2, 1.0, true, ""},
        {2, 0.0, false, "0 < phi <= 1\r\n"},
        {20, 100000.0, true, ""},
        {20, 0.0, false, "0 < k <= 100000\r\n"},
        {12, 0.0, false, "0 < p\r\n"},
        {13, 0.0, false, "0 < muo\r\n"},
        {14, -0.1, false, "0 < mug\r\n"},
        {15, 0.0, false, "0 < Bo\r\n"},
        {16, 0.0, false, "0 < Bg\r\n"},
        {17, 0.0, false, "0 < ct\r\n"},
        {17, 3e-6, true, ""},
        {18, 0.0, false, "0 < Z\r\n"},
        {18, 0.9, true, ""},
    };
    // Each case starts with an empty error string, so an empty expected message also shows that a
    // valid value adds no text. Where an upper bound exists it is inclusive and the lower bound
    // exclusive: porosity 1.0 and permeability range 100000 pass, while 0.0 fails. Every message
    // ends in CRLF.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(CUnitConversion::bValidateTitleValue(c.title, c.value, error), c.valid)
            << c.title;
        EXPECT_EQ(error, c.message) << c.title;
    }
}

TEST_F(DefaultHostDataTest, SimulatorTitlesConvertToSI)
{
    // The multipliers are fixed SI factors, for example 0.3048 m per ft and 6894.757 Pa per psi,
    // applied to the internal oilfield value, so they must come out the same whichever display set
    // is loaded.
    for (auto units : {vnhost::DisplayUnits::Oilfield, vnhost::DisplayUnits::Metric}) {
        Load(units);
        const struct {
            int title;
            double multiply;
        } cases[] = {{23, 0.3048}, {24, 9.86923e-16},           {25, 1.0},
                     {26, 0.001},  {27, 1.4503773773020923e-4}, {29, 1.0},
                     {30, 1.0},    {31, 6894.757293168361}};
        for (const auto& c : cases) {
            EXPECT_DOUBLE_EQ(CUnitConversion::bGetTitleData(c.title).dMultiply, c.multiply)
                << c.title;
            EXPECT_DOUBLE_EQ(CUnitConversion::bGetTitleData(c.title).dShift, 0.0) << c.title;
        }
    }
}

TEST_F(DefaultHostDataTest, MetricDisplayAppliesShiftsAndMultipliers)
{
    Load(vnhost::DisplayUnits::Metric);
    const struct {
        int title;
        double internal;
        const char* shown;
        const char* unit;
    } cases[] = {
        {5, 1000.0, "304.8", "m"},
        {4, 1.0, "0.3048", "m"},
        {11, 212.0, "100",
         "\xC2\xB0"
         "C"},
        {11, 32.0, "0",
         "\xC2\xB0"
         "C"},
        {12, 14.503773773020923, "1", "bar"},
        {13, 0.8, "0.8", "cP"},
        {17, 1e-5, "1.4504e-004", "1/bar"},
        {7, 100.0, "100", "md"},
    };
    // Worked cases: 1000 ft × 0.3048 = 304.8 m, 212 °F gives 100 °C and 32 °F gives 0 °C.
    // Viscosity only relabels cp as cP, and permeability stays md. Title 17 keeps its %.4e format:
    // 1e-5 1/psi × 14.5038 psi/bar = 1.4504e-004 1/bar, with a three-digit exponent.
    for (const auto& c : cases) {
        EXPECT_EQ(CUnitConversion::DisplayParameterText(c.title, c.internal), c.shown) << c.title;
        EXPECT_EQ(CUnitConversion::bGetTitleData(c.title).szUnitName, c.unit) << c.title;
    }
    // Typed metric values are stored in oilfield units.
    EXPECT_NEAR(CUnitConversion::fValidateForDoubleValue("100", 11), 212.0, 1e-9);
    EXPECT_NEAR(CUnitConversion::fValidateForDoubleValue("0.3048", 5), 1.0, 1e-12);
    EXPECT_NEAR(CUnitConversion::fValidateForDoubleValue("1", 12), 14.503773773020923, 1e-9);
    // The bounds stay internal; the message shows them in metric units.
    std::string error;
    // -500 °F lies below the temperature's lower bound; the message shows that bound converted to
    // -273.15 °C, which corresponds to -459.67 °F internally.
    EXPECT_FALSE(CUnitConversion::bValidateTitleValue(11, -500.0, error));
    EXPECT_EQ(error, "-273.15 < T\r\n");
}

TEST_F(DefaultHostDataTest, UnitSetsAreNamedOnTheCommandLine)
{
    // Only these two names map to a unit set; any other text, including an empty one, gives no
    // value.
    EXPECT_EQ(vnhost::DisplayUnitsNamed("metric"), vnhost::DisplayUnits::Metric);
    EXPECT_EQ(vnhost::DisplayUnitsNamed("oilfield"), vnhost::DisplayUnits::Oilfield);
    EXPECT_FALSE(vnhost::DisplayUnitsNamed("imperial").has_value());
    EXPECT_FALSE(vnhost::DisplayUnitsNamed("").has_value());
}
