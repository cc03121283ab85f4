// The "Model Check" tab: the tree, its pictures and explanations, and the way
// from a failed item to where it is mended.
#include "FrmMainFixture.h"
#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"
#include "ui/CheckIcons.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>

namespace {
// Checks the Model Check tab (index 4) against the example page model, which the fixture copies
// into the page directory and reads before every test. Each test breaks one value, opens the tab
// and walks the tree by item texts with Item, comparing icons with Shows and the details box with
// Details. Clicks are sent as the tree's signals: a click puts the item's explanation in the
// details box and makes its cell current, and a double click on a failed leaf switches tab or
// opens a dialog. CheckAllParameters is checked for its validity mark, the two files it writes and
// a removed page directory.
constexpr int kModelCheckTab = 4;
// The details box shows this whenever any check fails, alone or after a branch's own description.
const char* const kErrors =
    "There are errors in the data. Click on the red crosses for more information.";

class FrmMainModelCheckTest : public FrmMainFixture {
  public: // the tables of cases arrange their models through the fixture
    // Reading the page in the constructor gives every test a model that passes every check.
    FrmMainModelCheckTest() { LoadExamplePage(); }

    // The example page's model: four regions, three sub-layers and a
    // deviated well, valid in every check.
    void LoadExamplePage() const
    {
        // Overwriting is needed because the page may already hold this file; the copy is then read
        // back through the file manager.
        std::filesystem::copy_file(VN_RESOURCES_DIR "/../examples/page/voronel.set",
                                   page / "voronel.set",
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    }

    QTreeWidget* Tree() const { return Find<QTreeWidget>("tvModelCheck"); }
    // The details box, its line breaks written as the explanations hold them.
    std::string Details() const
    {
        // Newlines become CRLF so the text compares equal to explanations and tooltips, which use
        // "\r\n".
        return Find<QPlainTextEdit>("txtModelErrorInfo")
            ->toPlainText()
            .replace('\n', QStringLiteral("\r\n"))
            .toStdString();
    }
    int CurrentTab() const { return Find<QTabWidget>("tbCtlVoronel")->currentIndex(); }

    // The item at a path of texts from the top.
    QTreeWidgetItem* Item(const QStringList& path) const
    {
        // Starting from the top level, each step searches only the children of the previous match
        // for an exact column-0 text; the first match wins, and a missing step records a failure
        // and returns nullptr.
        QTreeWidgetItem* found = nullptr;
        for (const QString& text : path) {
            const int count = found ? found->childCount() : Tree()->topLevelItemCount();
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < count && next == nullptr; ++i) {
                QTreeWidgetItem* candidate = found ? found->child(i) : Tree()->topLevelItem(i);
                if (candidate->text(0) == text)
                    next = candidate;
            }
            EXPECT_NE(next, nullptr) << text.toStdString();
            if (next == nullptr)
                return nullptr;
            found = next;
        }
        return found;
    }

    static bool Shows(const QTreeWidgetItem* item, CheckImage image)
    {
        // The icons are compared as 16-pixel images because two icons cannot be compared for
        // equality directly.
        return item->icon(0).pixmap(16).toImage() == vn::ui::CheckIcon(image).pixmap(16).toImage();
    }

    // The signals are emitted directly, so the item need not be visible or scrolled into view.
    void Click(QTreeWidgetItem* item) const { emit Tree()->itemClicked(item, 0); }
    void DoubleClick(QTreeWidgetItem* item) const { emit Tree()->itemDoubleClicked(item, 0); }
};
} // namespace

TEST_F(FrmMainModelCheckTest, ExampleModelPassesWithThreeTickedBranches)
{
    SelectTab(kModelCheckTab);
    ASSERT_EQ(Tree()->topLevelItemCount(), 3);
    const char* texts[] = {"Reservoir Geometry", "Well Configuration", "Material Properties"};
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* item = Tree()->topLevelItem(i);
        EXPECT_EQ(item->text(0).toStdString(), texts[i]);
        EXPECT_TRUE(Shows(item, CheckImage::Passed)) << texts[i];
        EXPECT_FALSE(item->isExpanded()) << texts[i];
    }
    EXPECT_EQ(Details(), "The model definition is valid.");
    EXPECT_TRUE(Tree()->isEnabled());
}

