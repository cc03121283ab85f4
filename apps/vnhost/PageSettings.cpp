/*
 * Checks that the page holds voronel.set, then lets the module's ReadVoronelIniFile fill a fresh
 * flag block. Whether the read worked is judged only from bVoronelDataInit.
 */
#include "PageSettings.h"

#include <cstdio>
#include <filesystem>

namespace vnhost {
PageSettings ReadPageSettings(const ModuleApi& api, const std::string& page, double simulationTime,
                              VORONELVariables& flags)
{
    // page must end in '/', since the name is appended directly.
    const std::string settings = page + "voronel.set";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(settings, ec)) {
        std::fprintf(stderr, "vnhost: there is no settings file %s\n", settings.c_str());
        return PageSettings::Missing;
    }
    // The block is reset so no earlier read can leave bVoronelDataInit set; only the simulation
    // time goes in.
    flags = VORONELVariables{};
    flags.dSimTime = simulationTime;
    api.ReadVoronelIniFile(&flags);
    if (!flags.bVoronelDataInit) {
        std::fprintf(stderr, "vnhost: the settings file %s could not be read\n", settings.c_str());
        return PageSettings::Unreadable;
    }
    return PageSettings::Read;
}
} // namespace vnhost
