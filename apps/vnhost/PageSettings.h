#pragma once

#include "ModuleApi.h"

#include <string>

namespace vnhost {
enum class PageSettings { Missing, Unreadable, Read };

// Reads the page's settings file voronel.set through the export
// ReadVoronelIniFile, the flag block carrying the simulation time in and the
// module's flags back. A missing or unreadable file is reported on standard
// error.
PageSettings ReadPageSettings(const ModuleApi& api, const std::string& page, double simulationTime,
                              VORONELVariables& flags);
} // namespace vnhost