TEST_F(FrmMainModelCheckTest, FailedItemShowsTheCrossAndItsExplanation)
{
    model().WellConfig.dWellBoreRadius = 0.0;
    SelectTab(kModelCheckTab);
    EXPECT_EQ(Details(), kErrors);
    QTreeWidgetItem* branch = Item({"Well Configuration"});
    ASSERT_NE(branch, nullptr);
    EXPECT_TRUE(Shows(branch, CheckImage::Failed));
    EXPECT_TRUE(branch->isExpanded());
    EXPECT_TRUE(Shows(Item({"Reservoir Geometry"}), CheckImage::Passed));
    QTreeWidgetItem* radius = Item({"Well Configuration", "Wellbore Radius"});
    ASSERT_NE(radius, nullptr);
    EXPECT_TRUE(Shows(radius, CheckImage::Failed));
    const std::string tip = "Well bore radius must be a value greater than zero.\r\n\r\n"
                            "DblClk or press Enter to go to the Well Configuration Tab.";
    EXPECT_EQ(radius->toolTip(0).toStdString(), tip);

    Click(radius);
    EXPECT_EQ(Details(), tip);
    Click(branch);
    EXPECT_EQ(Details(),
              std::string("Checks the wellbore geometry, perforations etc...\r\n\r\n") + kErrors);
}

// A double click on a failed leaf leads to where it is mended; a passed item
// and a group lead nowhere.
TEST_F(FrmMainModelCheckTest, DoubleClickLeadsToWhereTheFaultIsMended)
{
    // Each case's arrange breaks the freshly loaded model, and a case with no dialog expects an
    // empty name.
    const struct {
        const char* name;
        std::function<void(FrmMainModelCheckTest&)> arrange;
        QStringList path;
        int tab;
        const char* dialog = nullptr; // the dialog that opens (cancelled here)
        bool nodeLayerWindow = false; // the node and layer window is shown
    } cases[] = {
        {"well radius",
         [](FrmMainModelCheckTest&) { model().WellConfig.dWellBoreRadius = 0.0; },
         {"Well Configuration", "Wellbore Radius"},
         1},
        {"two selected nodes",
         [](FrmMainModelCheckTest&) {
             // Only the first selected node is unselected, which makes the plane check fail.
             VORONEL_GEOMETRY& geometry = model().ResGeometry;
             for (int i = 0; i < geometry.iNumNodes; ++i)
                 if (geometry.Area[i].selected) {
                     geometry.Area[i].selected = false;
                     break;
                 }
         },
         {"Reservoir Geometry", "Planes", "3 valid nodes defined"},
         0,
         nullptr,
         true},
        {"damage radius beyond the radial zone",
         [](FrmMainModelCheckTest&) {
             // fill sets every region width to 20, and the damage radius of sub-layer 1 is set to
             // the same value.
             model().ResGeometry.iNumRadialRegions = 2;
             model().ResGeometry.dRegionWidths.fill(20.0);
             Wellbore(0).dDamageRadius = 20.0;
         },
         {"Reservoir Geometry", "Radial Region", "Damage radius Layer 1"},
         0,
         "Radial Region Around the Well Bore"},
        {"porosity",
         [](FrmMainModelCheckTest&) { Material(1, 2).dPorosity = 1.5; },
         {"Material Properties", "Sub-layer 2", "Region 3"},
         2},
    };
    auto* nodeLayer = Find<QDialog>("CFrmNodeLayerConfig");
    for (const auto& c : cases) {
        // The node-layer window is hidden and the page reloaded on each pass, so no case inherits
        // the last one's state.
        nodeLayer->hide();
        LoadExamplePage();
        FrmMainModelCheckTest& t = *this;
        c.arrange(t);
        platform.messages.clear();
        // Going to tab 3 first makes the switch to the check tab a real change of tab.
        SelectTab(3);
        SelectTab(kModelCheckTab);
        QTreeWidgetItem* item = Item(c.path);
        ASSERT_NE(item, nullptr) << c.name;
        ASSERT_TRUE(Shows(item, CheckImage::Failed)) << c.name;

        // A group and a passed leaf are double-clicked first: neither may change tab or raise a
        // message.
        DoubleClick(item->parent()); // a group
        EXPECT_EQ(CurrentTab(), kModelCheckTab) << c.name;
        DoubleClick(Item({"Well Configuration", "Azimuth"})); // a passed leaf
        EXPECT_EQ(CurrentTab(), kModelCheckTab) << c.name;
        EXPECT_TRUE(platform.messages.empty()) << c.name;

        QString opened;
        // The fixture helper is armed before the double click, and the dialog's name is read after
        // events are processed.
        CloseTheDialogThatOpens(opened);
        DoubleClick(item);
        QApplication::processEvents();
        EXPECT_EQ(opened.toStdString(), c.dialog ? c.dialog : "") << c.name;
        EXPECT_EQ(CurrentTab(), c.tab) << c.name;
        EXPECT_EQ(nodeLayer->isVisible(), c.nodeLayerWindow) << c.name;
        EXPECT_TRUE(platform.messages.empty()) << c.name;
    }
}

