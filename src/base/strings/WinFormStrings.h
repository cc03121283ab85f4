#pragma once

#include "base/StringTables.h"

namespace vn {
// The module's message table "VNNumDataPrep.WinFormStrings": complete in
// "en-US", translated in German.
const StringTable& WinFormStrings_en_US();
const StringTable& WinFormStrings_de();
} // namespace vn
