/*
 * Tests how the culture is chosen from the locale variables and how message lookup falls back to
 * English. The fixture's destructor clears the culture override, so an override set in one test
 * cannot reach the next.
 */
#include "host/MessageTable.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class MessageTableTest : public ::testing::Test {
  protected:
    ~MessageTableTest() override { SetCultureOverride(""); }
};
} // namespace

TEST_F(MessageTableTest, CultureFollowsTheLocaleVariables)
{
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
    // LC_ALL wins when it is set, the encoding and @ suffix are dropped, and C, POSIX or no
    // setting all give en-US.
    for (const auto& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LANG", c.lang, 1);
        unsetenv("LC_MESSAGES");
        EXPECT_EQ(CurrentCulture(), c.expected) << c.lcAll << " / " << c.lang;
    }
    // An override beats the locale variables.
    SetCultureOverride("it-IT");
    EXPECT_EQ(CurrentCulture(), "it-IT");
}

TEST_F(MessageTableTest, LookupFallsBackToEnglishAndReportsMissingKeys)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    // An unknown culture still finds the English text, and Text falls back to the key itself when
    // lookup fails.
    SetCultureOverride("xx-XX");
    EXPECT_EQ(messages.GetString("ST_GENERAL_STRING4").value_or(""), "Error");
    EXPECT_FALSE(messages.GetString("NO_SUCH_KEY").has_value());
    EXPECT_FALSE(messages.GetString("").has_value());
    EXPECT_EQ(messages.Text("NO_SUCH_KEY"), "NO_SUCH_KEY");

    const CResourceManager missingTable("NoSuchTable");
    EXPECT_FALSE(missingTable.GetString("ST_GENERAL_STRING4").has_value());
}
