/*
 * Tests how the culture is chosen, either from the locale environment variables or from a
 * process-wide override, and how texts are looked up in the string tables. Lookup falls back to
 * English, and German cultures get the German tables. It also checks that the translations keep
 * the English keys, placeholders and line breaks, that szLoadString reads another module through a
 * supplied function, and how FormatText fills {n} placeholders. The override is shared process
 * state, and the fixture resets it in its destructor so no culture carries over into the next
 * test.
 */
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/strings/FormStrings.h"
#include "base/strings/WinFormStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
class MessageTableTest : public ::testing::Test {
  protected:
    ~MessageTableTest() override { SetCultureOverride(""); }
};
} // namespace

TEST_F(MessageTableTest, CultureFollowsTheLocaleVariables)
{
    // Removing this variable keeps it out of the choice, so only LC_ALL and LANG are left to
    // decide the culture.
    unsetenv("VNNUMDATAPREP_CULTURE");
    const struct {
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {{"de_DE.UTF-8", "en_US.UTF-8", "de-DE"},
                 {"", "fr_FR.UTF-8@euro", "fr-FR"},
                 {"", "C", "en-US"},
                 {"POSIX", "", "en-US"},
                 {"", "", "en-US"}};
    // A non-empty LC_ALL wins over LANG, and an empty LC_ALL falls through to LANG. The codeset
    // and modifier are dropped and the underscore becomes a hyphen, so fr_FR.UTF-8@euro gives
    // fr-FR. C, POSIX and empty values give en-US.
    for (const auto& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LANG", c.lang, 1);
        // Unsetting LC_MESSAGES stops an inherited value from affecting the case.
        unsetenv("LC_MESSAGES");
        EXPECT_EQ(CurrentCulture(), c.expected) << c.lcAll << " / " << c.lang;
    }
    // An override takes precedence over every environment variable above.
    SetCultureOverride("it-IT");
    EXPECT_EQ(CurrentCulture(), "it-IT");
}

TEST_F(MessageTableTest, LookupFallsBackToEnglishAndReportsMissingKeys)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    // The culture xx-XX has no table, so lookups fall back to the English texts.
    SetCultureOverride("xx-XX");
    EXPECT_EQ(messages.GetString("ST_GENERAL_STRING4").value_or(""), "Error");
    EXPECT_FALSE(messages.GetString("NO_SUCH_KEY").has_value());
    EXPECT_FALSE(messages.GetString("").has_value());
    // Text returns the key itself for a missing entry, where GetString returns an empty optional.
    EXPECT_EQ(messages.Text("NO_SUCH_KEY"), "NO_SUCH_KEY");

    // An unknown table name yields no text rather than an error.
    const CResourceManager missingTable("NoSuchTable");
    EXPECT_FALSE(missingTable.GetString("ST_GENERAL_STRING4").has_value());
}

namespace {
// Placeholders "{0}", "{1}" ... of a text, in order of appearance.
std::vector<std::string> Placeholders(std::string_view text)
{
    // Each '{' is paired with the next '}' after it, and a '{' with no closing brace is skipped.
    // Duplicates are kept, so the number of uses must match as well.
    std::vector<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string_view::npos)
            found.emplace_back(text.substr(open, close - open + 1));
    }
    // Sorting lets a translation reorder its arguments and still compare equal to the English
    // text.
    std::sort(found.begin(), found.end());
    return found;
}

// Pairs the English and German tables of one base name. The name appears only in failure output.
struct CultureTables {
    const char* name;
    const vn::StringTable& english;
    const vn::StringTable& german;
};

std::vector<CultureTables> AllTables()
{
    return {
        {"messages", vn::WinFormStrings_en_US(), vn::WinFormStrings_de()},
        {"CFrmMain", vn::CFrmMainStrings_en_US(), vn::CFrmMainStrings_de()},
        {"CFrmNodeLayerConfig", vn::CFrmNodeLayerConfigStrings_en_US(),
         vn::CFrmNodeLayerConfigStrings_de()},
        {"CFrmInternalNoFlow", vn::CFrmInternalNoFlowStrings_en_US(),
         vn::CFrmInternalNoFlowStrings_de()},
        {"CFrmBoundaryParamaterConfig", vn::CFrmBoundaryParamaterConfigStrings_en_US(),
         vn::CFrmBoundaryParamaterConfigStrings_de()},
        {"CFrmRegionDelete", vn::CFrmRegionDeleteStrings_en_US(), vn::CFrmRegionDeleteStrings_de()},
        {"CFrmRadialConfiguration", vn::CFrmRadialConfigurationStrings_en_US(),
         vn::CFrmRadialConfigurationStrings_de()},
        {"CFrmModelScale", vn::CFrmModelScaleStrings_en_US(), vn::CFrmModelScaleStrings_de()},
        {"CFrmReviewMsgBox", vn::CFrmReviewMsgBoxStrings_en_US(), vn::CFrmReviewMsgBoxStrings_de()},
        {"CFrmHelp", vn::CFrmHelpStrings_en_US(), vn::CFrmHelpStrings_de()},
    };
}
} // namespace

