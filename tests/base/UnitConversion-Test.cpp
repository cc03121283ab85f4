#include "base/MessageTable.h"
#include "base/UnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {
// Titles used below, by number.
enum : int {
    kPlain = 1,       // user = internal
    kPorosity = 2,    // 0 < phi <= 1
    kLength7 = 5,     // "%.7g"
    kApi = 9,         // specific gravity <-> API gravity
    kCelsius = 11,    // degrees F inside, degrees C shown
    kPressure = 12,   // psi inside, bar shown
    kExponent = 17,   // "%.4e"
    kBlank = 19,      // left blank by the host
    kPermRange = 20,  // 0 < k <= 100000
    kOddFormat = 21,  // a format the display does not know
    kUpperOnly = 22,  // p <= 5000
    kCompressed = 23, // 1/psi inside, 1/bar shown, "%.4e", 0 < c <= 1e-3
    kTiny = 24,       // a display unit 1e300 times the internal one
};

TITLE_DATA Title(const char* symbol, double shift, double multiply, const char* format,
                 int lowerKind = 0, double lower = 0.0, int upperKind = 0, double upper = 0.0)
{
    TITLE_DATA t;
    t.szTitleName = symbol;
    t.szTitleSymbol = symbol;
    t.szUnitName = "unit";
    t.dShift = shift;
    t.dMultiply = multiply;
    t.szExpFormat = format;
    t.iReserved1 = lowerKind;
    t.dLower = lower;
    t.iReserved2 = upperKind;
    t.dUpper = upper;
    return t;
}

// A title table of the test's own, and the "en-US" culture; both are
// restored afterwards.
class UnitConversionTest : public ::testing::Test {
  protected:
    UnitConversionTest() : saved(CUnitConversion::TitleData_VN)
    {
        SetCultureOverride("en-US");
        TITLEDATA_VNNumDataPrep table;
        table.iNoOfTitles = 31;
        auto& t = table.getTitleData;
        t[kPlain - 1] = Title("x", 0, 1, "%g");
        t[kPorosity - 1] = Title("phi", 0, 1, "%g", 1, 0.0, 2, 1.0);
        t[kLength7 - 1] = Title("L", 0, 1, "%.7g");
        t[kApi - 1] = Title("API", -1, -1, "%g", 1, 0.5, 2, 1.0);
        t[kCelsius - 1] = Title("T", -32, 5.0 / 9.0, "%g", 1, -459.67);
        t[kPressure - 1] = Title("p", 0, 0.0689475729316836, "%g", 1, 0.0);
        t[kExponent - 1] = Title("ct", 0, 1, "%.4e");
        t[kPermRange - 1] = Title("k", 0, 1, "%g", 1, 0.0, 2, 100000.0);
        t[kOddFormat - 1] = Title("z", 0, 1, "%s%n");
        t[kUpperOnly - 1] = Title("p", 0, 1, "%g", 0, 0.0, 2, 5000.0);
        t[kCompressed - 1] = Title("c", 0, 14.503773773020923, "%.4e", 1, 0.0, 2, 1e-3);
        t[kTiny - 1] = Title("t", 0, 1e-300, "%g");
        CUnitConversion::TitleData_VN = table;
    }
    ~UnitConversionTest() override
    {
        CUnitConversion::TitleData_VN = saved;
        SetCultureOverride("");
    }

    TITLEDATA_VNNumDataPrep saved;
};
} // namespace

