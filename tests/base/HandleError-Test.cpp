/*
 * Checks that bHandleError shows exactly one message per call, that the message's caption, icon
 * and buttons depend on the kind, and that the result depends on the answer the platform returns.
 */
#include "ModelFixture.h"
#include "base/HandleError.h"

#include <gtest/gtest.h>

namespace {
// The fixture provides the platform object, whose recorded messages and queued answers the test
// reads and sets.
class HandleErrorTest : public ModelFixture {};
} // namespace

TEST_F(HandleErrorTest, EachKindHasItsCaptionIconButtonsAndResult)
{
    using vn::MessageAnswer;
    using vn::MessageButtons;
    using vn::MessageIcon;
    // Results differ by kind. For kinds 102 and 104, Cancel and No give false. For kind 105, No
    // gives true. Kind 7, which is not among the other listed kinds, gets an Information icon with
    // a single OK button.
    const struct {
        int kind;
        MessageAnswer answer;
        const char* caption;
        MessageIcon icon;
        MessageButtons buttons;
        bool result;
    } cases[] = {
        {100, MessageAnswer::OK, "Information", MessageIcon::Information, MessageButtons::OK, true},
        {101, MessageAnswer::OK, "Error", MessageIcon::Warning, MessageButtons::OK, true},
        {102, MessageAnswer::OK, "Warning", MessageIcon::Warning, MessageButtons::OKCancel, true},
        {102, MessageAnswer::Cancel, "Warning", MessageIcon::Warning, MessageButtons::OKCancel,
         false},
        {103, MessageAnswer::OK, "System Error", MessageIcon::Error, MessageButtons::OK, true},
        {104, MessageAnswer::Yes, "Confirm", MessageIcon::Question, MessageButtons::YesNo, true},
        {104, MessageAnswer::No, "Confirm", MessageIcon::Question, MessageButtons::YesNo, false},
        {105, MessageAnswer::No, "Confirm Abort", MessageIcon::Information,
         MessageButtons::YesNoCancel, true},
        {7, MessageAnswer::OK, "Conformation", MessageIcon::Information, MessageButtons::OK, true},
    };
    for (const auto& c : cases) {
        // Clearing before each case makes the size check count only this call's message.
        platform.messages.clear();
        // Exactly one answer is queued, matching the one message each call shows.
        platform.answers = {c.answer};
        EXPECT_EQ(bHandleError(c.kind, "text"), c.result) << "kind " << c.kind;
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "text");
        EXPECT_EQ(platform.messages[0].caption, c.caption) << "kind " << c.kind;
        EXPECT_EQ(platform.messages[0].icon, c.icon) << "kind " << c.kind;
        EXPECT_EQ(platform.messages[0].buttons, c.buttons) << "kind " << c.kind;
    }
}