TEST_F(MessageTableTest, GermanCulturesGetGermanTextsAndEnglishForTheRest)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    // Every German culture, with or without a region, reads the German table.
    for (const char* culture : {"de-DE", "de-AT", "de"}) {
        SetCultureOverride(culture);
        EXPECT_EQ(messages.Text("ST_GENERAL_STRING4"), "Fehler") << culture;
        EXPECT_EQ(messages.Text("ST_ERROR_TEMP3"),
                  "Beim Schreiben der Datei voronel.set ist ein Fehler aufgetreten.")
            << culture;
        // Lines written into files are the same in every culture.
        EXPECT_EQ(messages.Text("ST_OILFIELD"), "# (oilfield units)") << culture;
        EXPECT_EQ(messages.Text("ST_SUB_LAYER2"), "Sub_Layer_") << culture;
    }
    // fr-FR has no table and falls back to English.
    SetCultureOverride("fr-FR");
    EXPECT_EQ(messages.Text("ST_GENERAL_STRING4"), "Error");
    SetCultureOverride("en-US");
    EXPECT_EQ(messages.Text("ST_GENERAL_STRING4"), "Error");

    const CResourceManager window("CFrmMain");
    SetCultureOverride("de-DE");
    EXPECT_EQ(window.GetString("CFrmMain.Text").value_or(""), "Voronel Datenvorbereitung");
    SetCultureOverride("en-US");
    EXPECT_EQ(window.GetString("CFrmMain.Text").value_or(""), "Voronel Data Preparation");
}

TEST_F(MessageTableTest, EnglishTextsKeepTheirExactForm)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    SetCultureOverride("en-US");
    // A backslash and an 'n', not a line break.
    EXPECT_EQ(messages.Text("ST_UNIT_CONVERTION"),
              "No unit convertion data found.\\n Exiting the application.");
    // The double space and the \r\n line break are part of the expected text and must stay as they
    // are.
    EXPECT_EQ(messages.Text("ST_VORONEL_MAT_ERR_11"),
              "Gas or condensate fluid parameters have not been initialised correctly in sub "
              "layer {0}.\r\nPlease use the PVT Calculator in the Material Properties dialog");
    // The separator is exactly 57 '=' characters.
    EXPECT_EQ(messages.Text("ST_LINE_SEPARATOR"), std::string(57, '='));
    EXPECT_EQ(messages.Text("ST_MATPROPS_ERR1"),
              "Error in at least one of the regions in  sub-layer {0}.");
    EXPECT_EQ(messages.Text("ST_VORONEL_MAT_ERR_5"), "Material formation volume factor  incorrect");
    EXPECT_EQ(messages.Text("ST_VORONEL_NORADCOMPOSITE_HOR"),
              "Cannot create a radial composite zone for the horizontal wellbore case. ");
    // The drawing font is a free sans-serif font that the project installs.
    EXPECT_EQ(messages.Text("DRAW_FONT"), "DejaVu Sans");
    EXPECT_EQ(messages.Text("MESSAGE8"), "Number of runs in batch : ");
    // The horizontal well's position error has a text of its own.
    EXPECT_FALSE(messages.GetString("ST_VORONEL_WELLPOS_ERR").value_or("").empty());
}

TEST_F(MessageTableTest, TranslationsKeepTheKeysAndPlaceholdersOfTheEnglishTables)
{
    // Every German key must exist in the English table, with the same sorted placeholders and the
    // same presence of \r\n. Its text must be non-empty, and each German table must have at least
    // one entry.
    for (const CultureTables& tables : AllTables()) {
        EXPECT_FALSE(tables.german.empty()) << tables.name;
        for (const auto& [key, text] : tables.german) {
            const auto english = tables.english.find(key);
            ASSERT_NE(english, tables.english.end()) << tables.name << ": " << key;
            EXPECT_EQ(Placeholders(text), Placeholders(english->second))
                << tables.name << ": " << key;
            EXPECT_EQ(text.find("\r\n") != std::string_view::npos,
                      english->second.find("\r\n") != std::string_view::npos)
                << tables.name << ": " << key;
            EXPECT_FALSE(text.empty()) << tables.name << ": " << key;
        }
    }
}