TEST_F(UnitConversionTest, DisplayTextFollowsTheTitlesFormat)
{
    const struct {
        int title;
        double internal;
        const char* expected;
    } cases[] = {
        // Exactly 0 is "0" whatever the format.
        {kPlain, 0.0, "0"},
        {kLength7, 0.0, "0"},
        {kExponent, 0.0, "0"},
        {kOddFormat, 0.0, "0"},
        {kExponent, -0.0, "0"},
        // "%.4e": four decimals, three exponent digits.
        {kExponent, 12345.0, "1.2345e+004"},
        {kExponent, -1.5e-7, "-1.5000e-007"},
        {kExponent, 1e-300, "1.0000e-300"},
        // "%g": six significant digits, trailing zeros dropped.
        {kPlain, 12345.0, "12345"},
        {kPlain, 1200000.0, "1.2e+06"},
        {kPlain, 2.5, "2.5"},
        {kPlain, 1.0 / 3.0, "0.333333"},
        {kPlain, 0.0001, "0.0001"},
        {kPlain, 0.00001, "1e-05"},
        {kPlain, 999999.4, "999999"},
        {kPlain, 999999.6, "1e+06"},
        {kPlain, -0.5, "-0.5"},
        // "%.7g": seven significant digits.
        {kLength7, 1234.5678, "1234.568"},
        {kLength7, 1234567.0, "1234567"},
        {kLength7, 12345678.0, "1.234568e+07"},
        // An unknown format shows as "%g" and is never used as a format.
        {kOddFormat, 12345.678, "12345.7"},
        // Shift and multiply.
        {kCelsius, 212.0, "100"},
        {kCelsius, 32.0, "0"},
        {kPressure, 14.503773773020923, "1"},
        // Specific gravity 1 is API gravity 10.
        {kApi, 1.0, "10"},
        // A blank title shows the value unchanged.
        {kBlank, 3.5, "3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUnitConversion::DisplayParameterText(c.title, c.internal), c.expected)
            << "title " << c.title << ", value " << c.internal;
}

TEST_F(UnitConversionTest, DisplayStringValueShowsFifteenDigits)
{
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 0.1 + 0.2), "0.3");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 123456789012.5), "123456789012.5");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 1e20), "1e+20");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 0.0), "0");
    // Not the title's display format: 15 digits for "%.4e" too.
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kExponent, 12345.0), "12345");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kCelsius, 50.0), "10");
}

TEST_F(UnitConversionTest, TypedValuesAreReadAndConvertedToInternalUnits)
{
    const struct {
        const char* text;
        int title;
        double internal;
    } cases[] = {
        {"10", kApi, 1.0},
        {"0", kApi, 0.0},
        {"100", kCelsius, 212.0},
        {"1", kPressure, 14.503773773020923},
        // Letters and numbers outside the single-precision range store 0.
        {"abc", kPlain, 0.0},
        {"12abc", kPlain, 0.0},
        {"", kPlain, 0.0},
        {"1e39", kPlain, 0.0},
        {"-1e39", kPlain, 0.0},
        {"1e-39", kPlain, 0.0},
        {"3.4e38", kPlain, 3.4e38},
        {"1.2e-38", kPlain, 1.2e-38},
        // A blank title stores the typed value.
        {"7.25", kBlank, 7.25},
        // Every number style.
        {"  42  ", kPlain, 42.0},
        {"+5", kPlain, 5.0},
        {"-5", kPlain, -5.0},
        {"5-", kPlain, -5.0},
        {"(1,234.5)", kPlain, -1234.5},
        {"$12", kPlain, 12.0},
        {"12$", kPlain, 12.0},
        {"-$12", kPlain, -12.0},
        {"1.5E3", kPlain, 1500.0},
        {"2e-3", kPlain, 0.002},
        {".5", kPlain, 0.5},
        {"5.", kPlain, 5.0},
        {"1,000,000", kPlain, 1e6},
        // Malformed numbers.
        {"1e", kPlain, 0.0},
        {".", kPlain, 0.0},
        {"1.2.3", kPlain, 0.0},
        {",5", kPlain, 0.0},
        {"(5", kPlain, 0.0},
        {"5)", kPlain, 0.0},
        {"--5", kPlain, 0.0},
        {"- 5", kPlain, 0.0},
        {"nan", kPlain, 0.0},
        {"Infinity", kPlain, 0.0},
        {"0x10", kPlain, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CUnitConversion::fValidateForDoubleValue(c.text, c.title), c.internal)
            << "'" << c.text << "' with title " << c.title;
}

TEST_F(UnitConversionTest, TypedTextsThatGiveNoValueSayWhy)
{
    const struct {
        const char* text;
        int title;
        std::string_view fault; // empty: the text gives `internal`
        double internal;
    } cases[] = {
        {"abc", kPlain, CUnitConversion::kNotANumberKey, 0.0},
        {"", kPlain, CUnitConversion::kNotANumberKey, 0.0},
        {"1,5", kPlain, CUnitConversion::kNotANumberKey, 0.0},
        {"1e39", kPlain, CUnitConversion::kTooLargeKey, 0.0},
        {"-1e308", kPlain, CUnitConversion::kTooLargeKey, 0.0},
        // Finite when typed, beyond double once converted.
        {"1e10", kTiny, CUnitConversion::kTooLargeKey, 0.0},
        {"1e-10", kTiny, {}, 1e290},
        // Below the normal single-precision range: a typed 0.
        {"1e-39", kCelsius, {}, 32.0},
        {"1,500", kPlain, {}, 1500.0},
        {"100", kCelsius, {}, 212.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' with title " + std::to_string(c.title));
        const CUnitConversion::TypedValue typed = CUnitConversion::ReadTypedValue(c.text, c.title);
        EXPECT_EQ(typed.faultKey, c.fault);
        EXPECT_EQ(typed.value.has_value(), c.fault.empty());
        if (typed.value) {
            EXPECT_DOUBLE_EQ(*typed.value, c.internal);
        }
        // The reason is a message of the table.
        if (!c.fault.empty()) {
            EXPECT_TRUE(CResourceManager(CResourceManager::kWinFormStrings).GetString(c.fault));
        }
    }
}

TEST_F(UnitConversionTest, RegionalParsingKeepsLargeValuesThatTextBoxesDrop)
{
    // Only the reading of a text box drops values outside the single range.
    EXPECT_DOUBLE_EQ(CUnitConversion::dValidateValue("1e39"), 1e39);
    EXPECT_DOUBLE_EQ(CUnitConversion::dValidateValue("x"), 0.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::ConvertStringToDouble("1e39"), 1e39);
    // Values beyond double are unparsable.
    EXPECT_DOUBLE_EQ(CUnitConversion::ConvertStringToDouble("1e400"), 0.0);
}

TEST_F(UnitConversionTest, ApiGravityConvertsBothWaysAndGuardsItsPoles)
{
    const TITLE_DATA& api = CUnitConversion::bGetTitleData(kApi);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertInternalToUserUnit(api, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertUserToInternalUnit(api, 10.0), 1.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertInternalToUserUnit(api, 141.5 / 141.5), 10.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertUserToInternalUnit(api, 45.0), 141.5 / 176.5);
    // Inputs below 1e-8 give 0 in both directions.
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertInternalToUserUnit(api, 5e-9), 0.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertUserToInternalUnit(api, -5e-9), 0.0);
    // -131.5 API is no specific gravity: 0 instead of an infinite value.
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertUserToInternalUnit(api, -131.5), 0.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fValidateForDoubleValue("-131.5", kApi), 0.0);
}

