/*
 * Only "VNNumDataPrep.WinFormStrings" in "en-US" has a table; every other name or culture gives
 * null.
 */
#include "host/StringTables.h"

#include "host/strings/WinFormStrings.h"

namespace vn {
const StringTable* FindStringTable(std::string_view baseName, std::string_view culture)
{
    if (baseName == "VNNumDataPrep.WinFormStrings" && culture == "en-US")
        return &WinFormStrings_en_US();
    return nullptr;
}
} // namespace vn
