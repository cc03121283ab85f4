#include "base/strings/FormStrings.h"

namespace vn {
// The designed control texts in "en-US".

const StringTable& CFrmMainStrings_en_US()
{
    static const StringTable table{
        {"CFrmMain.Text", "Voronel Data Preparation"},
        {"btnOK.Text", "OK"},
        {"btnCancel.Text", "Cancel"},
        {"btnSaveWtdFile.Text", "Save As Wtd File..."},
        {"tabReservoirGeometry.Text", "Reservoir Geometry"},
        {"tabWellConfiguration.Text", "Well Configuration"},
        {"tabMaterialProperties.Text", "Material Properties"},
        {"tabRunMode.Text", "Run Mode"},
        {"tabModelCheck.Text", "Model Check"},
        // Reservoir geometry.
        {"ckbLockScales.Text", "1:1 Y/X Scale Ratio"},
        {"chkSnap.Text", "Snap ON"},
        {"btn3D.Text", "3D"},
        {"lblHints.Text", "Hint:"},
        // Tool buttons: the tooltips.
        {"tBtnClear.Text", "Clear/New Reservoir"},
        {"tBtnRadialRegion.Text", "Radial Region"},
        {"tBtnNodeLayerConfig.Text", "Node and Layer Configuration"},
        {"tBtnPrint.Text", "Printer"},
        {"tBtnSelect.Text", "Select"},
        {"tBtnMove.Text", "Move"},
        {"tBtnDraw.Text", "Draw"},
        {"tBtnScale.Text", "Scale Model"},
        {"tBtnZoom.Text", "Zoom"},
        {"tBtnPan.Text", "Pan"},
        {"tBtnZoomExtents.Text", "ZoomExtents"},
        // Well configuration.
        {"rbOrientationHorizontal.Text", "Horizontal"},
        {"rbOrientationVertical.Text", "Vertical/Slanted"},
        {"label5.Text", "MD to Top of Reservoir"},
        {"lblMDNote.Text", "All distances are measured depths."},
        // Material properties.
        {"checkBox3.Text", "Multiphase pseudo-pressure method "},
        {"chkREGIONACTIVE.Text", "Region is active"},
        {"btnCopyActivateToLayer.Text", "Apply to entire layer"},
        {"btnCopyToAllSublayers.Text", "Apply to Sub Layers"},
        {"btnDefRefLayer.Text", "Default"},
        {"btnCut.Text", "Copy"},
        {"btnPaste.Text", "Paste"},
        {"btnCopy.Text", "Paste to all regions in layer"},
        {"btnPasteAllLayersInRegion.Text", "Paste to all layers in region"},
        {"btnPASTEALLRES.Text", "Paste to entire reservoir"},
        // Run mode.
        {"rbGbModeSingleRun.Text", "Single Run"},
        {"rbGbModeBatch.Text", "Batch"},
        {"chkHidden.Text", "Hidden"},
        {"btnStartNewBatch.Text", "Start New Batch Setup"},
        {"btnExtendBatchSetup.Text", "Extend Existing Batch Setup"},
        {"btnEndBatchSetup.Text", "End Batch Setup"},
    };
    return table;
}

const StringTable& CFrmNodeLayerConfigStrings_en_US()
{
    static const StringTable table{
        {"CFrmNodeLayerConfig.Text", "Configure Reservoir Node and Layer"},
        {"Column.HeaderText", "Used in calculations for planes"},
        {"Node.HeaderText", "Node"},
        {"x.HeaderText", "x"},
        {"y.HeaderText", "y"},
        {"z.HeaderText", "z"},
        {"Boundary_Condition.HeaderText", "Boundary Condition"},
        {"Sub_Layer_1_Thickness.HeaderText", "Sub Layer 1 Thickness"},
        {"btnApplyThickness.Text", "Apply &Thickness to all Nodes"},
        {"btnZValue.Text", "Apply &Z value to all Nodes"},
        {"btnInsertLayer.Text", "Insert Layer"},
        {"btnRemoveLayer.Text", "Remove Layer"},
        {"btnHide.Text", "&OK"},
    };
    return table;
}

const StringTable& CFrmInternalNoFlowStrings_en_US()
{
    static const StringTable table{
        {"CFrmInternalNoFlow.Text", "Define internal no flow boundaries"},
        {"btnAddControlPoint.Text", "Add &control point"},
        {"btDeleteControl.Text", "Delete &last control point"},
        {"btnDeleteALLControlPoints.Text", "Delete &ALL control points"},
        {"btnDeleteLine.Text", "&Delete Line"},
        {"btnOk.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

const StringTable& CFrmBoundaryParamaterConfigStrings_en_US()
{
    static const StringTable table{
        {"CFrmBoundaryParamaterConfig.Text", "Boundary Condition"},
        {"rbConstantPressure.Text", "Constant Pressure"},
        {"rbNoFlow.Text", "No Flow"},
        {"lblReservoirTop.Text", "Reservoir Top"},
        {"rbTopBoundaryConstantPressure.Text", "Constant Pressure"},
        {"rbTopBoundaryNoFlow.Text", "No Flow"},
        {"lblReservoirBottom.Text", "Reservoir Bottom"},
        {"rbBottomBoundaryConstantPressure.Text", "Constant Pressure"},
        {"rbBottomBoundaryNoFlow.Text", "No Flow"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

const StringTable& CFrmRegionDeleteStrings_en_US()
{
    static const StringTable table{
        {"CFrmRegionDelete.Text", "Delete areal region"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

const StringTable& CFrmRadialConfigurationStrings_en_US()
{
    static const StringTable table{
        {"CFrmRadialConfiguration.Text", "Radial Region Around the Well Bore"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

const StringTable& CFrmModelScaleStrings_en_US()
{
    static const StringTable table{
        {"CFrmModelScale.Text", "Scale Model"},
    };
    return table;
}

const StringTable& CFrmReviewMsgBoxStrings_en_US()
{
    static const StringTable table{
        {"CFrmReviewMsgBox.Text", "Ferrowen - Map Scaling"},
    };
    return table;
}

const StringTable& CFrmHelpStrings_en_US()
{
    static const StringTable table{
        {"CFrmHelp.Text", "Voronel Data Prep help"},
    };
    return table;
}
} // namespace vn
