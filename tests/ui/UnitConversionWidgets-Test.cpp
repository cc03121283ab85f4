/*
 * Checks the widget helpers that put unit-converted values into line edits and labels, read typed
 * values back in the user's culture, and replace control texts from a string table. The fixture
 * creates the shared Qt application and fixes the culture to en-US for each test, clearing the
 * override on teardown. LoadMetricTitles must run before a conversion test so values are shown in
 * metric units. TestModule supplies a table only for the base name FrmTest in en-US, which lets
 * the localisation tests tell a found table from a missing one. The last two tests build the main
 * window in several cultures and read its translated texts.
 */
#include "DefaultHostData.h"
#include "ModelFixture.h"
#include "TestApplication.h"
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "session/CopyStructures.h"
#include "ui/CFrmMain.h"
#include "ui/UnitConversionWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
class UnitConversionWidgetsTest : public ModelFixture {
  protected:
    // The application must exist before any widget is built, and a fixed culture makes decimal
    // separators predictable.
    UnitConversionWidgetsTest()
    {
        TestApplication();
        SetCultureOverride("en-US");
    }
    ~UnitConversionWidgetsTest() override { SetCultureOverride(""); }

    // UnitTitleCopy installs the metric default titles, so the display and dialog helpers below
    // convert stored values into metric units, for example 1000 stored feet into 304.8 metres.
    static void LoadMetricTitles()
    {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles, vnhost::DisplayUnits::Metric);
        CopyStructures::UnitTitleCopy(&titles);
    }
};

// The control texts of a test window, in a module of the test's own.
const vn::StringTable* TestModule(std::string_view baseName, std::string_view culture)
{
    // Keys are an object name followed by ".Text". The numSpin entry checks that a spin box's
    // value is not overwritten, and the lblEmpty entry checks that an empty label stays empty.
    static const vn::StringTable table{
        {"FrmTest.Text", "Localised caption"},
        {"btnGo.Text", "Los"},
        {"lblEmpty.Text", "Never shown"},
        {"chkInner.Text", "Innen"},
        {"grpBox.Text", "Gruppe"},
        {"tabFirst.Text", "Erste"},
        {"numSpin.Text", "99"},
        {"actItem.Text", "Eintrag"},
    };
    // Any other base name or culture gives nullptr, which stands for a module without a table.
    return baseName == "FrmTest" && culture == "en-US" ? &table : nullptr;
}
} // namespace

TEST_F(UnitConversionWidgetsTest, DisplayWritesTheValueAndAFilledUnitLabel)
{
    LoadMetricTitles();
    QLineEdit box;
    QLabel unit("[ft]");
    QLabel emptyUnit;
    vn::DisplayParameterValue(vn::kTitleLength, &box, &unit, 1000.0);
    // 1000 times 0.3048 gives 304.8, and the label's designed "[ft]" is replaced by the metric
    // unit title.
    EXPECT_EQ(box.text(), "304.8");
    EXPECT_EQ(unit.text(), "m");

    // A label left empty in the layout stays empty.
    vn::DisplayParameterValue(vn::kTitlePressure, &box, &emptyUnit, 14.503773773020923);
    EXPECT_EQ(box.text(), "1");
    EXPECT_TRUE(emptyUnit.text().isEmpty());

    // A null unit label is accepted, and zero is written as "0".
    vn::DisplayParameterValue(vn::kTitleCompressibility, &box, nullptr, 0.0);
    EXPECT_EQ(box.text(), "0");

    SetCultureOverride("de-DE");
    vn::DisplayParameterValue(vn::kTitlePorosity, &box, &unit, 0.25);
    // The German culture writes the decimal comma.
    EXPECT_EQ(box.text(), "0,25");
    EXPECT_EQ(unit.text(), "fraction");
}

TEST_F(UnitConversionWidgetsTest, DialogValueIsReadInTheUsersCultureAndConverted)
{
    LoadMetricTitles();
    QLineEdit german("37,5");
    QLineEdit english("37.5");
    SetCultureOverride("de-DE");
    // fGetDialogValue parses in the current culture and converts back: 37.5 degrees C gives 37.5 *
    // 9 / 5 + 32 = 99.5 degrees F.
    const double fromGerman = vn::fGetDialogValue(&german, vn::kTitleTemperature);
    SetCultureOverride("en-US");
    const double fromEnglish = vn::fGetDialogValue(&english, vn::kTitleTemperature);
    EXPECT_EQ(fromGerman, fromEnglish);
    EXPECT_NEAR(fromEnglish, 99.5, 1e-9); // 37.5 degrees C in degrees F

    // Text that does not parse, and a null edit, both read as 0.0.
    QLineEdit letters("abc");
    EXPECT_EQ(vn::fGetDialogValue(&letters, vn::kTitleLength), 0.0);
    EXPECT_EQ(vn::fGetDialogValue(nullptr, vn::kTitleLength), 0.0);
}

