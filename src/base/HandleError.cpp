/*
 * Chooses an icon, a button set and a caption key from the message kind. It shows the message
 * through the platform with the caption looked up in the message table. Only the OK/Cancel and
 * Yes/No answers are turned into the result.
 */
#include "base/HandleError.h"

#include "base/MessageTable.h"
#include "base/Platform.h"

bool bHandleError(int iErrorType, const std::string& strMessage)
{
    struct Kind {
        vn::MessageIcon icon;
        vn::MessageButtons buttons;
        const char* captionKey;
    };
    // An unknown kind keeps this default: information icon, OK only, and the call returns true.
    Kind kind{vn::MessageIcon::Information, vn::MessageButtons::OK, "ST_CONFORMATION"};
    switch (iErrorType) {
    case 100:
        kind = {vn::MessageIcon::Information, vn::MessageButtons::OK, "ST_INFORMATION"};
        break;
    case 101:
        kind = {vn::MessageIcon::Warning, vn::MessageButtons::OK, "ST_GENERAL_STRING4"};
        break;
    case 102:
        kind = {vn::MessageIcon::Warning, vn::MessageButtons::OKCancel, "ST_WARNING"};
        break;
    case 103:
        kind = {vn::MessageIcon::Error, vn::MessageButtons::OK, "ST_GENERAL_STRING3"};
        break;
    case 104:
        kind = {vn::MessageIcon::Question, vn::MessageButtons::YesNo, "ST_CONFIRM"};
        break;
    case 105:
        kind = {vn::MessageIcon::Information, vn::MessageButtons::YesNoCancel, "ST_CONFIRM_ABORT"};
        break;
    default:
        break;
    }
    // A caption key missing from the table is shown as the key itself.
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    const std::string caption = messages.Text(kind.captionKey);
    const vn::MessageAnswer answer =
        vn::Platform().ShowMessage(strMessage, caption, kind.buttons, kind.icon);
    switch (iErrorType) {
    case 102:
        return answer == vn::MessageAnswer::OK;
    case 104:
        return answer == vn::MessageAnswer::Yes;
    default:
        return true;
    }
}
