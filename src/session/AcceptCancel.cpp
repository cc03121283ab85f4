/*
 * Carries out the main window's accept and cancel on the shared module state. Accept writes the
 * model files first, and only after they succeed marks the data and updates the host record.
 * FinishAccept and CancelModel bring the multiphase option back in line with the host's global
 * object. Each function returns early when the model or runtime object is missing.
 */
#include "session/AcceptCancel.h"

#include "session/ModuleState.h"

#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"

namespace vn {
bool AcceptModel()
{
    if (!CFrmMainStatics::ModelExists())
        return false;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    if (!WriteModelFiles())
        return false;
    rt.bVoronelDataInit = true;
    // The host record is optional; without one, only the runtime flags and the current layer
    // change.
    if (RESERVOIR_COPY1* host = engine.WelltideReservoirData) {
        if (host->fLayerThickness == 0.0)
            host->iModelType = 0;
        host->iFluidType = rt.iFluidType;
    }
    engine.iCurrentLayer = rt.iLayer;
    return true;
}

bool WriteModelFiles()
{
    if (!CFrmMainStatics::ModelExists())
        return false;
    // An outline that is not drawn counts as success with nothing written, so AcceptModel still
    // goes on.
    if (!CFrmMainStatics::VNData->ResGeometry.bDrawn)
        return true;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    if (!files.WriteInterfaceFile(0))
        return false;
    if (!rt.bSettingUpBatch && !files.WriteVoronelIniFile())
        return false;
    rt.bgDataToSave = true;
    return true;
}

void FinishAccept()
{
    if (!CFrmMainStatics::RTData)
        return;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    // The host's global data object holds the option the user accepted; the
    // runtime object mirrors it. Without one the option goes back to the one
    // the window opened with.
    if (const CWtideGlobalData* global = CFrmMainStatics::objWtide)
        rt.bgMultiphasePseudo = global->bgMultiphasePseudo != 0;
    else
        rt.bgMultiphasePseudo = rt.bOriginalMutliphaseOption;
}

void CancelModel()
{
    if (!CFrmMainStatics::RTData)
        return;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    rt.bVoronelDataInit = false;
    rt.iFluidType = rt.iOriginalFluidType;
    rt.bgMultiphasePseudo = rt.bOriginalMutliphaseOption;
    // The host's global object gets the original option back as 1 or 0, so the two objects agree
    // after a cancel.
    if (CWtideGlobalData* global = CFrmMainStatics::objWtide)
        global->bgMultiphasePseudo = rt.bOriginalMutliphaseOption ? 1 : 0;
}
} // namespace vn
