#pragma once

#include "host/StringTables.h"

namespace vn {
// The module's message table in "en-US".
const StringTable& WinFormStrings_en_US();
} // namespace vn