// LoadResourceString walks the child tree below the window and looks up each object name: the
// window title, a button, a group box title, a check box inside that group and a tab's text, found
// through the page's name. Controls without an entry, a label whose designed text is empty, and
// the spin box keep what they had.
TEST_F(UnitConversionWidgetsTest, LoadResourceStringLocalisesTheControlTree)
{
    QDialog window;
    window.setObjectName("FrmTest");
    window.setWindowTitle("Designed caption");
    auto* layout = new QVBoxLayout(&window);
    auto* go = new QPushButton("Go", &window);
    go->setObjectName("btnGo");
    auto* empty = new QLabel(&window);
    empty->setObjectName("lblEmpty");
    auto* missing = new QPushButton("Missing", &window);
    missing->setObjectName("btnMissing");
    auto* group = new QGroupBox("Group", &window);
    group->setObjectName("grpBox");
    auto* inner = new QCheckBox("Inner", group);
    inner->setObjectName("chkInner");
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName("tabs");
    // The page is created without a parent; addTab makes the tab widget its parent.
    auto* first = new QWidget;
    first->setObjectName("tabFirst");
    tabs->addTab(first, "First");
    auto* spin = new QSpinBox(&window);
    spin->setObjectName("numSpin");
    spin->setValue(5);
    for (QWidget* w : std::initializer_list<QWidget*>{go, empty, missing, group, tabs, spin})
        layout->addWidget(w);
    // A window owned by this one keeps its texts: it has a table of its own.
    auto* owned = new QDialog(&window);
    auto* ownedButton = new QPushButton("Go", owned);
    ownedButton->setObjectName("btnGo");

    vn::LoadResourceString(&window, "FrmTest", TestModule);

    EXPECT_EQ(window.windowTitle(), "Localised caption");
    EXPECT_EQ(go->text(), "Los");
    EXPECT_EQ(group->title(), "Gruppe");
    EXPECT_EQ(inner->text(), "Innen");
    EXPECT_EQ(tabs->tabText(0), "Erste");
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_EQ(missing->text(), "Missing");
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(ownedButton->text(), "Go");
}

TEST_F(UnitConversionWidgetsTest, MissingTableLeavesTheDesignedTexts)
{
    QPushButton button("Go");
    button.setObjectName("btnGo");
    // A base name the module does not know leaves the designed text.
    vn::LoadResourceString(&button, "NoSuchTable", TestModule);
    EXPECT_EQ(button.text(), "Go");
    // A null root is accepted; the call must simply return.
    vn::LoadResourceString(nullptr, "FrmTest", TestModule);
}

TEST_F(UnitConversionWidgetsTest, ItemLocalisationFollowsTheItemType)
{
    const struct {
        int type;
        const char* text;
        const char* tooltip;
        const char* expectedText;
        const char* expectedTooltip;
    } cases[] = {
        // Type 1: the tooltip, when the item has one.
        {1, "Item", "Tip", "Item", "Eintrag"},
        {1, "", "", "", ""},
        // Types 2 to 6: the text, when it is not empty.
        {2, "Item", "Tip", "Eintrag", "Tip"},
        {4, "Item", "Tip", "Eintrag", "Tip"},
        {6, "Item", "Tip", "Eintrag", "Tip"},
        {3, "", "Tip", "", "Tip"},
        // Other types change nothing.
        {0, "Item", "Tip", "Item", "Tip"},
        {7, "Item", "Tip", "Item", "Tip"},
    };
    for (const auto& c : cases) {
        QAction item(c.text);
        item.setObjectName("actItem");
        item.setToolTip(c.tooltip);
        // This overload takes an item type that chooses whether the tooltip or the text is
        // replaced, and an empty text or tooltip is left untouched.
        CFrmMain::LoadResourceString(&item, c.type, "FrmTest", TestModule);
        EXPECT_EQ(item.text(), c.expectedText) << "type " << c.type;
        EXPECT_EQ(item.toolTip(), c.expectedTooltip) << "type " << c.type;
    }
}

TEST_F(UnitConversionWidgetsTest, MainWindowSpeaksGermanInAGermanCulture)
{
    // The culture must be set before the window is built, because the texts are loaded while it is
    // constructed.
    SetCultureOverride("de-DE");
    CFrmMain window(&hostRecord);
    EXPECT_EQ(window.windowTitle(), "Voronel Datenvorbereitung");
    EXPECT_EQ(window.findChild<QPushButton*>("btnCancel")->text(), "Abbrechen");
    // "OK" reads the same in both languages, so only the call itself is checked here.
    EXPECT_EQ(window.findChild<QPushButton*>("btnOK")->text(), "OK");

    SetCultureOverride("it-IT");
    // A culture without a table keeps the English texts.
    CFrmMain italian(&hostRecord);
    EXPECT_EQ(italian.windowTitle(), "Voronel Data Preparation");
}

TEST_F(UnitConversionWidgetsTest, TheWellTabNotesThatDistancesAreMeasuredDepths)
{
    const struct {
        const char* culture;
        const char* note;
    } cases[] = {
        {"en-US", "All distances are measured depths."},
        {"de-DE", "Alle Abstände sind gemessene Tiefen."},
    };
    for (const auto& c : cases) {
        SetCultureOverride(c.culture);
        CFrmMain window(&hostRecord);
        auto* note = window.findChild<QLabel*>("lblMDNote");
        ASSERT_NE(note, nullptr);
        // Converting to std::string compares the UTF-8 text, umlaut included, with the literal.
        EXPECT_EQ(note->text().toStdString(), c.note) << c.culture;
    }
}
