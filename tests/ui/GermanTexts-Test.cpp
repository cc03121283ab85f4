// In German every text the window shows is German: each label, button, group
// title, tab, tool-tip, toolbar and menu item of every tab, and the help
// window, comes from a German table; numbers have the decimal comma.
#include "FrmMainFixture.h"
#include "base/MessageTable.h"
#include "base/NumberText.h"
#include "base/StringTables.h"
#include "base/UnitConversion.h"
#include "ui/BMPOptions.h"
#include "ui/CFrmBoundaryParamaterConfig.h"
#include "ui/CFrmHelp.h"
#include "ui/CFrmImportTemplate.h"
#include "ui/CFrmImportTemplatePreview.h"
#include "ui/CFrmInternalNoFlow.h"
#include "ui/CFrmMapCoordinates.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/CFrmRadialConfiguration.h"
#include "ui/CFrmRegionDelete.h"
#include "ui/CFrmReviewMsgBox.h"
#include "ui/ControlText.h"
#include "ui/TickSlider.h"

#include <QMenu>
#include <QTableView>
#include <QTreeWidget>

#include <set>

namespace {
// The culture is set before the window is built (base classes are built in
// the order they are listed).
struct GermanCulture {
    // Runs before FrmMainFixture's constructor, so every control the window builds already reads
    // German tables and formats numbers with a decimal comma.
    GermanCulture() { SetCultureOverride("de-DE"); }
    // Base classes are destroyed in reverse order, so this runs after FrmMainFixture's destructor:
    // the window is torn down under the German culture, and the override is then reset for the
    // tests that follow.
    ~GermanCulture() { SetCultureOverride(""); }
};

// The helpers below decide what counts as German: blank text, a value from one of the German
// tables, a unit title, a number in German format, or a table text followed by such a number.
class GermanTextsTest : public GermanCulture, public FrmMainFixture {
  protected:
    // Texts that read the same in both languages and come from no table:
    // the signs beside the zoom slider.
    const std::set<QString> sameInBoth{"-", "+"};

    // Linear search for an exact match of the whole text against every value of each listed
    // table's "de" variant. Keys are ignored, so the same text under any key counts. A text with
    // extra spaces or punctuation does not match.
    static bool InGermanTable(const QString& text)
    {
        const std::string wanted = text.toStdString();
        for (const char* table :
             {"CFrmMain", "CFrmHelp", "CFrmRegionDelete", "CFrmRadialConfiguration",
              "CFrmInternalNoFlow", "CFrmBoundaryParamaterConfig", "CFrmNodeLayerConfig",
              "CFrmImportTemplate", "CFrmImportTemplatePreview", "CFrmMapCoordinates", "BMPOptions",
              "CFrmReviewMsgBox", CResourceManager::kWinFormStrings}) {
            // A table without a German variant is skipped rather than failing the lookup, so such
            // a table contributes no matches.
            const vn::StringTable* german = vn::FindStringTable(table, "de");
            if (german == nullptr)
                continue;
            for (const auto& [key, value] : *german)
                if (value == wanted)
                    return true;
        }
        return false;
    }
    // A unit label from the host's titles: the host chooses their language.
    static bool IsUnitLabel(const QString& text)
    {
        // Unit titles come from the host, not from the tables, so they are accepted whatever their
        // language. Empty unit names are skipped so they cannot match anything.
        for (const TITLE_DATA& title : CUnitConversion::TitleData_VN.getTitleData)
            if (!title.szUnitName.empty() && title.szUnitName == text.toStdString())
                return true;
        return false;
    }
    static bool IsGermanNumber(const QString& text)
    {
        // Accepted only when the parser, given the de-DE number format, returns a value. "0,354"
        // is an example of text it must accept.
        return vn::ParseNumber(text.toStdString(), vn::CultureNumberFormat("de-DE")).has_value();
    }
    // Takes the text by value because the suffix below is chopped off a local copy.
    bool IsGerman(QString text) const
    {
        // A feature that a later change builds: its name and the German note.
        const QString notYet = " (noch nicht verfügbar)";
        // Only the feature name before the note has to be in a table, for example a menu entry
        // followed by " (noch nicht verfügbar)".
        if (text.endsWith(notYet))
            text.chop(notYet.size());
        // A message followed by a number ("Anzahl der Läufe im Batch : 0").
        const qsizetype space = text.lastIndexOf(' ');
        // The left part keeps its trailing space. For "Anzahl der Läufe im Batch : 0" the table
        // must hold "Anzahl der Läufe im Batch : " exactly, and "0" must parse. The condition
        // space > 0 skips texts whose only space is the first character.
        if (space > 0 && IsGermanNumber(text.mid(space + 1)) && InGermanTable(text.left(space + 1)))
            return true;
        // trimmed().isEmpty() accepts empty labels and labels that hold only whitespace. The cheap
        // checks come before the table and unit searches.
        return text.trimmed().isEmpty() || sameInBoth.contains(text) || InGermanTable(text) ||
               IsUnitLabel(text) || IsGermanNumber(text);
    }
    // Every text and tool-tip under `root`, and every action's, that is not
    // German, as "name: text".
    std::vector<std::string> NotGerman(const QWidget* root) const
    {
        // Collected rather than asserted one by one, so a test can print every offending text at
        // once.
        std::vector<std::string> found;
        // Records the owner's objectName beside the text, so a failure names the control or action
        // that shows it.
        auto check = [&](const QObject* owner, const QString& text) {
            if (!IsGerman(text))
                found.push_back(owner->objectName().toStdString() + ": " + text.toStdString());
        };
        // The root itself is checked too, not only its descendants. findChildren searches
        // recursively.
        std::vector<const QWidget*> widgets{root};
        for (const QWidget* child : root->findChildren<QWidget*>())
            widgets.push_back(child);
        for (const QWidget* widget : widgets) {
            // What the user can see: the shown tab, toolbars and menus.
            if (widget->objectName().startsWith("qt_") || !widget->isVisible())
                continue;
            // ControlText supplies the widget's visible text. Its tool-tip is checked separately
            // on the next step.
            check(widget, vn::ui::ControlText(widget));
            check(widget, widget->toolTip());
            // A QMenu's title is not among its own texts, so it is checked in addition.
            if (const auto* menu = qobject_cast<const QMenu*>(widget))
                check(menu, menu->title());
        }
        // Actions are taken regardless of visibility, because a toolbar or menu shows them without
        // the action being a widget. Separators have no text and are skipped.
        for (const QAction* action : root->findChildren<QAction*>()) {
            if (action->isSeparator() || action->objectName().startsWith("qt_"))
                continue;
            // A toolbar shows its items' tool-tips, a menu their texts too.
            bool inMenu = false;
            // The action's text is checked only when at least one associated object is a QMenu. An
            // action that appears only in a toolbar has just its tool-tip checked.
            for (const QObject* shownIn : action->associatedObjects())
                inMenu = inMenu || qobject_cast<const QMenu*>(shownIn) != nullptr;
            if (inMenu)
                check(action, action->text());
            check(action, action->toolTip());
        }
        return found;
    }
};
} // namespace

