#include "base/strings/FormStrings.h"

namespace vn {
// The control texts in German. Keyboard mnemonics ('&') stay on a letter of
// the translated text.

const StringTable& CFrmMainStrings_de()
{
    static const StringTable table{
        {"CFrmMain.Text", "Voronel Datenvorbereitung"},
        {"btnOK.Text", "OK"},
        {"btnCancel.Text", "Abbrechen"},
        {"btnSaveWtdFile.Text", "Als WTD-Datei speichern..."},
        {"tabReservoirGeometry.Text", "Reservoirgeometrie"},
        {"tabWellConfiguration.Text", "Bohrlochkonfiguration"},
        {"tabMaterialProperties.Text", "Materialeigenschaften"},
        {"tabRunMode.Text", "Laufmodus"},
        {"tabModelCheck.Text", "Modellprüfung"},
        {"ckbLockScales.Text", "Maßstab Y/X 1:1"},
        {"chkSnap.Text", "Fangraster EIN"},
        {"btn3D.Text", "3D"},
        {"lblHints.Text", "Hinweis:"},
        {"tBtnClear.Text", "Reservoir löschen/neu"},
        {"tBtnRadialRegion.Text", "Radiale Region"},
        {"tBtnNodeLayerConfig.Text", "Knoten- und Schichtkonfiguration"},
        {"tBtnPrint.Text", "Drucken"},
        {"tBtnSelect.Text", "Auswählen"},
        {"tBtnMove.Text", "Verschieben"},
        {"tBtnDraw.Text", "Zeichnen"},
        {"tBtnScale.Text", "Modell skalieren"},
        {"tBtnZoom.Text", "Zoom"},
        {"tBtnPan.Text", "Schwenken"},
        {"tBtnZoomExtents.Text", "Alles zeigen"},
        {"rbOrientationHorizontal.Text", "Horizontal"},
        {"rbOrientationVertical.Text", "Vertikal/Geneigt"},
        {"label5.Text", "MD bis Reservoiroberkante"},
        {"lblMDNote.Text", "Alle Abstände sind gemessene Tiefen."},
        {"checkBox3.Text", "Mehrphasen-Pseudodruckverfahren "},
        {"chkREGIONACTIVE.Text", "Region ist aktiv"},
        {"btnCopyActivateToLayer.Text", "Auf gesamte Schicht anwenden"},
        {"btnCopyToAllSublayers.Text", "Auf Unterschichten anwenden"},
        {"btnDefRefLayer.Text", "Standard"},
        {"btnCut.Text", "Kopieren"},
        {"btnPaste.Text", "Einfügen"},
        {"btnCopy.Text", "In alle Regionen der Schicht einfügen"},
        {"btnPasteAllLayersInRegion.Text", "In alle Schichten der Region einfügen"},
        {"btnPASTEALLRES.Text", "In gesamtes Reservoir einfügen"},
        {"rbGbModeSingleRun.Text", "Einzellauf"},
        {"rbGbModeBatch.Text", "Batch"},
        {"chkHidden.Text", "Verborgen"},
        {"btnStartNewBatch.Text", "Neuen Batch einrichten"},
        {"btnExtendBatchSetup.Text", "Vorhandenen Batch erweitern"},
        {"btnEndBatchSetup.Text", "Batch-Einrichtung beenden"},
    };
    return table;
}

const StringTable& CFrmNodeLayerConfigStrings_de()
{
    static const StringTable table{
        {"CFrmNodeLayerConfig.Text", "Reservoirknoten und -schichten konfigurieren"},
        {"Column.HeaderText", "Für die Ebenenberechnung verwendet"},
        {"Node.HeaderText", "Knoten"},
        {"Boundary_Condition.HeaderText", "Randbedingung"},
        {"Sub_Layer_1_Thickness.HeaderText", "Unterschicht 1 Dicke"},
        {"btnApplyThickness.Text", "&Dicke auf alle Knoten anwenden"},
        {"btnZValue.Text", "&Z-Wert auf alle Knoten anwenden"},
        {"btnInsertLayer.Text", "Schicht einfügen"},
        {"btnRemoveLayer.Text", "Schicht entfernen"},
        {"btnHide.Text", "&OK"},
    };
    return table;
}

const StringTable& CFrmInternalNoFlowStrings_de()
{
    static const StringTable table{
        {"CFrmInternalNoFlow.Text", "Innere undurchlässige Grenzen festlegen"},
        {"btnAddControlPoint.Text", "&Kontrollpunkt hinzufügen"},
        {"btDeleteControl.Text", "&Letzten Kontrollpunkt löschen"},
        {"btnDeleteALLControlPoints.Text", "&Alle Kontrollpunkte löschen"},
        {"btnDeleteLine.Text", "Linie lö&schen"},
        {"btnOk.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmBoundaryParamaterConfigStrings_de()
{
    static const StringTable table{
        {"CFrmBoundaryParamaterConfig.Text", "Randbedingung"},
        {"rbConstantPressure.Text", "Konstanter Druck"},
        {"rbNoFlow.Text", "Kein Fluss"},
        {"lblReservoirTop.Text", "Reservoiroberkante"},
        {"rbTopBoundaryConstantPressure.Text", "Konstanter Druck"},
        {"rbTopBoundaryNoFlow.Text", "Kein Fluss"},
        {"lblReservoirBottom.Text", "Reservoirunterkante"},
        {"rbBottomBoundaryConstantPressure.Text", "Konstanter Druck"},
        {"rbBottomBoundaryNoFlow.Text", "Kein Fluss"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmRegionDeleteStrings_de()
{
    static const StringTable table{
        {"CFrmRegionDelete.Text", "Flächenregion löschen"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmRadialConfigurationStrings_de()
{
    static const StringTable table{
        {"CFrmRadialConfiguration.Text", "Radiale Region um das Bohrloch"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmModelScaleStrings_de()
{
    static const StringTable table{
        {"CFrmModelScale.Text", "Modell skalieren"},
    };
    return table;
}

const StringTable& CFrmReviewMsgBoxStrings_de()
{
    static const StringTable table{
        {"CFrmReviewMsgBox.Text", "Ferrowen - Kartenskalierung"},
    };
    return table;
}

const StringTable& CFrmHelpStrings_de()
{
    static const StringTable table{
        {"CFrmHelp.Text", "Voronel Data Prep Hilfe"},
    };
    return table;
}
} // namespace vn
