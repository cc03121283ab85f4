/*
 * Deletes the module's settings file, either the page folder's one or a fixed one under the
 * application-data folder, and clears the runtime marks that say the model was initialised and
 * valid. Each file step runs inside GuardHostCall with one shared message, so a filesystem
 * exception becomes that message and does not reach the host.
 */
#include "session/DeleteFiles.h"

#include "base/HostCall.h"
#include "base/Paths.h"
#include "session/ModuleState.h"

#include <filesystem>

namespace {
// Both deletions share this text; the guard shows it whenever its wrapped step throws.
constexpr const char* kDeleteFailed = "An error occurred while deleting the Voronel Files";
} // namespace

void DeleteVoronelSettingsFile(const char* pagePath)
{
    // A null or empty path returns before the guard, so nothing is deleted and the marks stay set.
    if (pagePath == nullptr || *pagePath == '\0')
        return;
    vn::GuardHostCall(kDeleteFailed, [&] {
        const std::filesystem::path file = vn::VoronelSetPath(pagePath);
        // exists() and remove() throw on failure (for example a folder that
        // may not be searched); the guard turns that into the message.
        if (std::filesystem::exists(file))
            std::filesystem::remove(file);
        // The marks are cleared inside the guard and after the removal, so a removal that throws
        // leaves them set here.
        if (CFrmMainStatics::RTData) {
            CFrmMainStatics::RTData->bVoronelDataInit = false;
            CFrmMainStatics::RTData->bVoronelDataValid = false;
        }
    });
}

void DeleteVoronelFile()
{
    const std::string& page = CFrmMainStatics::m_strPagePath;
    // Without a page folder the fixed path below is used, and that branch clears no marks itself.
    if (!page.empty())
        DeleteVoronelSettingsFile(page.c_str());
    else
        vn::GuardHostCall(kDeleteFailed, [] {
            const std::filesystem::path file = std::filesystem::path(vn::ApplicationDataFolder()) /
                                               "Ostrel" / "Welltide 3.5" / "temp" / "voronel.set";
            if (std::filesystem::exists(file))
                std::filesystem::remove(file);
        });
    // Cleared here on every branch and outcome, so even a failed deletion leaves the model marked
    // uninitialised and invalid.
    if (CFrmMainStatics::RTData) {
        CFrmMainStatics::RTData->bVoronelDataInit = false;
        CFrmMainStatics::RTData->bVoronelDataValid = false;
    }
}