// The outline and the values are set first, so that number boxes show numbers that IsGermanNumber
// must accept instead of staying empty.
TEST_F(GermanTextsTest, EveryTabToolbarAndMenuShowsGermanTexts)
{
    // A model with values, so that the boxes show numbers.
    Outline({{0, 0}, {1000.5, 0}, {1000.5, 800.25}, {0, 800.25}});
    model().WellConfig.dWellBoreRadius = 0.354;
    Material(0, 0).dPorosity = 0.22;
    Material(0, 0).dCompressibility = 1.2e-5;
    // The tab count is read once. SelectTab switches the shown tab, so each pass scans only the
    // controls visible on that tab.
    const int tabs = Find<QTabWidget>("tbCtlVoronel")->count();
    for (int tab = 0; tab < tabs; ++tab) {
        SelectTab(tab);
        // Lets the tab switch take effect before visibility is read.
        QApplication::processEvents();
        const std::vector<std::string> english = NotGerman(window.get());
        EXPECT_TRUE(english.empty()) << "tab " << tab << ": " << testing::PrintToString(english);
    }
    // 0.354 must appear with a decimal comma.
    EXPECT_EQ(Box("txtWELLRADIUS")->text(), "0,354");
}

TEST_F(GermanTextsTest, TheHelpWindowShowsGermanTexts)
{
    // The help window is built here, not taken from the main window, and it is shown so that its
    // widgets pass the visibility filter.
    CFrmHelp help(window.get());
    help.show();
    QApplication::processEvents();
    const std::vector<std::string> english = NotGerman(&help);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheRegionDeleteDialogShowsGermanTexts)
{
    TwoRegionSquare();
    // A current line must be set for the dialog to describe which nodes that line joins.
    rt().iCurrentLine = 0;
    CFrmRegionDelete dialog(engine(), window.get());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Flächenregion löschen");
    // The line's description is made of table texts and node numbers.
    EXPECT_EQ(dialog.lblMessage->text(), "Verbindet Knoten 2  mit  5 ");
    dialog.lblMessage->hide();
    const std::vector<std::string> english = NotGerman(&dialog);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheRadialRegionDialogShowsGermanTexts)
{
    TwoRegionSquare();
    model().ResGeometry.dRegionWidths.fill(12.5);
    CFrmRadialConfiguration dialog(engine(), window.get());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Radiale Region um das Bohrloch");
    EXPECT_EQ(dialog.txtRadialRegion->text(), "12,5");
    const std::vector<std::string> english = NotGerman(&dialog);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheNoFlowDialogShowsGermanTexts)
{
    TwoRegionSquare();
    rt().iCurrentLine = 0;
    CFrmInternalNoFlow dialog(engine(), window->DrawingPanel(), window.get());
    // Moving the slider to 25 and adding a control point puts one row into the list, which is read
    // below.
    dialog.trackBar->setValue(25);
    dialog.btnAddControlPoint->click();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Innere undurchlässige Grenzen festlegen");
    EXPECT_EQ(dialog.objNoFlowListView->topLevelItem(0)->text(0), "Durchlässig");
    EXPECT_EQ(dialog.objNoFlowListView->headerItem()->text(0), "Durchfluss");
    // The distance box shows one decimal, while the list column shows two for the same 25.
    EXPECT_EQ(dialog.txtDistance->text(), "25,0");
    EXPECT_EQ(dialog.objNoFlowListView->topLevelItem(0)->text(4), "25,00");
    const std::vector<std::string> english = NotGerman(&dialog);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheBoundaryDialogShowsGermanTexts)
{
    Outline({{0, 0}, {100, 0}, {100, 100}});
    rt().iCurrentNode = 2;
    CFrmBoundaryParamaterConfig dialog(engine(), window.get());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Randbedingung");
    EXPECT_EQ(dialog.txtNodesList->text(), "Knoten 3-> Knoten 1");
    // The node list is composed text and is in no table, so it is hidden once its content has been
    // checked.
    dialog.txtNodesList->hide();
    const std::vector<std::string> english = NotGerman(&dialog);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheNodeLayerWindowShowsGermanTextsAndNumbers)
{
    Outline({{0, 0}, {1000.5, 0}, {1000.5, 800.25}});
    FlatLayers(2);
    // This dialog belongs to the window and is found by name, not constructed. ShowRow(1) brings
    // the second layer row into view.
    auto* dialog = Find<CFrmNodeLayerConfig>("CFrmNodeLayerConfig");
    dialog->ShowRow(1);
    QApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), "Reservoirknoten und -schichten konfigurieren");
    QAbstractItemModel* grid = dialog->dataGridView1->model();
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "Für die Ebenenberechnung verwendet");
    EXPECT_EQ(grid->headerData(7, Qt::Horizontal).toString(), "Unterschicht 2 Dicke");
    // 1000.5 is shown as "1000,50": a decimal comma, two decimals, and no group separator.
    EXPECT_EQ(grid->index(1, 2).data().toString(), "1000,50");
    // This cell holds a word from a table rather than a number, so it is checked against the
    // tables directly.
    EXPECT_TRUE(InGermanTable(grid->index(1, 5).data().toString()));
    const std::vector<std::string> english = NotGerman(dialog);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
}