TEST_F(FrmMainModelCheckTest, MaterialLeafMakesItsSubLayerAndRegionCurrent)
{
    // Index (1, 2) is the item "Sub-layer 2", "Region 3" in the one-based texts of the tree.
    Material(1, 2).dPorosity = 1.5;
    SelectTab(kModelCheckTab);
    rt().iCurrentSubLayer = 0;
    rt().iCurrentRegion = 0;
    Click(Item({"Material Properties", "Sub-layer 2", "Region 3"}));
    // A single click already makes the cell current, before any double click.
    EXPECT_EQ(rt().iCurrentSubLayer, 1);
    EXPECT_EQ(rt().iCurrentRegion, 2);
    DoubleClick(Item({"Material Properties", "Sub-layer 2", "Region 3"}));
    EXPECT_EQ(CurrentTab(), 2);
    EXPECT_EQ(Find<QSpinBox>("numLAYERSPIN")->value(), 2);
    EXPECT_EQ(Find<QSpinBox>("numREGIONSPIN")->value(), 3);
}

TEST_F(FrmMainModelCheckTest, EnterActsOnTheClickedItemAndKeepsTheWindowOpen)
{
    model().WellConfig.dWellBoreRadius = 0.0;
    SelectTab(kModelCheckTab);
    // Return before any item is clicked must do nothing and keep the window open.
    QTest::keyClick(Tree(), Qt::Key_Return); // nothing remembered yet
    EXPECT_EQ(CurrentTab(), kModelCheckTab);
    EXPECT_TRUE(window->isVisible());

    Click(Item({"Well Configuration", "Wellbore Radius"}));
    QTest::keyClick(Tree(), Qt::Key_Return);
    EXPECT_EQ(CurrentTab(), 1);
    EXPECT_TRUE(window->isVisible());
    // Return acts on the clicked item and must not start closing the window.
    EXPECT_EQ(window->iFormClosing(), 0);
}

TEST_F(FrmMainModelCheckTest, EntryPointFaultZoomsToTheWell)
{
    // The well is moved far outside the outline so the position check fails.
    model().WellConfig.dXPosition = 1.0e6; // far outside the reservoir
    SelectTab(kModelCheckTab);
    QTreeWidgetItem* position = Item({"Well Configuration", "Wellbore Position"});
    ASSERT_NE(position, nullptr);
    ASSERT_TRUE(Shows(position, CheckImage::Failed));
    DoubleClick(position);
    EXPECT_EQ(CurrentTab(), 0);
    const DRECT& zoom = engine().objView.rCurrentZoomRectangle;
    // The zoom rectangle must be centred on the well's x position.
    EXPECT_DOUBLE_EQ((zoom.left + zoom.right) / 2.0, 1.0e6);
}

