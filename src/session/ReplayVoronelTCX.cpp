/*
 * Reaches the runtime data, file manager and engine without checking them, so it needs the model
 * from a window construction first; the settings file is read only when the model was never
 * initialised.
 */
#include "session/ReplayVoronelTCX.h"

#include "base/Platform.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

namespace vn {

bool ReplayVoronelTCX()
{
    CReservoirData& rt = *CFrmMainStatics::RTData;
    if (!rt.bVoronelDataInit)
        CFrmMainStatics::objCFileManager->ReadVoronelIniFile();
    if (!rt.bVoronelDataValid) {
        Platform().ShowMessage(rt.resManager.Text("ST_VORONEL_GEN_1"),
                               rt.resManager.Text("ST_GENERAL_STRING4"), MessageButtons::OK,
                               MessageIcon::Error);
        return false;
    }
    CMaterials& materials = CFrmMainStatics::objC2DCalculation->objMaterials;
    // Set 0's parameters are prepared before SetupComplex copies that set into the host record.
    materials.SetupComplexParameters(0);
    materials.SetupComplex(0);
    return true;
}

} // namespace vn
