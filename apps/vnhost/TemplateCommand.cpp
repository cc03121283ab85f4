/*
 * Runs the template exports without a window on screen and turns their results into exit codes and
 * messages. Saving first reads the page's settings so the module's model holds that page.
 * Importing hands the module a 4096-byte buffer for its report.
 */
#include "TemplateCommand.h"

#include "PageSettings.h"

#include <cstdio>
#include <cstring>

namespace vnhost {
int SaveTemplate(const ModuleApi& api, void* window, const std::string& page,
                 const std::string& file, double simulationTime)
{
    VORONELVariables flags{};
    if (ReadPageSettings(api, page, simulationTime, flags) != PageSettings::Read)
        return 1;
    // Only a return value of 1 counts as written.
    if (api.SaveTemplate(window, file.c_str()) != 1) {
        std::fprintf(stderr, "vnhost: the template %s could not be written\n", file.c_str());
        return 1;
    }
    std::printf("vnhost: wrote %s\n", file.c_str());
    return 0;
}

int ImportTemplate(const ModuleApi& api, void* window, const std::string& file)
{
    std::string report(4096, '\0');
    const int32_t code = api.ImportTemplate(window, file.c_str(), report.data(),
                                            static_cast<int32_t>(report.size()));
    // The report is cut at its first NUL.
    report.resize(std::strlen(report.c_str()));
    std::fprintf(code == 0 ? stdout : stderr, "vnhost: %s\n", report.c_str());
    return code == 0 ? 0 : 1;
}
} // namespace vnhost