TEST_F(UnitConversionTest, ApiGravityIsRecognisedWithinASinglePrecisionTolerance)
{
    // The tolerance is 1e-8 held in single precision: 9.99999993922529e-09.
    EXPECT_TRUE(CUnitConversion::bIsApiGravityTitle(Title("g", -1.0 + 9.9e-9, -1.0, "%g")));
    EXPECT_FALSE(CUnitConversion::bIsApiGravityTitle(Title("g", -1.0 + 1.0e-8, -1.0, "%g")));
    EXPECT_FALSE(CUnitConversion::bIsApiGravityTitle(Title("g", -1.0, -1.0 + 2e-8, "%g")));
    EXPECT_FALSE(CUnitConversion::bIsApiGravityTitle(Title("g", 0.0, 1.0, "%g")));
}

TEST_F(UnitConversionTest, BlankTitleConvertsAsIdentity)
{
    const TITLE_DATA blank;
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertInternalToUserUnit(blank, 12.5), 12.5);
    EXPECT_DOUBLE_EQ(CUnitConversion::fConvertUserToInternalUnit(blank, 12.5), 12.5);
    EXPECT_DOUBLE_EQ(CUnitConversion::fValidateForDoubleValue("4", 0), 4.0);
    EXPECT_DOUBLE_EQ(CUnitConversion::fValidateForDoubleValue("4", 40), 4.0);
}

TEST_F(UnitConversionTest, RemoveExpZerosTrimsOnlyFixedNotation)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"2.50", "2.5"},
                 {"3.000", "3"},
                 {"10.010", "10.01"},
                 {"0.0", "0"},
                 {"100", "100"},
                 {"1.0e+05", "1.0e+05"},
                 {"2.50E3", "2.50E3"},
                 {"1,50", "1,50"},
                 {"", ""},
                 {".", ""},
                 {"1.2345e+004", "1.2345e+004"}};
    for (const auto& c : cases)
        EXPECT_EQ(CUnitConversion::RemoveExpZeros(c.text), c.expected) << c.text;
}

