/*
 * Supplies the German counterparts of the per-window control text tables declared in
 * FormStrings.h, one function per window. Each function builds its table once, as a function-local
 * static, on its first call and afterwards returns that same object, so callers may keep the
 * reference. Keys follow the naming rules of FormStrings.h and only the texts on the right are
 * translated; a key absent from one of these tables has no German text there.
 */
#include "base/strings/FormStrings.h"

namespace vn {
// The control texts in German. Keyboard mnemonics ('&') stay on a letter of
// the translated text.

const StringTable& CFrmMainStrings_de()
{
    // Initialised on the first call only; the language guarantees that concurrent first calls wait
    // for a single initialisation. The 3D view buttons come in opposite pairs (in/out, up/down,
    // left/right) whose texts differ only in the direction word, and the six interval labels are
    // numbered 1 to 6 like their keys.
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
        {"lblSubLayer.Text", "Unterschicht"},
        {"lblX.Text", "X"},
        {"lblY.Text", "Y"},
        {"lblZoom.Text", "Zoom"},
        {"lblScaleY.Text", "Maßstab  Y"},
        {"lblNorth.Text", "Norden"},
        {"lblEast.Text", "Osten"},
        {"tBtnTriangle.Text", "Dreieck"},
        {"tBtnRectangle.Text", "Rechteck"},
        {"tBtnPentagon.Text", "Fünfeck"},
        {"tBtnHexagon.Text", "Sechseck"},
        {"tBtnOctagon.Text", "Achteck"},
        {"tBtnImportTemplate.Text", "Vorlage importieren"},
        {"tBtnImportMap.Text", "Karte importieren"},
        {"tBtnUndo.Text", "Rückgängig"},
        {"tBtnRedo.Text", "Wiederholen"},
        {"tBtn3DThicknessIn.Text", "Reservoirmächtigkeit vergrößern"},
        {"tBtn3DThicknessOut.Text", "Reservoirmächtigkeit verkleinern"},
        {"tBtn3DZoomIn.Text", "Reservoir vergrößern"},
        {"tBtn3DZoomOut.Text", "Reservoir verkleinern"},
        {"tBtn3DWellZoomIn.Text", "Bohrung vergrößern"},
        {"tBtn3DWellZoomOut.Text", "Bohrung verkleinern"},
        {"tBtn3DRotateUp.Text", "Nach oben drehen"},
        {"tBtn3DRotateDown.Text", "Nach unten drehen"},
        {"tBtn3DRotateZLeft.Text", "Um Z nach links drehen"},
        {"tBtn3DRotateZRight.Text", "Um Z nach rechts drehen"},
        {"tBtn3DRotateLeft.Text", "Nach links drehen"},
        {"tBtn3DRotateRight.Text", "Nach rechts drehen"},
        {"tBtn3DPanUp.Text", "Nach oben schwenken"},
        {"tBtn3DPanDown.Text", "Nach unten schwenken"},
        {"tBtn3DPanLeft.Text", "Nach links schwenken"},
        {"tBtn3DPanRight.Text", "Nach rechts schwenken"},
        {"mnuSketchDisplay.Text", "Skizzenanzeige"},
        {"mnuPlan.Text", "Grundriss"},
        {"mnuSolidElevation.Text", "Flächige Seitenansicht"},
        {"mnuTransparent.Text", "Transparent"},
        {"mnuOpaque.Text", "Deckend"},
        {"mnuWireElevation.Text", "Drahtmodell-Seitenansicht"},
        {"mnuHiddenLinesRemoved.Text", "Verdeckte Linien entfernt"},
        {"mnuHiddenLinesShown.Text", "Verdeckte Linien sichtbar"},
        {"mnuMapDisplay.Text", "Kartenanzeige"},
        {"mnuMapShow.Text", "Anzeigen"},
        {"mnuMapNoShow.Text", "Nicht anzeigen"},
        {"mnuRegionColours.Text", "Regionsfarben"},
        {"mnuColoursOff.Text", "Aus"},
        {"mnuColoursByIndex.Text", "Nach Regionsindex"},
        {"mnuColoursByMaterial.Text", "Nach Materialeigenschaften"},
        {"mnuDrawingMode.Text", "Zeichenmodus"},
        {"mnuBlend.Text", "Überblenden"},
        {"mnuOverwrite.Text", "Überschreiben"},
        {"mnuPenColour.Text", "Stiftfarbe"},
        {"mnuPenWhite.Text", "Weiß"},
        {"mnuPenRed.Text", "Rot"},
        {"mnuGraphScales.Text", "Achsenmaßstäbe"},
        {"mnuZoomExtents.Text", "Alles zeigen"},
        {"mnuKeyWindow.Text", "Legende"},
        {"mnuKeyHide.Text", "Ausblenden"},
        {"mnuKeyShow.Text", "Anzeigen"},
        {"mnuCloseReservoir.Text", "Reservoir schließen"},
        {"mnuClearReservoir.Text", "Reservoir löschen"},
        {"mnuBoundaryDialog.Text", "Randbedingungen"},
        {"mnuRemoveRegions.Text", "Regionen entfernen"},
        {"mnuInternalNoFlow.Text", "Innere undurchlässige Grenzen"},
        {"mnuSaveTemplate.Text", "Vorlagendatei speichern"},
        {"mnuCancel.Text", "Abbrechen"},
        {"grpOrientation.Text", "Ausrichtung"},
        {"grpWellGeometry.Text", "Bohrlochgeometrie"},
        {"lblXCoord.Text", "X-Koordinate"},
        {"lblYCoord.Text", "Y-Koordinate"},
        {"lblZCoord.Text", "Z-Koordinate (Tiefe)"},
        {"lblDeviation.Text", "Abweichung von der Vertikalen"},
        {"lblDip.Text", "Neigung gegen die Horizontale"},
        {"lblAzimuth.Text", "Azimut (im Uhrzeigersinn von Norden)"},
        {"lblWellRadius.Text", "Bohrlochradius"},
        {"grpOpenIntervals.Text", "Offene Intervalle (MD)"},
        {"lblCompletions.Text", "Anzahl offener Intervalle"},
        {"lblStart.Text", "Anfang"},
        {"lblEnd.Text", "Ende"},
        {"lblInterval1.Text", "Intervall 1"},
        {"lblInterval2.Text", "Intervall 2"},
        {"lblInterval3.Text", "Intervall 3"},
        {"lblInterval4.Text", "Intervall 4"},
        {"lblInterval5.Text", "Intervall 5"},
        {"lblInterval6.Text", "Intervall 6"},
        {"grpCurrent.Text", "Aktuelle Region/Schicht"},
        {"chkVERTICALMESHREFINE.Text", "Vertikale Netzverfeinerung"},
        {"lblLayerSpin.Text", "Unterschicht"},
        {"lblRegionSpin.Text", "Region"},
        {"grpFluid.Text", "Fluideigenschaften"},
        {"rdOil.Text", "Öl"},
        {"rdGas.Text", "Gas"},
        {"rdCondensate.Text", "Kondensat"},
        {"lblFVF.Text", "Volumenfaktor"},
        {"lblVisc.Text", "Viskosität"},
        {"lblComp.Text", "Gesamtkompressibilität"},
        {"lblTemp.Text", "Temperatur"},
        {"lblPress.Text", "Druck"},
        {"grpFormation.Text", "Gesteinseigenschaften"},
        {"lblPorosity.Text", "Porosität"},
        {"lblPermX.Text", "kx"},
        {"lblPermY.Text", "ky"},
        {"lblPermZ.Text", "kz"},
        {"lblPrincipal.Text", "Richtung der Hauptachse X"},
        {"label28.Text", "kx liegt entlang der Hauptachse X, im Uhrzeigersinn von Norden gemessen; "
                         "ky steht senkrecht dazu."},
        {"groupBox3.Text", "Bohrlochschädigung"},
        {"lblMechSkin.Text", "Mechanischer Skin (S)"},
        {"lblRateSkin.Text", "Ratenabhängiger Skin (D)"},
        {"lblDamageRad.Text", "Radius der geschädigten Zone (Rd)"},
        {"lblDamagePerm.Text", "Permeabilität der geschädigten Zone (Kd)"},
        {"grpActivate.Text", "Aktivieren"},
        {"grpNonDim.Text", "Entdimensionierung"},
        {"lblRefLayer.Text", "Referenzschicht"},
        {"grpCommands.Text", "Kopieren und Einfügen"},
        {"grpHostTools.Text", "Fluidwerkzeuge"},
        {"btnPVT.Text", "PVT-Rechner"},
        {"btnPseudoPressure.Text", "Pseudodruck.."},
        {"btnRelPerm.Text", "Relative Permeabilität"},
        {"grpMode.Text", "Modus"},
        {"grpBatchControl.Text", "Batch-Steuerung"},
        {"lblBatchName.Text", "Batch-Name"},
        {"grpDetails.Text", "Details"},
        {"toolStrip1.ToolTip", "2D-Werkzeugleiste"},
        {"toolStrip2.ToolTip", "3D-Werkzeugleiste"},
        {"toolStrip3.ToolTip", "Zeichenwerkzeuge"},
        {"tBtnUserMenu.ToolTip", "Benutzermenü"},
        {"tBtnUserMenu3D.ToolTip", "Benutzermenü"},
    };
    // The static lives until the program ends, so the returned reference never dangles. None of
    // the main window's texts carries an '&', so this table gives its controls no keyboard
    // mnemonic. The "label28" text is two adjacent literals that the compiler joins into one
    // string; the only space at the join comes from the end of the first literal.
    return table;
}

