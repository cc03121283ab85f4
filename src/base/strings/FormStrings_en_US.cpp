/*
 * Supplies the English (en-US) caption tables for the main form and its dialogs, one function per
 * form. Each function builds a function-local static StringTable from key/value string pairs on
 * its first call and returns a const reference to that same table on every call, so the table is
 * built once and shared by all callers. Keys take the form control name, dot, property (Text,
 * HeaderText or ToolTip), and a form's own title is stored under its class name followed by .Text.
 * Keys only need to be unique inside one table: several dialogs reuse btnOK.Text and
 * btnCancel.Text with different values, such as "OK" here and "&OK" in the smaller dialogs.
 */
#include "base/strings/FormStrings.h"

namespace vn {
// The designed control texts in "en-US".

const StringTable& CFrmMainStrings_en_US()
{
    // C++ runs this static initializer only once, on the first call, even if several threads make
    // that first call together; later calls skip straight to the return. The key follows the
    // control's name, not its caption: btnCut.Text holds "Copy" and btnCopy.Text holds "Paste to
    // all regions in layer", so an entry must be matched to the control that reads it, not to the
    // words it shows.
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
        // Labels, group titles, tool tips and menu items.
        {"lblSubLayer.Text", "Sub Layer"},
        {"lblX.Text", "X"},
        {"lblY.Text", "Y"},
        {"lblZoom.Text", "Zoom"},
        {"lblScaleY.Text", "Scale  Y"},
        {"lblNorth.Text", "North"},
        {"lblEast.Text", "East"},
        {"tBtnTriangle.Text", "Triangle"},
        {"tBtnRectangle.Text", "Rectangle"},
        {"tBtnPentagon.Text", "Pentagon"},
        {"tBtnHexagon.Text", "Hexagon"},
        {"tBtnOctagon.Text", "Octagon"},
        {"tBtnImportTemplate.Text", "Import Template"},
        {"tBtnImportMap.Text", "Import Map"},
        {"tBtnUndo.Text", "Undo"},
        {"tBtnRedo.Text", "Redo"},
        {"tBtn3DThicknessIn.Text", "Reservoir Thickness Zoom In"},
        {"tBtn3DThicknessOut.Text", "Reservoir Thickness Zoom Out"},
        {"tBtn3DZoomIn.Text", "Reservoir Zoom In"},
        {"tBtn3DZoomOut.Text", "Reservoir Zoom Out"},
        {"tBtn3DWellZoomIn.Text", "Well Zoom In"},
        {"tBtn3DWellZoomOut.Text", "Well Zoom Out"},
        {"tBtn3DRotateUp.Text", "Rotate Up"},
        {"tBtn3DRotateDown.Text", "Rotate Down"},
        {"tBtn3DRotateZLeft.Text", "Rotate Z Left"},
        {"tBtn3DRotateZRight.Text", "Rotate Z right"},
        {"tBtn3DRotateLeft.Text", "Rotate Left"},
        {"tBtn3DRotateRight.Text", "Rotate Right"},
        {"tBtn3DPanUp.Text", "Pan Up"},
        {"tBtn3DPanDown.Text", "Pan Down"},
        {"tBtn3DPanLeft.Text", "Pan Left"},
        {"tBtn3DPanRight.Text", "Pan Right"},
        {"mnuSketchDisplay.Text", "Sketch Display"},
        {"mnuPlan.Text", "Plan"},
        {"mnuSolidElevation.Text", "Solid Elevation"},
        {"mnuTransparent.Text", "Transparent"},
        {"mnuOpaque.Text", "Opaque"},
        {"mnuWireElevation.Text", "Wire Elevation"},
        {"mnuHiddenLinesRemoved.Text", "Hidden Lines Removed"},
        {"mnuHiddenLinesShown.Text", "Hidden Lines Shown"},
        {"mnuMapDisplay.Text", "Map Display"},
        {"mnuMapShow.Text", "Show"},
        {"mnuMapNoShow.Text", "No Show"},
        {"mnuRegionColours.Text", "Region Colours"},
        {"mnuColoursOff.Text", "Off"},
        {"mnuColoursByIndex.Text", "By Region Index"},
        {"mnuColoursByMaterial.Text", "By Material Properties"},
        {"mnuDrawingMode.Text", "Drawing Mode"},
        {"mnuBlend.Text", "Blend"},
        {"mnuOverwrite.Text", "Overwrite"},
        {"mnuPenColour.Text", "Pen Colour"},
        {"mnuPenWhite.Text", "White"},
        {"mnuPenRed.Text", "Red"},
        {"mnuGraphScales.Text", "Graph Scales"},
        {"mnuZoomExtents.Text", "Zoom Extents"},
        {"mnuKeyWindow.Text", "Key Window"},
        {"mnuKeyHide.Text", "Hide"},
        {"mnuKeyShow.Text", "Show"},
        {"mnuCloseReservoir.Text", "Close Reservoir"},
        {"mnuClearReservoir.Text", "Clear Reservoir"},
        {"mnuBoundaryDialog.Text", "Boundary Dialog"},
        {"mnuRemoveRegions.Text", "Remove Regions"},
        {"mnuInternalNoFlow.Text", "Internal No Flow Boundaries"},
        {"mnuSaveTemplate.Text", "Save Template File"},
        {"mnuCancel.Text", "Cancel"},
        {"grpOrientation.Text", "Orientation"},
        {"grpWellGeometry.Text", "Well Geometry"},
        {"lblXCoord.Text", "X Co-ordinate"},
        {"lblYCoord.Text", "Y Co-ordinate"},
        {"lblZCoord.Text", "Z Co-ordinate (depth)"},
        {"lblDeviation.Text", "Deviation from Vertical"},
        {"lblDip.Text", "Dip from Horizontal"},
        {"lblAzimuth.Text", "Azimuth (clock-wise from North)"},
        {"lblWellRadius.Text", "Wellbore Radius"},
        {"grpOpenIntervals.Text", "Open Intervals(MD)"},
        {"lblCompletions.Text", "Number of open intervals"},
        {"lblStart.Text", "Start"},
        {"lblEnd.Text", "End"},
        {"lblInterval1.Text", "Interval 1"},
        {"lblInterval2.Text", "Interval 2"},
        {"lblInterval3.Text", "Interval 3"},
        {"lblInterval4.Text", "Interval 4"},
        {"lblInterval5.Text", "Interval 5"},
        {"lblInterval6.Text", "Interval 6"},
        {"grpCurrent.Text", "Current Region/Layer"},
        {"chkVERTICALMESHREFINE.Text", "Vertical mesh refinement"},
        {"lblLayerSpin.Text", "Sub Layer"},
        {"lblRegionSpin.Text", "Region"},
        {"grpFluid.Text", "Fluid"},
        {"rdOil.Text", "Oil"},
        {"rdGas.Text", "Gas"},
        {"rdCondensate.Text", "Condensate"},
        {"lblFVF.Text", "FVF"},
        {"lblVisc.Text", "Viscosity"},
        {"lblComp.Text", "Total Compressibility"},
        {"lblTemp.Text", "Temperature"},
        {"lblPress.Text", "Pressure"},
        {"grpFormation.Text", "Formation"},
        {"lblPorosity.Text", "Porosity"},
        {"lblPermX.Text", "kx"},
        {"lblPermY.Text", "ky"},
        {"lblPermZ.Text", "kz"},
        {"lblPrincipal.Text", "Principal X-axis direction"},
        {"label28.Text", "kx lies along the principal X-axis, measured clockwise from North; ky "
                         "lies at right angles to it."},
        {"groupBox3.Text", "Wellbore Damage"},
        {"lblMechSkin.Text", "Mechanical skin (S)"},
        {"lblRateSkin.Text", "Rate-dependent skin (D)"},
        {"lblDamageRad.Text", "Damaged-zone radius (Rd)"},
        {"lblDamagePerm.Text", "Damaged-zone permeability (Kd)"},
        {"grpActivate.Text", "Activate"},
        {"grpNonDim.Text", "Non-dimensionalisation"},
        {"lblRefLayer.Text", "Reference layer"},
        {"grpCommands.Text", "Copy and Paste"},
        {"grpHostTools.Text", "Fluid Tools"},
        {"btnPVT.Text", "PVT Calculator"},
        {"btnPseudoPressure.Text", "Pseudopressure.."},
        {"btnRelPerm.Text", "Relative Permeability"},
        {"grpMode.Text", "Mode"},
        {"grpBatchControl.Text", "Batch Control"},
        {"lblBatchName.Text", "Batch Name"},
        {"grpDetails.Text", "Details"},
        {"toolStrip1.ToolTip", "2D Toolbar"},
        {"toolStrip2.ToolTip", "3D Toolbar"},
        {"toolStrip3.ToolTip", "Draw Toolbar"},
        {"tBtnUserMenu.ToolTip", "User Menu"},
        {"tBtnUserMenu3D.ToolTip", "User Menu"},
    };
    // Returns a reference to the static table, not a copy. It stays valid until static objects are
    // destroyed at program exit, and the const keeps callers from changing the shared entries.
    return table;
}

