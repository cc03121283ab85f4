/*
 * Shows a failure text in an error box titled by the message table's "ST_GENERAL_STRING4" entry.
 */
#include "host/HostCall.h"

#include "host/MessageTable.h"
#include "host/Platform.h"

namespace vn {
void ReportHostCallFailure(const char* text)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    Platform().ShowMessage(text, messages.Text("ST_GENERAL_STRING4"), MessageButtons::OK,
                           MessageIcon::Error);
}
} // namespace vn
