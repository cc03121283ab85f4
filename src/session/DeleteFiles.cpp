#include "session/DeleteFiles.h"

#include "base/HostCall.h"
#include "base/Paths.h"
#include "session/ModuleState.h"

#include <filesystem>

void DeleteVoronelSettingsFile(const char* pagePath)
{
    if (pagePath == nullptr || *pagePath == '\0')
        return;
    vn::GuardHostCall("An error occurred while deleting the Voronel Files", [&] {
        const std::filesystem::path file = vn::VoronelSetPath(pagePath);
        // exists() and remove() throw on failure (for example a folder that
        // may not be searched); the guard turns that into the message.
        if (std::filesystem::exists(file))
            std::filesystem::remove(file);
        if (CFrmMainStatics::RTData) {
            CFrmMainStatics::RTData->bVoronelDataInit = false;
            CFrmMainStatics::RTData->bVoronelDataValid = false;
        }
    });
}
