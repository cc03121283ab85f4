/*
 * Supplies the German message table for the module: messages and confirmations, check results,
 * drawing-panel hints and tooltips, and button captions, keyed by names such as ST_… and MESSAGEn.
 * The single function builds a function-local static table once, on its first call, and hands
 * every caller a const reference to that same table. Many values are templates with numbered
 * markers {0}, {1} and {2}, and whoever formats such a message must supply one argument for each
 * marker. Some values are fragments with leading or trailing spaces that are meant to sit between
 * other pieces of text.
 */
#include "base/strings/WinFormStrings.h"

namespace vn {
// The module's messages in German ("de": every German-speaking culture).
// Lines written into files (the template file's comment lines), the drawing
// font and the grid's column-name parts are not translated: they come from
// the "en-US" table, so files and names do not depend on the user's language.
const StringTable& WinFormStrings_de()
{
    // Keep every placeholder when editing a value: ST_VORONEL_RES_ERR_7 uses {0}, {1} and {2},
    // while ST_PLANE_INC_ERR1, ST_PLANE_INC_ERR2, ST_EDGE_NODES and ST_VORONEL_MATPROPS_ERR2 use
    // {0} and {1}. " mit " and " Abstand: " keep their outer spaces because they sit between other
    // text. Limits written into the text, such as "0 bis 360 Grad" or "1,5-fache", are plain
    // German with a decimal comma, not formatted numbers, so they must be edited by hand if the
    // limits they describe change. The \r\n in ST_VORONEL_MAT_ERR_11 starts a new line inside that
    // message.
    static const StringTable table{
        {"KeyWindowName", "Legende"},

        {"MESSAGE1", "Alle Regionen in allen Unterschichten mit dem Inhalt des Einfügepuffers "
                     "überschreiben?"},
        {"MESSAGE3", "Reservoirgeometrie löschen"},
        {"MESSAGE4",
         "Beim Importieren einer Vorlage wird die aktuelle Reservoirgeometrie gelöscht."},
        {"MESSAGE5", "MD bis Reservoiroberkante"},
        {"MESSAGE6", "MD bis zur Ferse der Bohrung"},
        {"MESSAGE7", "Maximale Anzahl Batch-Läufe"},
        {"MESSAGE8", "Anzahl der Läufe im Batch : "},
        {"MESSAGE9",
         "Die Dicke der Unterschichten muss für die Schnittansicht größer als null sein"},
        {"MESSAGE10", "Möchten Sie die Änderungen speichern?"},

        {"ST_AZIMUTH", "Azimut"},
        {"ST_AZIMUTH_ERR",
         "Der Azimutwinkel ist ungültig. Er muss im Bereich von 0 bis 360 Grad liegen."},
        {"ST_AZIMUTH_OK", "Der Azimutwinkel liegt im gültigen Bereich von 0 bis 360 Grad."},

        {"ST_BMP_WARNING", "Warnung - Daten gehen verloren"},
        {"ST_BMP_WARNING1",
         "Wenn Sie fortfahren, wird die aktuelle Karte entfernt und die zugehörigen "
         "Skalierungsdaten gehen verloren. Möchten Sie fortfahren?"},
        {"ST_BMP_WARNING2", "Wenn Sie fortfahren, gehen die Skalierungsdaten der aktuellen Karte "
                            "verloren. Möchten Sie fortfahren?"},

        {"ST_BUTTON_CANCEL", "Abbrechen"},
        {"ST_BUTTON_NO", "&Nein"},
        {"ST_BUTTON_OK", "OK"},
        {"ST_BUTTON_YES", "&Ja"},
        {"ST_CANNOTREMOVELAYER", "Diese Schicht kann nicht entfernt werden."},
        {"ST_CLEAR_RESERVOIR", "Reservoirgeometrie löschen"},
        {"ST_CONFIRM", "Bestätigen"},
        {"ST_CONFIRM_ABORT", "Abbruch bestätigen"},
        {"ST_CONFORMATION", "Bestätigung"},
        {"ST_CONSTANT_PRESSURE", "Konstanter Druck"},
        {"ST_CONVEXITY", "Konvexität"},
        {"ST_DAMAGE_CHK", "Bohrlochschädigung"},
        {"ST_DAMAGE_OK", "Die Daten der Bohrlochschädigung für Unterschicht {0} sind in Ordnung."},
        {"ST_DELETE2", "Vor dem Löschen von Regionen müssen die Kontrollpunkte gelöscht werden."},
        {"ST_DELETE3", "Eine Außenkante kann nicht gelöscht werden."},
        {"ST_DEVIATION", "Abweichung"},
        {"ST_DEVIATION_ERR", "Die Bohrlochabweichung ist ungültig. Sie muss im Bereich von 0 bis "
                             "{0} Grad zur Vertikalen liegen."},
        {"ST_DEVIATION_ERR2",
         "Das Bohrloch bleibt entweder nicht innerhalb einer Region, oder es tritt nicht durch "
         "die Unterfläche aus. Ändern Sie die Bohrlochkoordinaten und/oder den Abweichungswinkel "
         "zur Vertikalen."},
        {"ST_DEVIATION_HOR",
         "Die Bohrlochabweichung beträgt in diesem Fall implizit 0 Grad (zur Horizontalen)."},
        {"ST_DEVIATION_OK", "Die Bohrlochabweichung ist gültig."},
        {"ST_ENTRY_POINT", "Eintrittspunkt"},

        {"ST_ERROR_TEMP1", "Fehler beim Ermitteln des Vorlagenverzeichnisses."},
        {"ST_ERROR_TEMP2", "Fehler im Vorlagenpfad"},
        {"ST_ERROR_TEMP3", "Beim Schreiben der Datei voronel.set ist ein Fehler aufgetreten."},
        {"ST_ERROR_READ_VORONEL_SET",
         "Beim Lesen der Datei voronel.set ist ein Fehler aufgetreten"},
        {"ST_ERROR_UNREADABLE_KEPT",
         "Die Datei wurde unverändert als {0} aufbewahrt, damit das Speichern des Modells sie "
         "nicht überschreibt."},
        {"ST_ERROR_TEMP4", "Beim Lesen der Vorlagendatei ist ein Fehler aufgetreten."},
        {"ST_ERROR_TEMP5", "Beim Speichern der WTD-Datei ist ein Fehler aufgetreten."},
        {"ST_ERROR_SAVE_TEMPLATE", "Beim Speichern der Vorlagendatei ist ein Fehler aufgetreten."},
        {"ST_TEMPLATE_STANDARD", "Standardvorlage importieren"},
        {"ST_TEMPLATE_USER", "Benutzervorlage importieren"},
        {"ST_ERROR_TEMP6", "Bei der Ausführung der Aufgabe ist ein Fehler aufgetreten"},
        {"ST_ERROR_NO_PAGE_FOLDER",
         "Es wurde kein Seitenordner angegeben, daher wurde keine Datei geschrieben. Das "
         "Hauptprogramm muss den Seitenordner festlegen, bevor das Modell gespeichert werden "
         "kann."},

        {"ST_EXIT_POINT", "Austrittspunkt"},
        {"ST_FLUIDPARAMS_CHK", "Fluidparameter"},
        {"ST_FLUID_OK", "Die Fluidparameter für Unterschicht {0} wurden korrekt initialisiert."},
        {"ST_GENERAL_ERROR_MSG", "Die Daten enthalten Fehler. Klicken Sie auf die roten Kreuze, "
                                 "um weitere Informationen zu erhalten."},
        {"ST_GENERAL_OK_MSG", "Die Modelldefinition ist gültig."},

        {"ST_GENERAL_STRING1", "Warnung"},
        {"ST_GENERAL_STRING2", "Speichern?"},
        {"ST_GENERAL_STRING3", "Systemfehler"},
        {"ST_GENERAL_STRING4", "Fehler"},
        {"ST_GEN_1", "OK"},
        {"ST_INDVALID_SEL", "Ungültige Auswahl"},
        {"ST_INFORMATION", "Information"},
        {"ST_INFO_MSG", "Information"},
        {"ST_JOINING_NODE", "Verbindet Knoten"},
        {"ST_JOINING_NODE_TO", " mit "},

        {"ST_LAYER_NUM", "Unterschicht {0}"},
        {"ST_MAP_COORDINATES", "Bitte geben Sie 2 verschiedene Punkte ein, die die "
                               "Kartenkoordinaten darstellen."},
        {"ST_MAP_DIFFERENT_POINT", "Sie müssen auf einen anderen Punkt klicken (nicht senkrecht "
                                   "oder waagerecht auf einer Linie)."},
        {"ST_MAP_NOT_READ",
         "Das Kartenbild {0} konnte nicht gelesen werden. Die Karte wurde nicht geändert."},
        {"ST_MATPROPS_ERR1", "Fehler in mindestens einer der Regionen in Unterschicht {0}."},
        {"ST_MAT_PROPS", "Materialeigenschaften"},
        {"ST_MAX_REGIONS", "Die größte Anzahl von Regionen ({0}) ist erreicht."},
        {"ST_NODE_DEPTH_ERR",
         "Öffnen Sie das Dialogfeld Knoten und Schichten auf der Registerkarte "
         "Reservoirgeometrie. Ändern Sie die Dicken an den ausgewählten Knoten für Unterschicht "
         "{0}, bis keine ungültigen Tiefen (rot dargestellt) mehr vorhanden sind."},
        {"ST_NOOBJECT", "Es wurde kein Objekt ausgewählt. Bitte klicken Sie auf einen Knoten, "
                        "eine Linie, eine Kante oder das Bohrloch."},
        {"ST_NOOBJECT2", "Es wurde kein Objekt ausgewählt. Bitte klicken Sie auf einen Knoten "
                         "oder eine innere Linie."},
        // Das Zeichenfeld: Modushinweise, QuickInfos und Ablehnungen.
        {"ST_PANEL_HINT_SELECT",
         "Modus: Linksklick wählt Bohrloch, Knoten, Linie oder Reservoir aus"},
        {"ST_PANEL_HINT_DRAW", "Modus: Zeichnen"},
        {"ST_PANEL_HINT_DRAW_BACKSPACE", "Modus: Zeichnen - Rücktaste löscht die letzte Linie"},
        {"ST_PANEL_HINT_ZOOM", "Modus: Zoomen (linke Maustaste drücken und ziehen)"},
        {"ST_PANEL_HINT_PAN", "Modus: Verschieben (linke Maustaste drücken und ziehen)"},
        {"ST_PANEL_HINT_MOVE",
         "Modus: Bohrloch, Knoten, Linie oder Reservoir bewegen (STRG + Knoten bewegen)"},
        {"ST_PANEL_HINT_3D", "Modus: 3D-Ansicht - Mit der Maus drehen."},
        {"ST_PANEL_HINT_CTRL_RESERVOIR", "STRG drücken, um das ganze Reservoir zu ziehen"},
        {"ST_PANEL_HINT_CLICK_NODE", "Knoten {0} anklicken, um ihn auszuwählen."},
        {"ST_PANEL_TIP_TO_NODE", "Zu Knoten {0}"},
        {"ST_PANEL_TIP_FROM_NODE", "Von Knoten {0}"},
        {"ST_PANEL_TIP_DRAG_RESERVOIR", "Linke Maustaste zieht das ganze Reservoir"},
        {"ST_PANEL_TIP_DRAG_NODE", "Linke Maustaste zum Ziehen und Ablegen von Knoten {0}"},
        {"ST_PANEL_TIP_DRAG_LINE", "Linke Maustaste zum Ziehen und Ablegen von Linie {0}"},
        {"ST_PANEL_TIP_DRAG_WELL", "Linke Maustaste zum Ziehen und Ablegen des Bohrlochs"},
        {"ST_PANEL_TIP_DRAG_EDGE", "Linke Maustaste zum Ziehen und Ablegen von Kante {0}"},
        {"ST_PANEL_TIP_EDIT_NODE", "Doppelklicken, um Knoten {0} zu bearbeiten"},
        {"ST_PANEL_TIP_EDIT_LINE", "Doppelklicken, um Linie {0} zu bearbeiten"},
        {"ST_PANEL_TIP_EDIT_WELL", "Doppelklicken, um das Bohrloch zu bearbeiten"},
        {"ST_PANEL_TIP_EDIT_REGION", "Doppelklicken, um Region {0} zu bearbeiten"},
        {"ST_PANEL_TIP_EDIT_EDGE", "Doppelklicken, um Kante {0} zu bearbeiten"},
        {"ST_PANEL_TIP_DISTANCE", " Abstand: "},
        {"ST_PANEL_READOUT_SCALE", "Maßstab"},
        {"ST_PANEL_READOUT_NOT_SET", "Nicht gesetzt"},
        {"ST_PANEL_UNZOOM", "Sie müssen den ZOOM-Modus ausschalten, bevor Sie fortfahren"},
        {"ST_NOTHING_SELECTED", "Nichts ausgewählt"},
        {"ST_NO_EDGES_LEFT", "In der ersten Region sind keine Kanten übrig..."},
        {"ST_NO_FLOW", "Kein Fluss"},
        {"ST_FLOW_CONTROL", "Durchfluss"},
        {"ST_START_X", "Anfang X"},
        {"ST_START_Y", "Anfang Y"},
        {"ST_END_X", "Ende X"},
        {"ST_END_Y", "Ende Y"},
        {"ST_SEGMENT_FLOW", "Durchlässig"},
        {"ST_SEGMENT_NO_FLOW", "Undurchlässig"},
        {"ST_SLIDER_MOVE_RIGHT",
         "Schieben Sie den Regler nach rechts, bevor Sie einen Kontrollpunkt hinzufügen."},
        {"ST_SLIDER_BELOW_100", "Die Reglerposition muss unter 100% liegen"},
        {"ST_TEMPLATE_CONTROL_POINTS",
         "Die internen Regionen der Vorlage erlauben keine andere Anzahl von Kontrollpunkten. "
         "Die Änderungen in diesem Dialog wurden nicht übernommen."},
        {"ST_EDGE_NODES", "Knoten {0}-> Knoten {1}"},
        {"ST_KEY_RADIAL", "Radial :  1"},
        {"ST_KEY_REGION", "Region : {0}"},
        {"ST_NO_SCALE_THICKNESS",
         "Die Reservoirdicke kann für die horizontale Bohrung nicht skaliert werden, weil keine "
         "3 Punkte für die Ebenen- und Dickenberechnung ausgewählt wurden."},
        {"ST_OPEN_MATPROPS", "Doppelklicken oder Eingabetaste drücken, um zur Registerkarte "
                             "Materialeigenschaften zu wechseln."},
        {"ST_OPEN_NODELAYER", "Doppelklicken oder Eingabetaste drücken, um das Dialogfeld "
                              "Knoten- und Schichtkonfiguration zu öffnen."},
        {"ST_OPEN_RADIALREGION", "Doppelklicken oder Eingabetaste drücken, um das Dialogfeld "
                                 "Radiale Region zu öffnen."},
        {"ST_OPEN_RES_GEO", "Doppelklicken oder Eingabetaste drücken, um zur Registerkarte "
                            "Reservoirgeometrie zu wechseln."},
        {"ST_OPEN_WELLCONFIG", "Doppelklicken oder Eingabetaste drücken, um zur Registerkarte "
                               "Bohrlochkonfiguration zu wechseln."},
        {"ST_PERFORATIONS", "Perforationen"},
        {"ST_PERFORATION_ERR1A",
         "Der Anfang des ersten Intervalls liegt nicht im Reservoir. Wenn die MD bis zur Ferse "
         "korrekt ist, verringern Sie den Abstand bis zum Anfang des Intervalls."},
        {"ST_PERFORATION_ERR1B",
         "Der Anfang dieses Intervalls liegt nicht im Reservoir. Das Intervall wird ignoriert."},
        {"ST_PERFORATION_ERR1C", "Der Anfang des ersten Intervalls liegt unterhalb des "
                                 "Reservoirs. Verringern Sie die MD bis zum Anfang."},
        {"ST_PERFORATION_ERR2", "Die MD bis zum Anfang dieses Intervalls ist kleiner als das "
                                "Ende des vorigen. Das ist nicht zulässig."},
        {"ST_PERFORATION_ERR2A",
         "Die MD bis zum Anfang der Intervalle muss größer sein als die MD bis zur Ferse."},
        {"ST_PERFORATION_ERR3", "Das Ende dieses Intervalls liegt nicht im Reservoir. Es wird an "
                                "der vertikalen Kante abgeschnitten, die es schneidet."},
        {"ST_PERFORATION_ERR4", "Die MD bis zum Anfang dieses Intervalls ist größer als die MD "
                                "bis zum Ende. Das ist nicht zulässig."},
        {"ST_PERFORATION_OK", "Die Intervalldaten sind gültig."},
        {"ST_PERF_NUM", "Offenes Intervall {0}"},
        {"ST_PICKLAYER1",
         "Sie müssen eine Schicht wählen, über der eine zusätzliche Schicht eingefügt werden "
         "soll. Bitte klicken Sie auf eine Zelle in der Spalte dieser Schicht."},
        {"ST_PICKLAYER2", "Sie müssen eine Schicht wählen, die entfernt werden soll. Bitte "
                          "klicken Sie auf eine Zelle in der Spalte dieser Schicht."},
        {"ST_PICTURE_NOT_SAVED", "Das Bild konnte nicht als {0} gespeichert werden."},
        {"ST_PLANES", "Ebenen"},
        {"ST_PLANE_INC_ERR1",
         "Die Neigung der Oberfläche von Unterschicht {0} überschreitet die Grenze von {1} Grad. "
         "Passen Sie den Z-Wert der Oberfläche und/oder die Dicken der Unterschichten über "
         "dieser Schicht an, um die Neigung zu verringern."},
        {"ST_PLANE_INC_ERR2",
         "Die Neigung der Unterfläche von Unterschicht {0} überschreitet die Grenze von {1} "
         "Grad. Passen Sie den Z-Wert der Oberfläche und/oder die Dicken der Unterschichten über "
         "dieser Schicht an, um die Neigung zu verringern."},
        {"ST_RADIALREGION_TOOBIG1",
         "Die radiale Region reicht an der Ober- und Unterfläche über die Region des Bohrlochs "
         "hinaus. Verringern Sie entweder den Radius der radialen Region oder die Neigung des "
         "Bohrlochs gegen die Vertikale."},
        {"ST_RADIALREGION_TOOBIG2",
         "Die radiale Region reicht an der Oberfläche über die Region des Bohrlochs hinaus. "
         "Verringern Sie entweder den Radius der radialen Region oder die Neigung des Bohrlochs "
         "gegen die Vertikale."},
        {"ST_RADIALREGION_TOOBIG3",
         "Die radiale Region reicht an der Unterfläche über die Region des Bohrlochs hinaus. "
         "Verringern Sie entweder den Radius der radialen Region oder die Neigung des Bohrlochs "
         "gegen die Vertikale."},
        {"ST_RADIAL_COMP", "Radiale Verbundregion"},
        {"ST_RADIAL_NO_COLUMN", "Für eine radiale Verbundzone ist keine Materialspalte frei: alle "
                                "{0} Spalten sind belegt."},
        {"ST_RADIAL_REGION", "Radiale Region"},
        {"ST_REGION_INACTIVE", "Region inaktiv."},
        {"ST_REGION_NUM", "Region {0}"},
        {"ST_RES_GEO", "Reservoirgeometrie"},

        {"ST_SUB_LAYER1", "Unterschicht"},
        {"ST_THICKNESS1", "Dicke"},

        {"ST_UNIT_CONVERTION",
         "Keine Daten zur Einheitenumrechnung gefunden. Die Anwendung wird beendet."},
        {"ST_VALUE_NOT_A_NUMBER", "Dieser Text ist keine Zahl: Der bisherige Wert bleibt."},
        {"ST_VALUE_TOO_LARGE", "Diese Zahl ist zu groß: Der bisherige Wert bleibt."},
        {"ST_VALUE_NOT_POSITIVE", "Der Wert muss größer als null sein."},
        {"ST_VALUE_OUT_OF_RANGE", "Der Wert liegt außerhalb des zulässigen Bereichs: {0}"},
        {"ST_UNKNOWN", "Unbekannt"},
        {"ST_BATCH_LIMIT", "Die größte Anzahl von Batch-Läufen ist erreicht ({0})."},
        {"ST_VORN_MSG5", "Geben Sie einen Batch-Namen an"},
        {"ST_VORONEL_GEN_1", "Voronel-Eingabedaten UNGÜLTIG"},
        {"ST_VORONEL_GEN_22", "Vorhandenen Batch überschreiben?"},
        {"ST_VORONEL_GEN_23", "Anzahl der Läufe im Batch : "},
        {"ST_VORONEL_GEN_24", "Zum Batch hinzufügen"},

        // Geometrieprüfung: Ebenen, Konvexität und radiale Region.
        {"ST_CHK_BOTTOM_INC_OK",
         "Die Neigung der Unterfläche von Unterschicht {0} ist in Ordnung."},
        {"ST_CHK_BOTTOM_SURFACE", "Unterfläche Unterschicht {0}"},
        {"ST_CHK_CONVEXITY_TIP", "Prüft, ob eine Region eine konkave Begrenzung hat."},
        {"ST_CHK_DAMAGE_RADIUS_ERR",
         "Der Radius der Verbundregion ist in dieser Unterschicht kleiner als der "
         "Schädigungsradius. Vergrößern Sie entweder den Radius der Verbundregion oder "
         "verringern Sie den Schädigungsradius."},
        {"ST_CHK_DAMAGE_RADIUS_LAYER", "Schädigungsradius Schicht {0}"},
        {"ST_CHK_DAMAGE_RADIUS_OK",
         "Die Verbundregion liegt in dieser Schicht außerhalb jeder geschädigten Zone."},
        {"ST_CHK_INCLINATIONS", "Neigung der Begrenzungsebenen"},
        {"ST_CHK_LAYER_THICKNESS", "Schichtdicke an den Knoten"},
        {"ST_CHK_LAYER_THICKNESS_TIP",
         "Prüft die Tiefen an jedem Knoten und sucht nach negativen oder Nullwerten."},
        {"ST_CHK_NODE_DEPTH_OK", "Alle Unterschichttiefen an diesem Knoten sind in Ordnung."},
        {"ST_CHK_NODE_NUM", "Knoten {0}"},
        {"ST_CHK_NO_DEPTH",
         "Für die ausgewählten Knoten wurde keine Tiefe festgelegt. Öffnen Sie das Dialogfeld "
         "Knoten und Schichten auf der Registerkarte Reservoirgeometrie und legen Sie die Tiefen "
         "an den ausgewählten Knoten fest."},
        {"ST_CHK_NO_RADIAL", "Keine radiale Region definiert."},
        {"ST_CHK_PLANES_TIP", "Prüft, ob die Ebenen der Schichten richtig definiert sind."},
        {"ST_CHK_REGION_CONVEX", "Die Region ist konvex."},
        {"ST_CHK_THREE_NODES", "3 gültige Knoten definiert"},
        {"ST_CHK_THREE_NODES_OK",
         "3 gültige Knoten für die Ebenen- und Schichtdefinition gewählt."},
        {"ST_CHK_TOP_INC_OK", "Die Neigung der Oberfläche von Unterschicht {0} ist in Ordnung."},
        {"ST_CHK_TOP_SURFACE", "Oberfläche Unterschicht {0}"},
        {"ST_CHK_WITHIN_ONE_REGION", "Innerhalb einer Region"},
        {"ST_CHK_WITHIN_ONE_REGION_OK",
         "Die Verbundregion liegt innerhalb einer einzigen Region bzw. eines einzigen Polygons."},

        {"ST_VORONEL_GEO_CHK_1", "Prüft die Regionsformen, die Schichttiefen usw..."},
        {"ST_VORONEL_GEO_CHK_1_1_1_ERR",
         "Wechseln Sie zur Registerkarte Reservoirgeometrie, klicken Sie auf die erste Spalte "
         "und stellen Sie sicher, dass 3 Knoten für die Ebenen- und Schichtdefinition gewählt "
         "sind (mit einem grünen Häkchen gekennzeichnet). "},
        {"ST_VORONEL_GEO_CHK_1_1_3", "Prüft, ob die Neigung einer Ebene, die eine Unterschicht "
                                     "begrenzt, {0} Grad gegen die Horizontale überschreitet."},
        {"ST_VORONEL_GEO_CHK_1_3",
         "Prüft, ob der Radius der radialen Verbundregion in jeder Schicht größer als der "
         "Schädigungsradius ist. Stellt außerdem sicher, dass die radiale Region innerhalb einer "
         "einzigen Region bzw. eines einzigen Polygons liegt."},
        {"ST_VORONEL_MATPROPS_CHK",
         "Prüft die Materialeigenschaften aller Regionen in Unterschicht {0}."},
        {"ST_VORONEL_MATPROPS_ERR2",
         "Die Materialdaten von Region {0} in Unterschicht {1} enthalten mindestens einen "
         "Fehler:"},
        {"ST_VORONEL_MATPROPS_OK",
         "Die Materialeigenschaften in Region {0}, Unterschicht {1} sind in Ordnung."},
        {"ST_VORONEL_MAT_CHK_1", "Prüft die Gesteins- und Kohlenwasserstoffeigenschaften usw..."},
        {"ST_VORONEL_MAT_ERR_1", "Porosität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_3", "Druck des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_4", "Kompressibilität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_5", "Formationsvolumenfaktor des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_6", "Viskosität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_7", "X-Permeabilität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_7Y", "Y-Permeabilität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_7Z", "Z-Permeabilität des Materials fehlerhaft."},
        {"ST_VORONEL_MAT_ERR_11",
         "Die Parameter für Gas oder Kondensat wurden in Unterschicht {0} nicht korrekt "
         "initialisiert.\r\nBitte verwenden Sie den PVT-Rechner im Dialog Materialeigenschaften"},
        {"ST_VORONEL_MAT_ERR_13", "Der Radius der Schädigungszone in Unterschicht {0} muss größer "
                                  "als das 1,5-fache des Bohrlochradius sein."},

        {"ST_VORONEL_MESSAGE1",
         "Alle Regionen dieser Unterschicht mit dem Inhalt des Einfügepuffers überschreiben?"},
        {"ST_VORONEL_MESSAGE2",
         "Alle Schichten dieser Region mit dem Inhalt des Einfügepuffers überschreiben?"},
        {"ST_VORONEL_MESSAGE3", "Diesen Zustand auf die gesamte Schicht übertragen?"},
        {"ST_VORONEL_MESSAGE4", "Diesen Zustand auf alle Unterschichten dieser Region übertragen?"},
        {"ST_VORONEL_NORADCOMPOSITE_HOR",
         "Für eine horizontale Bohrung kann keine radiale Verbundzone erstellt werden. "},

        {"ST_VORONEL_RES_ERR_1", "Die Reservoirform muss gezeichnet werden"},
        {"ST_VORONEL_RES_ERR_7", "Reservoirregion {0} ist am Knoten {1} oder {2} konkav."},
        {"ST_VORONEL_RES_ERR_13", "Ein Randknoten, der zu zwei oder mehr Regionen gehört, kann "
                                  "nicht gelöscht werden"},
        {"ST_VORONEL_RES_ERR_14", "Knoten gehört zu keiner Region?"},
        {"ST_VORONEL_RES_ERR_15", "Ein Knoten, der zu mehr als zwei inneren Linien gehört, kann "
                                  "nicht gelöscht werden"},
        {"ST_VORONEL_RES_ERR_16", "Knoten gehört zu keiner Linie?"},
        {"ST_VORONEL_RES_ERR_17", "Es können keine weiteren Knoten gelöscht werden..."},
        {"ST_VORONEL_RES_ERR_18", "Dieser Knoten kann nicht gelöscht werden. Versuchen Sie, eine "
                                  "der inneren Kanten zu löschen, auf denen er liegt."},
        {"ST_VORONEL_RES_ERR_19", "Fehler 1 beim Entfernen der Linie. Vorgang abgebrochen."},
        {"ST_VORONEL_RES_ERR_20", "Fehler 2 beim Entfernen der Linie. Vorgang abgebrochen."},
        {"ST_VORONEL_RES_ERR_21", "Linie konnte nicht gelöscht werden"},
        {"ST_VORONEL_RES_ERR_22",
         "Die ausgewählten Punkte liegen auf einer Geraden. Wählen Sie einen anderen Knoten."},

        {"ST_VORONEL_WELLDEPTH_ERR1", "Die horizontale Bohrung liegt an der definierten "
                                      "Bohrlochposition über der Oberfläche des Reservoirs."},
        {"ST_VORONEL_WELLDEPTH_ERR2", "Die horizontale Bohrung liegt an der definierten "
                                      "Bohrlochposition unter der Unterfläche des Reservoirs."},
        {"ST_VORONEL_WELLDEPTH_ERR3",
         "Das Bohrloch beginnt in Unterschicht {0}, tritt dann aber durch die Ober- oder "
         "Unterfläche dieser Schicht. Ändern Sie zur Korrektur entweder die Tiefe des "
         "Bohrlochs, die Dicke der Unterschicht oder die Neigung der Ebenen, die die Schicht "
         "begrenzen."},
        {"ST_VORONEL_WELLDEPTH_OK", "Die horizontale Bohrung liegt vollständig in Schicht {0}."},
        {"ST_VORONEL_WELLPERF_CHK", "Prüft die Daten der offenen Intervalle."},
        {"ST_VORONEL_WELLPOS_ERR",
         "Der Anfang der horizontalen Bohrung (ihr Eintrittspunkt) liegt außerhalb des "
         "Reservoirs. Öffnen Sie die Registerkarte Reservoirgeometrie, um dies zu prüfen, und "
         "ziehen Sie den Eintrittspunkt mit der Maus an eine gültige Stelle im Reservoir. "
         "Alternativ öffnen Sie die Registerkarte Bohrlochkonfiguration und geben die "
         "Koordinaten des Bohrungsanfangs genauer ein."},
        {"ST_VORONEL_WELLPOS_ERR1",
         "Der Eintrittspunkt des Bohrlochs liegt außerhalb des Reservoirs. Öffnen Sie die "
         "Registerkarte Reservoirgeometrie, um dies zu prüfen, und ziehen Sie den "
         "Eintrittspunkt mit der Maus an eine gültige Stelle im Reservoir. Alternativ öffnen Sie "
         "die Registerkarte Bohrlochkonfiguration und geben die Koordinaten genauer ein."},
        {"ST_VORONEL_WELLPOS_ERR2A",
         "Das Bohrloch liegt am Eintrittspunkt zu nahe an einer Grenze. Ohne Schädigungszone "
         "muss der Abstand mindestens das 12-fache des Bohrlochradius betragen. Verschieben Sie "
         "entweder das Bohrloch oder definieren Sie eine Schädigungszone mit vernachlässigbarem "
         "Skin und einem Schädigungsradius vom 1,5-fachen des Bohrlochradius. Mit "
         "Schädigungszone muss der Abstand mindestens das 1,2-fache des größten "
         "Schädigungsradius betragen (das Bohrloch darf dann bis auf das 1,8-fache des "
         "Bohrlochradius an die Grenze heranreichen)."},
        {"ST_VORONEL_WELLPOS_ERR2B",
         "Das Bohrloch liegt am Eintrittspunkt zu nahe an einer Grenze. Der Abstand muss "
         "mindestens das 1,2-fache des größten Schädigungsradius betragen. Verringern Sie den "
         "Schädigungsradius in Schicht {0} oder verschieben Sie den Eintrittspunkt des "
         "Bohrlochs."},
        {"ST_VORONEL_WELLPOS_ERR3A",
         "Das Bohrloch liegt am Austrittspunkt (Unterfläche) zu nahe an einer Grenze. Ohne "
         "Schädigungszone muss der Abstand mindestens das 12-fache des Bohrlochradius betragen. "
         "Verschieben Sie entweder das Bohrloch oder definieren Sie eine Schädigungszone mit "
         "vernachlässigbarem Skin und einem Schädigungsradius vom 1,5-fachen des "
         "Bohrlochradius. Mit Schädigungszone muss der Abstand mindestens das 1,2-fache des "
         "größten Schädigungsradius betragen (das Bohrloch darf dann bis auf das 1,8-fache des "
         "Bohrlochradius an die Grenze heranreichen)."},
        {"ST_VORONEL_WELLPOS_ERR3B",
         "Das Bohrloch liegt am Austrittspunkt (Unterfläche) zu nahe an einer Grenze. Der "
         "Abstand muss mindestens das 1,2-fache des größten Schädigungsradius betragen. "
         "Verringern Sie den Schädigungsradius in Schicht {0}, verschieben Sie den "
         "Eintrittspunkt des Bohrlochs ODER ändern Sie den Azimut und/oder den "
         "Abweichungswinkel des Bohrlochs. Eine Kombination dieser Möglichkeiten kann das "
         "Bohrloch nahe an der ursprünglich gewünschten Konfiguration halten."},
        {"ST_VORONEL_WELLPOS_OK", "Der Eintrittspunkt des Bohrlochs ist gültig."},
        {"ST_VORONEL_WELLRAD_ERR", "Der Bohrlochradius muss größer als null sein."},
        {"ST_VORONEL_WELLRAD_OK", "Der Bohrlochradius ist gültig."},
        {"ST_VORONEL_WELL_CHK_1", "Prüft die Bohrlochgeometrie, die Perforationen usw..."},
        {"ST_WARNING", "Warnung"},
        {"ST_WELL_CONFIG", "Bohrlochkonfiguration"},
        {"ST_WELL_DEPTH", "Bohrlochtiefe"},
        {"ST_WELL_POS", "Bohrlochposition"},
        {"ST_WELL_RADIUS", "Bohrlochradius"},
    };
    // The reference points at the one static table and stays valid until static objects are
    // destroyed at program exit.
    return table;
}
} // namespace vn
