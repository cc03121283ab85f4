/*
 * Restarts the map system, the reservoir and the view scales in that order, then reads the page's
 * settings file when a file manager exists.
 */
#include "session/LoadPageModel.h"

#include "session/ModuleState.h"

namespace vn {
void LoadPageModel()
{
    if (!CFrmMainStatics::ModelExists())
        return;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    engine.objView.InitUTMSystem();
    engine.InitialiseReservoir();
    engine.objView.ResetReservoirScale();
    if (CFileManager* files = CFrmMainStatics::objCFileManager.get())
        files->ReadVoronelIniFile();
}
} // namespace vn
