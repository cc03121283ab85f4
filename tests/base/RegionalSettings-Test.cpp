/*
 * Checks that numbers typed or shown in the user interface follow a culture's decimal and group
 * separators, while text read from files keeps the en-US conventions in every culture. The fixture
 * swaps in a title table of its own and, after each test, restores it and clears the culture
 * override. Typed reads text the way a text box does: it forces a culture, parses the text, then
 * converts from the title's user unit to the internal one.
 */
#include "base/MessageTable.h"
#include "base/NumberText.h"
#include "base/UnitConversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {
// Title numbers; each one's entry sits at index number minus 1 in getTitleData.
enum : int { kPlain = 1, kPorosity = 2, kPressure = 12, kExponent = 17 };

// Typed values and displayed texts in the user's culture; files in "en-US".
class RegionalSettingsTest : public ::testing::Test {
  protected:
    // The static title table is copied here and put back in the destructor, so edits made by one
    // test never reach another.
    RegionalSettingsTest() : saved(CUnitConversion::TitleData_VN)
    {
        TITLEDATA_VNNumDataPrep table;
        // Titles above iNoOfTitles fail the range check, so 31 keeps every title used here in
        // range.
        table.iNoOfTitles = 31;
        auto& t = table.getTitleData;
        t[kPlain - 1].dMultiply = 1.0;
        t[kPlain - 1].szExpFormat = "%g";
        t[kPorosity - 1].dMultiply = 1.0;
        t[kPorosity - 1].szExpFormat = "%g";
        t[kPorosity - 1].szTitleSymbol = "phi";
        t[kPorosity - 1].iReserved1 = 1;
        t[kPorosity - 1].dLower = 0.0;
        t[kPorosity - 1].iReserved2 = 2;
        t[kPorosity - 1].dUpper = 1.5;
        t[kPressure - 1].dMultiply = 0.0689475729316836; // psi -> bar
        t[kPressure - 1].szExpFormat = "%g";
        t[kExponent - 1].dMultiply = 1.0;
        t[kExponent - 1].szExpFormat = "%.4e";
        CUnitConversion::TitleData_VN = table;
    }
    ~RegionalSettingsTest() override
    {
        CUnitConversion::TitleData_VN = saved;
        // An empty override leaves the culture to the environment, which the last test depends on.
        SetCultureOverride("");
    }

    // The culture stays forced after the call, until the next Typed call or the destructor.
    static double Typed(const char* culture, const char* text, int title)
    {
        SetCultureOverride(culture);
        return CUnitConversion::fValidateForDoubleValue(text, title);
    }

    TITLEDATA_VNNumDataPrep saved;
};
} // namespace

TEST_F(RegionalSettingsTest, SameValueTypedInGermanAndEnglishIsStoredTheSame)
{
    const struct {
        const char* german;
        const char* english;
        int title;
    } cases[] = {
        {"0,25", "0.25", kPorosity},
        {"1.234,5", "1,234.5", kPlain},
        {"-1,5e3", "-1.5e3", kPlain},
        {"(2,5)", "(2.5)", kPlain},
        {"12,5 \xE2\x82\xAC", "$12.5", kPlain},
        {" 3,75 ", " 3.75 ", kPressure},
        {"206,8427", "206.8427", kPressure},
    };
    for (const auto& c : cases) {
        const double german = Typed("de-DE", c.german, c.title);
        const double english = Typed("en-US", c.english, c.title);
        // Text that cannot be read is stored as 0, so two failed readings would compare equal;
        // this check rules that out. For example, "206,8427" bar is about 3000 psi inside.
        EXPECT_NE(german, 0.0) << c.german;
        EXPECT_EQ(german, english) << c.german << " / " << c.english;
    }
}

TEST_F(RegionalSettingsTest, GroupSeparatorsOnlyGroupDigitsInThrees)
{
    // A case without a value marks text that ParseNumber must reject rather than read some other
    // way.
    const std::optional<double> none;
    const struct {
        const char* culture;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"en-US", "1,5", none},
        {"en-US", "1,500", 1500.0},
        {"en-US", "12,345,678", 12345678.0},
        {"en-US", "1,50", none},
        {"en-US", "1,5000", none},
        {"en-US", "1234,567", none},
        {"en-US", "1,234,56", none},
        {"en-US", ",500", none},
        {"en-US", "1,", none},
        {"en-US", "1,,500", none},
        {"en-US", "1,500.25", 1500.25},
        {"en-US", "1,500.2,5", none},
        {"en-US", "1,5.25", none},
        {"en-US", "-1,500", -1500.0},
        {"en-US", "1,500-", -1500.0},
        {"en-US", "(1,500)", -1500.0},
        {"en-US", "+1,5", none},
        {"en-US", "1,500e3", 1.5e6},
        {"en-US", "1,5e3", none},
        {"en-US", "$1,500", 1500.0},
        {"en-US", "1500", 1500.0},
        {"en-US", "1.5", 1.5},
        {"de", "7.5", none},
        {"de", "0.5", none},
        {"de", "1.500", 1500.0},
        {"de", "1.500,25", 1500.25},
        {"de", "12.345.678", 12345678.0},
        {"de", "1.50", none},
        {"de", ".500", none},
        {"de", "1.5,25", none},
        {"de", "-1.500,5e-3", -1.5005},
        {"de", "1.5e3", none},
        {"de", "7,5", 7.5},
        {"de", "1,5,0", none},
        {"fr-FR", "1 234,5", 1234.5},
        {"fr-FR", "1 5", none},
        {"fr-FR", "12 \xE2\x82\xAC", 12.0},
    };
    // ParseNumber is checked directly because Typed turns every rejected text into the same stored
    // value.
    for (const auto& c : cases) {
        const std::optional<double> value =
            vn::ParseNumber(c.text, vn::CultureNumberFormat(c.culture));
        EXPECT_EQ(value, c.value) << c.culture << " '" << c.text << "'";
    }
    // A typed text that is not a number is stored as before.
    EXPECT_EQ(Typed("en-US", "1,5", kPlain), Typed("en-US", "abc", kPlain));
    EXPECT_EQ(Typed("de-DE", "7.5", kPlain), Typed("de-DE", "abc", kPlain));
}

