#include "session/SaveWtdFile.h"

#include "base/Platform.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

namespace vn {

bool SaveWtdFile()
{
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    const HostMenuHandler host = CFrmMainStatics::hMenuHandler;
    // A failed backup has shown its message and writes nothing.
    bool saved = files.SaveRestoreVoronelSetFile(1);
    if (saved) {
        saved = files.WriteVoronelIniFile() && host.post != nullptr;
        if (saved)
            host.post(kHostCommandMessage, kHostSaveCommand, 0, host.user);
        else
            Platform().ShowMessage(CFrmMainStatics::RTData->resManager.Text("ST_ERROR_TEMP5"),
                                   CFrmMainStatics::RTData->resManager.Text("ST_GENERAL_STRING4"),
                                   MessageButtons::OK, MessageIcon::Error);
    }
    // The host has saved by now: the settings file goes back to its state
    // from before the batch set-up.
    return files.SaveRestoreVoronelSetFile(2) && saved;
}

} // namespace vn
