/*
 * Keeps a copy of the settings file as voronel.bak in the page folder and puts it back: mode 1
 * makes a fresh copy, mode 2 moves it over the settings file, and any filesystem error shows one
 * message and returns false.
 */
#include "base/HostServices.h"
#include "base/Paths.h"
#include "base/Platform.h"
#include "files/CFileManager.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string CFileManager::VoronelBakPath()
{
    return vn::WithTrailingSeparator(vn::PagePath()) + "voronel.bak";
}

bool CFileManager::SaveRestoreVoronelSetFile(int iMode)
{
    const fs::path settings = VoronelSetPath();
    const fs::path backup = VoronelBakPath();
    std::error_code error;
    if (iMode == 1) {
        // Removing a missing backup is no error; a save with no settings file leaves no backup at
        // all.
        fs::remove(backup, error);
        if (!error && fs::exists(settings, error))
            fs::copy_file(settings, backup, error);
    } else if (iMode == 2 && fs::exists(backup, error)) {
        // rename replaces the settings file in one step.
        fs::rename(backup, settings, error);
    }
    if (!error)
        return true;
    vn::Platform().ShowMessage(m_rtData->resManager.Text("ST_ERROR_TEMP5"),
                               m_rtData->resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
    return false;
}
