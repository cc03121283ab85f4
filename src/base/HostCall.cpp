/*
 * Reports a failed host call as a single-button error box whose caption comes from the message
 * table.
 */
#include "base/HostCall.h"

#include "base/MessageTable.h"
#include "base/Platform.h"

namespace vn {
void ReportHostCallFailure(const char* text)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    Platform().ShowMessage(text, messages.Text("ST_GENERAL_STRING4"), MessageButtons::OK,
                           MessageIcon::Error);
}
} // namespace vn