// Grid column headers are stored under HeaderText rather than Text. In Windows control text an
// ampersand marks the next letter as the access key, so "Apply &Thickness to all Nodes" takes T
// and "Apply &Z value to all Nodes" takes Z.
const StringTable& CFrmNodeLayerConfigStrings_en_US()
{
    // btnHide.Text is captioned "&OK": the key names the control, while the value is what the user
    // sees on it.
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
        {"lblNumberOfSubLayers.Text", "Number of Sub Layers"},
    };
    return table;
}

// Title and captions for the dialog that edits internal no-flow lines and their control points.
const StringTable& CFrmInternalNoFlowStrings_en_US()
{
    // lblTo ("to") and lblPercent ("% or") are short fragments that read as a phrase only beside
    // the fields placed around them, so a translation has to keep them just as short.
    static const StringTable table{
        {"CFrmInternalNoFlow.Text", "Define internal no flow boundaries"},
        {"lblLine.Text", "Line number"},
        {"lblJoiningNode.Text", "Joining node"},
        {"lblTo.Text", "to"},
        {"lblSliderPosition.Text", "Current slider position"},
        {"lblPercent.Text", "% or"},
        {"btnAddControlPoint.Text", "Add &control point"},
        {"btDeleteControl.Text", "Delete &last control point"},
        {"btnDeleteALLControlPoints.Text", "Delete &ALL control points"},
        {"btnDeleteLine.Text", "&Delete Line"},
        {"btnOk.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

// Three groups each carry a Constant Pressure / No Flow radio pair: one for the side boundary, one
// for the reservoir top and one for the bottom.
const StringTable& CFrmBoundaryParamaterConfigStrings_en_US()
{
    // The same two captions repeat under three key prefixes because each radio button looks up its
    // own entry; changing one wording means changing all three pairs.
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

// Captions for the dialog that deletes an areal region.
const StringTable& CFrmRegionDeleteStrings_en_US()
{
    static const StringTable table{
        {"CFrmRegionDelete.Text", "Delete areal region"},
        {"lblLines.Text", "Delete Line"},
        {"lblRegion.Text", "Use Regional Properties"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

// Captions for the dialog that sets the radial region around the wellbore.
const StringTable& CFrmRadialConfigurationStrings_en_US()
{
    static const StringTable table{
        {"CFrmRadialConfiguration.Text", "Radial Region Around the Well Bore"},
        {"lblRadialRegion.Text", "Radial Region"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

// The three labels name the values the model is scaled to: the largest X and Y extents and the
// thickness at the wellbore.
const StringTable& CFrmModelScaleStrings_en_US()
{
    static const StringTable table{
        {"CFrmModelScale.Text", "Scale Model"},
        {"lblMaxXDimension.Text", "Max. X Dimension"},
        {"lblMaxYDimension.Text", "Max. Y Dimension"},
        {"lblThickness.Text", "Thickness at Well bore"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

// The title here is set on its own and does not come from the main form's caption.
const StringTable& CFrmReviewMsgBoxStrings_en_US()
{
    // The \n escapes break the label into lines; the doubled \n leaves a blank line before the
    // last sentence.
    static const StringTable table{
        {"CFrmReviewMsgBox.Text", "Ferrowen - Map Scaling"},
        {"lblMessage.Text", "Double left click on any point of the map and\nenter UTM "
                            "co-ordinates\n\nRepeat to define map origin and scale."},
    };
    return table;
}

// Only the window title is listed for the help form.
const StringTable& CFrmHelpStrings_en_US()
{
    static const StringTable table{
        {"CFrmHelp.Text", "Voronel Data Prep help"},
    };
    return table;
}
// rbStandard and rbUser form the radio pair that chooses which template library the import reads
// from.
const StringTable& CFrmImportTemplateStrings_en_US()
{
    static const StringTable table{
        {"CFrmImportTemplate.Text", "Import Templates"},
        {"rbStandard.Text", "Import from Standard Template Library"},
        {"rbUser.Text", "Import from User Templates"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "&Cancel"},
    };
    return table;
}

// The window's title depends on the templates it shows: the message table
// holds both.
const StringTable& CFrmImportTemplatePreviewStrings_en_US()
{
    // Each of the four buttons has its own access-key letter (B, C, H and I), so no two of them
    // share a key.
    static const StringTable table{
        {"lblReservoirType.Text", "Reservoir Type"},
        {"lblTemplates.Text", "Select a template"},
        {"btnBrowse.Text", "&Browse"},
        {"btnCancel.Text", "&Cancel"},
        {"btnHelp.Text", "&Help"},
        {"btnImport.Text", "&Import"},
    };
    return table;
}
} // namespace vn