TEST_F(MessageTableTest, ModelCheckHintsNameTheWellPointsInEveryCulture)
{
    // A double click in the check tree looks for these words in a hint.
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    const char* hints[] = {"ST_VORONEL_WELLPOS_ERR",   "ST_VORONEL_WELLPOS_ERR1",
                           "ST_VORONEL_WELLPOS_ERR2A", "ST_VORONEL_WELLPOS_ERR2B",
                           "ST_VORONEL_WELLPOS_ERR3A", "ST_VORONEL_WELLPOS_ERR3B"};
    for (const char* culture : {"en-US", "de-DE"}) {
        SetCultureOverride(culture);
        // The words for exit point and entry point are read from the table of the culture under
        // test.
        const std::string exitPoint = messages.Text("ST_EXIT_POINT");
        const std::string entryPoint = messages.Text("ST_ENTRY_POINT");
        for (const char* key : hints) {
            // Text reads the current override, so the culture is switched to en-US for the English
            // hint and switched back before the translated one is read.
            SetCultureOverride("en-US");
            const std::string english = messages.Text(key);
            SetCultureOverride(culture);
            const std::string text = messages.Text(key);
            // A translated hint must contain the translated word exactly when the English hint
            // contains the English words.
            EXPECT_EQ(text.find(exitPoint) != std::string::npos,
                      english.find("exit point") != std::string::npos)
                << culture << ": " << key;
            EXPECT_EQ(text.find(entryPoint) != std::string::npos,
                      english.find("entry point") != std::string::npos)
                << culture << ": " << key;
        }
    }
}

TEST_F(MessageTableTest, LoadStringGivesNothingForMissingEntries)
{
    SetCultureOverride("de-DE");
    // Takes a key and a window's base name, and returns an empty optional when either one is
    // unknown.
    EXPECT_EQ(CUnitConversion::szLoadString("btnCancel.Text", "CFrmMain").value_or(""),
              "Abbrechen");
    EXPECT_FALSE(CUnitConversion::szLoadString("", "CFrmMain").has_value());
    EXPECT_FALSE(CUnitConversion::szLoadString("btnCancel.Text", "CFrmNoSuchWindow").has_value());
    EXPECT_FALSE(CUnitConversion::szLoadString("btnNoSuchButton.Text", "CFrmMain").has_value());
}

namespace {
vn::StringTable& OtherModuleTable()
{
    // A function-local static lives for the whole process, so the pointer returned from it stays
    // valid.
    static vn::StringTable table{{"greeting", "hello from elsewhere"}};
    return table;
}

const vn::StringTable* OtherModule(std::string_view baseName, std::string_view culture)
{
    // Only the en-US table of "Other" is served. Since the lookup below succeeds under de-DE,
    // szLoadString must also ask this function for en-US.
    return baseName == "Other" && culture == "en-US" ? &OtherModuleTable() : nullptr;
}

const vn::StringTable* FailingModule(std::string_view, std::string_view)
{
    // Throwing here shows that szLoadString catches a module's failure and returns no text
    // instead.
    throw std::runtime_error("resource stream is damaged");
}
} // namespace

TEST_F(MessageTableTest, LoadStringReadsAnotherModuleAndSwallowsItsFailures)
{
    SetCultureOverride("de-DE");
    EXPECT_EQ(CUnitConversion::szLoadString("greeting", "Other", OtherModule).value_or(""),
              "hello from elsewhere");
    // The module's own tables are not part of the other module.
    EXPECT_FALSE(CUnitConversion::szLoadString("CFrmMain.Text", "CFrmMain", OtherModule));
    EXPECT_FALSE(CUnitConversion::szLoadString("greeting", "Other", FailingModule));
}

TEST_F(MessageTableTest, WindowsLocaliseOutsideEnglishUS)
{
    const struct {
        const char* culture;
        bool localise;
    } cases[] = {{"en-US", false}, {"en-us", false}, {"en-GB", true},
                 {"de-DE", true},  {"fr-FR", true},  {"it", true}};
    for (const auto& c : cases) {
        SetCultureOverride(c.culture);
        EXPECT_EQ(CultureNeedsLocalisation(), c.localise) << c.culture;
    }
}

TEST(FormatText, PlaceholdersTakeTheirArguments)
{
    // The nth argument replaces {n}, and an index may be used more than once. An index with no
    // argument, a lone '{' and a non-numeric brace pair are left as they are. Doubled braces
    // produce one literal brace.
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"Region {0}", {"3"}, "Region 3"},
        {"Reservoir region {0} is concave at node {1} or {2}.",
         {"2", "5", "6"},
         "Reservoir region 2 is concave at node 5 or 6."},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"no argument {1}", {"a"}, "no argument {1}"},
        {"{{0}} stays", {"a"}, "{0} stays"},
        {"open { brace", {"a"}, "open { brace"},
        {"{x}", {"a"}, "{x}"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn::FormatText(c.pattern, c.args), c.expected) << c.pattern;
}