TEST_F(UnitConversionTest, RangeCheckAcceptsRejectsAndDescribesTheRange)
{
    const struct {
        int title;
        double value;
        bool valid;
        const char* message;
    } cases[] = {
        // 0 < phi <= 1, with 1e-8 of tolerance on the inclusive bound.
        {kPorosity, 0.5, true, ""},
        {kPorosity, 1.0 + 5e-9, true, ""},
        {kPorosity, 1.0 + 2e-8, false, "0 < phi <= 1\r\n"},
        {kPorosity, 0.0, false, "0 < phi <= 1\r\n"},
        {kPorosity, 1e-12, true, ""},
        {kPorosity, std::numeric_limits<double>::quiet_NaN(), false, "0 < phi <= 1\r\n"},
        // One bound only; the other has kind 0.
        {kPressure, -1.0, false, "0 < p\r\n"},
        {kUpperOnly, 5000.0 + 1e-9, true, ""},
        {kUpperOnly, 5001.0, false, "p <= 5000\r\n"},
        {kCelsius, -500.0, false, "-273.15 < T\r\n"},
        // "%g" bounds show up to 15 digits.
        {kPermRange, 100001.0, false, "0 < k <= 100000\r\n"},
        // API gravity turns the operators: SG 0.5 is API 151.5, SG 1 is API 10.
        {kApi, 0.75, true, ""},
        {kApi, 0.4, false, "151.5 > API >= 10\r\n"},
        // "%.4e" bounds appear as the display shows them.
        {kCompressed, 2e-3, false, "0 < c <= 1.4504e-002\r\n"},
        // No bounds: everything is valid.
        {kPlain, -1e300, true, ""},
        {kBlank, 1e300, true, ""},
        // Titles outside the table fail silently.
        {0, 0.5, false, ""},
        {-3, 0.5, false, ""},
        {32, 0.5, false, ""},
    };
    for (const auto& c : cases) {
        std::string error = "before\r\n";
        EXPECT_EQ(CUnitConversion::bValidateTitleValue(c.title, c.value, error), c.valid)
            << "title " << c.title << ", value " << c.value;
        EXPECT_EQ(error, std::string("before\r\n") + c.message)
            << "title " << c.title << ", value " << c.value;
    }
}

TEST_F(UnitConversionTest, RangeCheckRendersSevenDigitBoundsInTheGeneralForm)
{
    TITLE_DATA& title = CUnitConversion::bGetTitleData(kLength7);
    title.iReserved1 = 2;
    title.dLower = 1234.56789;
    std::string error;
    EXPECT_FALSE(CUnitConversion::bValidateTitleValue(kLength7, 0.0, error));
    EXPECT_EQ(error, "1234.568 <= L\r\n");
}

TEST_F(UnitConversionTest, TitleAboveTheReportedCountFailsEveryCheck)
{
    CUnitConversion::TitleData_VN.iNoOfTitles = 19;
    std::string error;
    EXPECT_FALSE(CUnitConversion::bValidateTitleValue(20, 50.0, error));
    EXPECT_FALSE(CUnitConversion::bValidateTitleValue(22, 1.0, error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(CUnitConversion::bValidateTitleValue(19, 1.0, error));
}

TEST_F(UnitConversionTest, IntegersAreParsedStrictly)
{
    EXPECT_EQ(CUnitConversion::ConvertStringToInt("42"), 42);
    EXPECT_EQ(CUnitConversion::ConvertStringToInt("  -7 "), -7);
    EXPECT_EQ(CUnitConversion::ConvertStringToInt("+3"), 3);
    EXPECT_EQ(CUnitConversion::ConvertStringToInt("-2147483648"), -2147483648LL);
    for (const char* bad : {"", " ", "4.5", "abc", "12x", "- 3", "1,000", "0x1F", "+"})
        EXPECT_THROW(CUnitConversion::ConvertStringToInt(bad), std::invalid_argument) << bad;
    EXPECT_THROW(CUnitConversion::ConvertStringToInt("2147483648"), std::out_of_range);
    EXPECT_THROW(CUnitConversion::ConvertStringToInt("-99999999999"), std::out_of_range);
}
