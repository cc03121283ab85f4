// The material tab's commands: copy and paste, the bulk paste and activation
// commands, and the host's fluid-property tools.
#include "base/HandleError.h"
#include "ui/CFrmMain.h"

#include <QCheckBox>

// Stores the boxes into the model before the cut so that edits not yet saved are taken with it,
// and marks the materials changed. It passes 1 where btnPaste_Click passes 2.
void CFrmMain::btnCut_Click()
{
    GetMaterialParameters();
    bMaterialPropertiesChanged = true;
    objC2DCalculation->objMaterials.CutPasteRegionalMaterials(1);
}

// Shows the pasted values afterwards; unlike the cut, it does not read the boxes first.
void CFrmMain::btnPaste_Click()
{
    objC2DCalculation->objMaterials.CutPasteRegionalMaterials(2);
    DisplayMaterialParameters();
}

void CFrmMain::btnCopy_Click()
{
    // Each bulk command runs only when bHandleError(102, message) returns true; on false, nothing
    // is changed or redisplayed.
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE1")))
        return;
    objC2DCalculation->objMaterials.PasteToAllRegionsInLayer();
    DisplayMaterialParameters();
}

void CFrmMain::btnPasteAllLayersInRegion_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE2")))
        return;
    objC2DCalculation->objMaterials.PasteToAllLayersInRegion();
    DisplayMaterialParameters();
}

void CFrmMain::btnPASTEALLRES_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("MESSAGE1")))
        return;
    objC2DCalculation->objMaterials.PasteToEntireReservoir();
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyActivateToLayer_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE3")))
        return;
    objC2DCalculation->objMaterials.ApplyActiveStateToLayer(chkREGIONACTIVE->isChecked());
    DisplayMaterialParameters();
}

void CFrmMain::btnCopyToAllSublayers_Click()
{
    if (!bHandleError(102, RTData->resManager.Text("ST_VORONEL_MESSAGE4")))
        return;
    objC2DCalculation->objMaterials.ApplyActiveStateToSubLayers(chkREGIONACTIVE->isChecked());
    DisplayMaterialParameters();
}

void CFrmMain::btnPVT_Click()
{
    // The fluid tools first store the boxes so that they work on what is shown. The PVT and
    // pseudo-pressure tools redisplay afterwards.
    GetMaterialParameters();
    objC2DCalculation->objMaterials.RunPVTCalculator();
    DisplayMaterialParameters();
}

void CFrmMain::btnPseudoPressure_Click()
{
    GetMaterialParameters();
    objC2DCalculation->objMaterials.RunPseudoPressures();
    DisplayMaterialParameters();
}

void CFrmMain::btnRelPerm_Click()
{
    // Unlike the other two tools, this one does not redisplay the boxes afterwards.
    GetMaterialParameters();
    objC2DCalculation->objMaterials.RunRelativePermeabilities();
}
