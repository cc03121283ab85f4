// The material tab's commands: copy and paste, the bulk paste and activation
// commands, and the host's fluid-property tools.
#include "ui/CFrmMain.h"

#include "host/HostServices.h"

#include <QCheckBox>

namespace {
// Runs `paste` for cells of the model, then puts the current sub-layer and
// region back.
template <typename Paste> void KeepingCurrentCell(CReservoirData& rt, Paste paste)
{
    const int layer = rt.iCurrentSubLayer;
    const int region = rt.iCurrentRegion;
    paste();
    rt.iCurrentSubLayer = layer;
    rt.iCurrentRegion = region;
}

// Material columns in use: with a radial composite zone column 0 is the zone.
int ColumnsInUse(const VNResData& model)
{
    const int columns = model.ResGeometry.iNumRadialRegions + model.ReservoirAreal.iNumRegions - 1;
    return std::clamp(columns, 1, model.MaterialProperties.Regional.Regions());
}

int SubLayersInUse(const VNResData& model)
{
    return std::clamp(model.ResGeometry.iNumSubLayers, 1, vn::kMaxSubLayers);
}
} // namespace

void CFrmMain::btnCut_Click()
{
    GetMaterialParameters();
    bMaterialPropertiesChanged = true;
    objC2DCalculation->CutPasteRegionalMaterials(1);
}

void CFrmMain::btnPaste_Click()
{
    objC2DCalculation->CutPasteRegionalMaterials(2);
    DisplayMaterialParameters();
}

void CFrmMain::btnCopy_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    if (!engine.bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE1")))
        return;
    KeepingCurrentCell(*RTData, [&] {
        for (int column = 0; column < ColumnsInUse(*VNData); ++column) {
            RTData->iCurrentRegion = column;
            engine.CutPasteRegionalMaterials(2);
        }
    });
    DisplayMaterialParameters();
}

void CFrmMain::btnPasteAllLayersInRegion_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    if (!engine.bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE2")))
        return;
    KeepingCurrentCell(*RTData, [&] {
        for (int layer = 0; layer < SubLayersInUse(*VNData); ++layer) {
            RTData->iCurrentSubLayer = layer;
            engine.CutPasteRegionalMaterials(2);
        }
    });
    DisplayMaterialParameters();
}

void CFrmMain::btnPASTEALLRES_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    if (!engine.bHandleError(102, RTData->resManager.Text("MESSAGE1")))
        return;
    RegionalMaterialTable& table = VNData->MaterialProperties.Regional;
    const double direction =
        table.IsAllocated() ? table(RTData->iCurrentSubLayer, RTData->iCurrentRegion).dXPrincipalDir
                            : 0.0;
    KeepingCurrentCell(*RTData, [&] {
        for (int layer = 0; layer < SubLayersInUse(*VNData); ++layer) {
            for (int column = 0; column < ColumnsInUse(*VNData); ++column) {
                RTData->iCurrentSubLayer = layer;
                RTData->iCurrentRegion = column;
                engine.CutPasteRegionalMaterials(2);
                if (table.IsAllocated())
                    table(layer, column).dXPrincipalDir = direction;
            }
        }
    });
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyActivateToLayer_Click()
{
    if (!objC2DCalculation->bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE3")))
        return;
    RegionalMaterialTable& table = VNData->MaterialProperties.Regional;
    if (table.IsAllocated()) {
        const bool active = chkREGIONACTIVE->isChecked();
        for (int column = 0; column < ColumnsInUse(*VNData); ++column)
            table(RTData->iCurrentSubLayer, column).bActive = active;
    }
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyToAllSublayers_Click()
{
    if (!objC2DCalculation->bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE4")))
        return;
    RegionalMaterialTable& table = VNData->MaterialProperties.Regional;
    if (table.IsAllocated()) {
        const bool active = chkREGIONACTIVE->isChecked();
        for (int layer = 0; layer < SubLayersInUse(*VNData); ++layer)
            table(layer, RTData->iCurrentRegion).bActive = active;
    }
    DisplayMaterialParameters();
}

void CFrmMain::btnPVT_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    GetMaterialParameters();
    engine.SetupPVTData();
    const CDataPrepInterface service;
    const int fluid = RTData->iFluidType;
    bool done = false;
    if (objWtide != nullptr) {
        objWtide->iFluidType = fluid;
        if (fluid >= 0 && fluid <= 2)
            done = service.VoronelFluidProperties(objWtide);
    }
    const bool multiphase = objWtide != nullptr && objWtide->bgMultiphasePseudo != 0;
    if (multiphase || done)
        engine.GetPVTData(fluid);
    DisplayMaterialParameters();
}

void CFrmMain::btnPseudoPressure_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    GetMaterialParameters();
    const CDataPrepInterface service;
    if (objWtide != nullptr)
        objWtide->iFluidType = RTData->iFluidType;
    engine.SetupPVTData();
    bool done = false;
    if (objWtide != nullptr) {
        objWtide->bgTempMPPseudo = 1;
        done = service.VoronelPseudoPressures(objWtide);
    }
    if (!done)
        engine.GetPVTData(RTData->iFluidType);
    DisplayMaterialParameters();
}

void CFrmMain::btnRelPerm_Click()
{
    GetMaterialParameters();
    objC2DCalculation->SetupPVTData();
    const CDataPrepInterface service;
    service.DoMphasePseudoRelPerms(objWtide);
}