const StringTable& CFrmNodeLayerConfigStrings_de()
{
    // Grid column headers use ".HeaderText" keys; among them only "Sub_Layer_1_Thickness" names a
    // sub-layer, so it is the one sub-layer column this table gives a header.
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
        {"lblNumberOfSubLayers.Text", "Anzahl der Unterschichten"},
    };
    // The mnemonics here are D, Z and O, all distinct; the insert and remove layer buttons carry
    // none.
    return table;
}

const StringTable& CFrmInternalNoFlowStrings_de()
{
    // Every button text in this window has a mnemonic, and the six letters K, L, A, s, O and r all
    // differ; Cancel's 'r' stays clear of the 'A' already taken by "Alle Kontrollpunkte löschen".
    static const StringTable table{
        {"CFrmInternalNoFlow.Text", "Innere undurchlässige Grenzen festlegen"},
        {"lblLine.Text", "Liniennummer"},
        {"lblJoiningNode.Text", "Verbindet Knoten"},
        {"lblTo.Text", "mit"},
        {"lblSliderPosition.Text", "Aktuelle Reglerposition"},
        {"lblPercent.Text", "% oder"},
        {"btnAddControlPoint.Text", "&Kontrollpunkt hinzufügen"},
        {"btDeleteControl.Text", "&Letzten Kontrollpunkt löschen"},
        {"btnDeleteALLControlPoints.Text", "&Alle Kontrollpunkte löschen"},
        {"btnDeleteLine.Text", "Linie lö&schen"},
        {"btnOk.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    // The table is const, so nothing alters it after its first construction; every later call sees
    // the same texts.
    return table;
}

const StringTable& CFrmBoundaryParamaterConfigStrings_de()
{
    // "Konstanter Druck" and "Kein Fluss" appear three times each, because each radio button is
    // its own key; the three pairs differ only in their control names, the second and third
    // introduced by the top and bottom labels.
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
    // OK and Cancel use the same mnemonic letters, O and r, as the other dialogs in this file.
    return table;
}

const StringTable& CFrmRegionDeleteStrings_de()
{
    // Five keys: the caption, two labels and the OK/Cancel pair, whose texts match those of the
    // other dialogs here.
    static const StringTable table{
        {"CFrmRegionDelete.Text", "Flächenregion löschen"},
        {"lblLines.Text", "Linie löschen"},
        {"lblRegion.Text", "Eigenschaften der Region verwenden"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmRadialConfigurationStrings_de()
{
    // Only the caption, one label and the two buttons; the buttons again take O and r as
    // mnemonics.
    static const StringTable table{
        {"CFrmRadialConfiguration.Text", "Radiale Region um das Bohrloch"},
        {"lblRadialRegion.Text", "Radiale Region"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmModelScaleStrings_de()
{
    // The caption text is the same as the main window's tBtnScale text, "Modell skalieren"; the
    // three dimension labels carry no mnemonic, only the two buttons do.
    static const StringTable table{
        {"CFrmModelScale.Text", "Modell skalieren"},
        {"lblMaxXDimension.Text", "Max. X-Ausdehnung"},
        {"lblMaxYDimension.Text", "Max. Y-Ausdehnung"},
        {"lblThickness.Text", "Dicke am Bohrloch"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

const StringTable& CFrmReviewMsgBoxStrings_de()
{
    // The message is one string built from adjacent literals: each "\n" starts a new line and
    // "\n\n" leaves an empty line before the closing instruction. The table holds no button text,
    // so it has no mnemonics at all.
    static const StringTable table{
        {"CFrmReviewMsgBox.Text", "Ferrowen - Kartenskalierung"},
        {"lblMessage.Text", "Doppelklicken Sie links auf einen Punkt der Karte und\ngeben Sie "
                            "die UTM-Koordinaten ein\n\nWiederholen Sie dies, um Ursprung und "
                            "Maßstab der Karte festzulegen."},
    };
    return table;
}

const StringTable& CFrmHelpStrings_de()
{
    // A single entry, the caption; no control of this window takes a text from this table.
    static const StringTable table{
        {"CFrmHelp.Text", "Voronel Data Prep Hilfe"},
    };
    return table;
}
const StringTable& CFrmImportTemplateStrings_de()
{
    // The two radio-button texts choose where templates are imported from; OK and Cancel follow
    // the common O and r mnemonics.
    static const StringTable table{
        {"CFrmImportTemplate.Text", "Vorlagen importieren"},
        {"rbStandard.Text", "Aus der Standard-Vorlagenbibliothek importieren"},
        {"rbUser.Text", "Aus Benutzervorlagen importieren"},
        {"btnOK.Text", "&OK"},
        {"btnCancel.Text", "Abb&rechen"},
    };
    return table;
}

// The window's title depends on the templates it shows: the message table
// holds both.
const StringTable& CFrmImportTemplatePreviewStrings_de()
{
    static const StringTable table{
        {"lblReservoirType.Text", "Reservoirtyp"},
        {"lblTemplates.Text", "Vorlage auswählen"},
        {"btnBrowse.Text", "&Durchsuchen"},
        {"btnCancel.Text", "Abb&rechen"},
        {"btnHelp.Text", "&Hilfe"},
        {"btnImport.Text", "&Importieren"},
    };
    return table;
}
} // namespace vn