TEST_F(FrmMainModelCheckTest, CheckAllParametersSetsTheMarkAndWritesBothFiles)
{
    // The valid example sets both marks and writes both files.
    EXPECT_TRUE(window->CheckAllParameters());
    EXPECT_TRUE(rt().bVoronelDataValid);
    EXPECT_TRUE(rt().bgDataToSave);
    EXPECT_TRUE(std::filesystem::exists(page / "data.set"));
    EXPECT_TRUE(std::filesystem::exists(page / "voronel.set"));

    // The files are removed so their reappearance proves the failing call also wrote them.
    std::filesystem::remove(page / "data.set");
    std::filesystem::remove(page / "voronel.set");
    model().WellConfig.dWellBoreRadius = 0.0;
    EXPECT_FALSE(window->CheckAllParameters());
    EXPECT_FALSE(rt().bVoronelDataValid);
    EXPECT_EQ(CurrentTab(), kModelCheckTab);
    EXPECT_EQ(Details(), kErrors);
    // Written whatever the verdict.
    EXPECT_TRUE(std::filesystem::exists(page / "data.set"));
    EXPECT_TRUE(std::filesystem::exists(page / "voronel.set"));
}

// The tab as the user sees it with a failed item clicked: the tree opened at
// the failure with the cross beside it and the explanation in the details
// box. The picture is kept in the build tree to be looked at.
TEST_F(FrmMainModelCheckTest, PictureOfTheTabShowsTheSelectedFailure)
{
    // The same break as the node case in the double-click table.
    VORONEL_GEOMETRY& geometry = model().ResGeometry;
    for (int i = 0; i < geometry.iNumNodes; ++i)
        if (geometry.Area[i].selected) {
            geometry.Area[i].selected = false;
            break;
        }
    SelectTab(kModelCheckTab);
    QTreeWidgetItem* item = Item({"Reservoir Geometry", "Planes", "3 valid nodes defined"});
    ASSERT_NE(item, nullptr);
    // The item is made current as well as clicked, so the picture shows the selection.
    Tree()->setCurrentItem(item);
    Click(item);
    QApplication::processEvents();
    EXPECT_EQ(Details(), item->toolTip(0).toStdString());
    EXPECT_TRUE(Item({"Reservoir Geometry", "Planes"})->isExpanded());

    // The whole window is grabbed and saved to the screenshot directory.
    const QImage picture = window->grab().toImage();
    std::filesystem::create_directories(VN_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(VN_SCREENSHOT_DIR "/model_check_tab.png"));
    // The cross is drawn beside the failed group above the item (whose row is
    // not tinted by the selection): red dominates somewhere in its row.
    const QRect row = Tree()->visualItemRect(item->parent());
    ASSERT_TRUE(row.isValid());
    const QImage tree = Tree()->viewport()->grab().toImage();
    bool red = false;
    for (int x = row.left(); x < row.left() + 40 && x < tree.width(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const QColor c = tree.pixelColor(x, y);
            red = red || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
        }
    EXPECT_TRUE(red);
}

TEST_F(FrmMainModelCheckTest, UnwrittenInputFileLeavesTheModelNotValid)
{
    // With the page directory gone the input files cannot be written, so the check fails and an
    // error message is shown.
    std::filesystem::remove_all(page);
    EXPECT_FALSE(window->CheckAllParameters());
    EXPECT_FALSE(rt().bVoronelDataValid);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().caption, "Error");
    // The tree itself found nothing wrong.
    EXPECT_EQ(Details(), "The model definition is valid.");
}