TEST_F(RegionalSettingsTest, FilesAlwaysUseTheEnglishConventions)
{
    for (const char* culture : {"de-DE", "fr-FR", "en-US"}) {
        SetCultureOverride(culture);
        // ConvertStringToDouble ignores the forced culture, so the decimal point and comma groups
        // read alike under all three cultures.
        EXPECT_DOUBLE_EQ(CUnitConversion::ConvertStringToDouble("0.25"), 0.25) << culture;
        EXPECT_DOUBLE_EQ(CUnitConversion::ConvertStringToDouble("1,234.5"), 1234.5) << culture;
        EXPECT_DOUBLE_EQ(CUnitConversion::ConvertStringToDouble("-2.5E-3"), -0.0025) << culture;
        // A German decimal comma groups no digits in threes: not a number.
        EXPECT_EQ(CUnitConversion::ConvertStringToDouble("0,25"),
                  CUnitConversion::ConvertStringToDouble("abc"))
            << culture;
        // Fifteen significant digits with the invariant format give "0.25", never "0,25".
        EXPECT_EQ(vn::FormatGeneral(0.25, 15, vn::InvariantNumberFormat()), "0.25") << culture;
    }
}

TEST_F(RegionalSettingsTest, DisplayUsesTheCulturesDecimalSeparator)
{
    SetCultureOverride("de-DE");
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kPorosity, 0.25), "0,25");
    // "%.4e" shows a three-digit exponent, while "%g" on the next line shows two.
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kExponent, 12345.0), "1,2345e+004");
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kPlain, 1200000.0), "1,2e+06");
    // Exactly zero shows as "0" whatever the format.
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kPlain, 0.0), "0");
    EXPECT_EQ(CUnitConversion::DisplayStringValue(kPlain, 1.0 / 3.0), "0,333333333333333");
    std::string error;
    EXPECT_FALSE(CUnitConversion::bValidateTitleValue(kPorosity, 2.0, error));
    // The range message uses the culture's decimal comma for the bound and ends in CR LF.
    EXPECT_EQ(error, "0 < phi <= 1,5\r\n");

    SetCultureOverride("en-US");
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kPorosity, 0.25), "0.25");
}

TEST_F(RegionalSettingsTest, CulturesGiveTheirSeparators)
{
    const struct {
        const char* culture;
        const char* decimal;
        const char* group;
    } cases[] = {
        {"en-US", ".", ","},
        {"de-DE", ",", "."},
        {"de-AT", ",", "."},
        {"de", ",", "."},
        {"de-CH", ".", "\xE2\x80\x99"},
        {"fr-FR", ",", "\xE2\x80\xAF"},
        {"fr_FR", ",", "\xE2\x80\xAF"},
        {"EN-gb", ".", ","},
        {"es-MX", ".", ","},
        {"es-ES", ",", "."},
        {"pt-BR", ",", "."},
        {"ja-JP", ".", ","},
        {"xx-YY", ".", ","},
        {"", ".", ","},
    };
    for (const auto& c : cases) {
        const vn::NumberFormat format = vn::CultureNumberFormat(c.culture);
        EXPECT_EQ(format.decimalSeparator, c.decimal) << c.culture;
        EXPECT_EQ(format.groupSeparator, c.group) << c.culture;
    }
}

TEST_F(RegionalSettingsTest, SpaceLikeGroupSeparatorsMatchEachOther)
{
    // French groups with a narrow no-break space; users type a plain space.
    EXPECT_DOUBLE_EQ(Typed("fr-FR", "1 234,5", kPlain), 1234.5);
    EXPECT_DOUBLE_EQ(Typed("fr-FR",
                           "1\xE2\x80\xAF"
                           "234,5",
                           kPlain),
                     1234.5);
    // Another space-like character is accepted in place of the culture's own group separator.
    EXPECT_DOUBLE_EQ(Typed("fr-FR",
                           "1\xC2\xA0"
                           "234,5",
                           kPlain),
                     1234.5);
    // de-CH has a dot decimal point and its own group separator, as listed in
    // CulturesGiveTheirSeparators.
    EXPECT_DOUBLE_EQ(Typed("de-CH",
                           "1\xE2\x80\x99"
                           "234.5",
                           kPlain),
                     1234.5);
}

TEST_F(RegionalSettingsTest, CultureComesFromTheLocaleWhenNotForced)
{
    const char* forced = std::getenv("VNNUMDATAPREP_CULTURE");
    // The value is copied because the pointer from getenv may no longer be valid once the
    // environment changes.
    const std::string saved = forced != nullptr ? forced : "";
    // A forced culture would override the locale, so it is removed for this test.
    unsetenv("VNNUMDATAPREP_CULTURE");
    // With the German locale, "2,5" is read as 2.5 and 2.5 is shown with a decimal comma.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_DOUBLE_EQ(CUnitConversion::fValidateForDoubleValue("2,5", kPlain), 2.5);
    EXPECT_EQ(CUnitConversion::DisplayParameterText(kPlain, 2.5), "2,5");
    unsetenv("LC_ALL");
    if (forced != nullptr)
        setenv("VNNUMDATAPREP_CULTURE", saved.c_str(), 1);
}
