#pragma once

#include <map>
#include <string_view>

namespace vn {
using StringTable = std::map<std::string_view, std::string_view, std::less<>>;

// The compiled table of a string resource in one culture, or null.
const StringTable* FindStringTable(std::string_view baseName, std::string_view culture);
} // namespace vn