TEST_F(GermanTextsTest, TheTemplateDialogsShowGermanTexts)
{
    CFrmImportTemplate choice(rt(), window.get());
    choice.show();
    QApplication::processEvents();
    EXPECT_EQ(choice.windowTitle(), "Vorlagen importieren");
    std::vector<std::string> english = NotGerman(&choice);
    EXPECT_TRUE(english.empty()) << testing::PrintToString(english);

    // Both sources use the same preview class. Only the source argument changes the title checked
    // below.
    for (int source : {CFrmImportTemplate::kStandardLibrary, CFrmImportTemplate::kUserTemplates}) {
        CFrmImportTemplatePreview preview(engine(), *CFrmMainStatics::objCFileManager, source,
                                          window.get());
        preview.show();
        QApplication::processEvents();
        EXPECT_EQ(preview.windowTitle(), source == CFrmImportTemplate::kStandardLibrary
                                             ? "Standardvorlage importieren"
                                             : "Benutzervorlage importieren");
        english = NotGerman(&preview);
        EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
    }
}

TEST_F(GermanTextsTest, TheMapDialogsShowGermanTexts)
{
    CFrmMapCoordinates coordinates(engine(), window.get());
    BMPOptions options(engine(), BMPOptions::Actions{}, window.get());
    CFrmReviewMsgBox review(window.get());
    // Each pair holds a dialog and the caption it must show.
    const std::pair<QDialog*, QString> dialogs[] = {
        {&coordinates, "UTM-Koordinaten eingeben"},
        {&options, "Kartenoptionen"},
        {&review, "Ferrowen - Kartenskalierung"},
    };
    for (const auto& [dialog, caption] : dialogs) {
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->windowTitle(), caption);
        const std::vector<std::string> english = NotGerman(dialog);
        EXPECT_TRUE(english.empty()) << testing::PrintToString(english);
        // The dialog is hidden before the next one is shown, so only one of them is open at a
        // time.
        dialog->hide();
    }
}
