#pragma once

#include <map>
#include <string_view>

namespace vn {
using StringTable = std::map<std::string_view, std::string_view, std::less<>>;

// Where string tables come from: the table of a string resource in one
// culture, or null. A module of its own (the host's, a test's) can stand in
// for the module's compiled tables.
using StringTableSource = const StringTable* (*)(std::string_view baseName,
                                                 std::string_view culture);

// The module's compiled table of a string resource in one culture, or null.
// Cultures are "en-US" (complete, the fallback) and neutral languages ("de").
const StringTable* FindStringTable(std::string_view baseName, std::string_view culture);
} // namespace vn
