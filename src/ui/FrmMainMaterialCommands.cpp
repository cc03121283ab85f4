// The material tab's commands: copy and paste, the bulk paste and activation
// commands, and the host's fluid-property tools.
#include "base/HandleError.h"
#include "ui/CFrmMain.h"

#include <QCheckBox>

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
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE1")))
        return;
    objC2DCalculation->PasteToAllRegionsInLayer();
    DisplayMaterialParameters();
}

void CFrmMain::btnPasteAllLayersInRegion_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE2")))
        return;
    objC2DCalculation->PasteToAllLayersInRegion();
    DisplayMaterialParameters();
}

void CFrmMain::btnPASTEALLRES_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("MESSAGE1")))
        return;
    objC2DCalculation->PasteToEntireReservoir();
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyActivateToLayer_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE3")))
        return;
    objC2DCalculation->ApplyActiveStateToLayer(chkREGIONACTIVE->isChecked());
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyToAllSublayers_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE4")))
        return;
    objC2DCalculation->ApplyActiveStateToSubLayers(chkREGIONACTIVE->isChecked());
    DisplayMaterialParameters();
}

void CFrmMain::btnPVT_Click()
{
    GetMaterialParameters();
    objC2DCalculation->RunPVTCalculator();
    DisplayMaterialParameters();
}

void CFrmMain::btnPseudoPressure_Click()
{
    GetMaterialParameters();
    objC2DCalculation->RunPseudoPressures();
    DisplayMaterialParameters();
}

void CFrmMain::btnRelPerm_Click()
{
    GetMaterialParameters();
    objC2DCalculation->RunRelativePermeabilities();
}
