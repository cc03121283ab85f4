/*
 * Tests the platform helpers that need no user interface. They fold a message onto one line, pick
 * for each button set the answer that changes nothing, and print dialogs to standard error, where
 * every dialog is cancelled. A further test covers the environment switch for non-interactive
 * runs.
 */
#include "base/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Platform, OneLineMessagesEscapeEveryLineBreak)
{
    EXPECT_EQ(vn::OneLineMessage("Error", "plain"), "Error: plain");
    // CR LF, a lone LF and a lone CR each become one backslash-n, so a CR LF pair is not doubled.
    EXPECT_EQ(vn::OneLineMessage("Error", "a\r\nb\nc\rd"), "Error: a\\nb\\nc\\nd");
    EXPECT_EQ(vn::OneLineMessage("Warning", ""), "Warning: ");
}

TEST(Platform, NeutralAnswersChangeNothing)
{
    EXPECT_EQ(vn::NeutralAnswer(vn::MessageButtons::OK), vn::MessageAnswer::OK);
    EXPECT_EQ(vn::NeutralAnswer(vn::MessageButtons::OKCancel), vn::MessageAnswer::Cancel);
    EXPECT_EQ(vn::NeutralAnswer(vn::MessageButtons::YesNo), vn::MessageAnswer::No);
    EXPECT_EQ(vn::NeutralAnswer(vn::MessageButtons::YesNoCancel), vn::MessageAnswer::Cancel);
}

TEST(Platform, StandardErrorServicesWriteOneLineAndCancelDialogs)
{
    vn::StandardErrorPlatform services;
    testing::internal::CaptureStderr();
    const vn::MessageAnswer answer =
        services.ShowMessage("Clear reservoir geometry setup\r\nSure?", "Confirm",
                             vn::MessageButtons::YesNo, vn::MessageIcon::Question);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "Confirm: Clear reservoir geometry setup\\nSure?\n");
    EXPECT_EQ(answer, vn::MessageAnswer::No);
    EXPECT_FALSE(services.OpenFileName({}).has_value());
    EXPECT_FALSE(services.SaveFileName({}).has_value());
}

TEST(Platform, NonInteractiveOnlyForTheValueOne)
{
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"1", true}, {"0", false}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        // The final 1 makes setenv overwrite the value left by the previous case.
        setenv("VNNUMDATAPREP_NONINTERACTIVE", c.value, 1);
        EXPECT_EQ(vn::NonInteractive(), c.expected) << "value '" << c.value << "'";
    }
    // Removing the variable keeps it out of later tests and also shows that an absent variable
    // counts as interactive.
    unsetenv("VNNUMDATAPREP_NONINTERACTIVE");
    EXPECT_FALSE(vn::NonInteractive());
}
