// The boundary conditions dialog: the edge it shows and steps through, the
// conditions of the outline edges, the top and the bottom on a copy that OK
// writes back, and the main window's command that opens it.
#include "FrmMainFixture.h"
#include "ScriptedPlatform.h"
#include "ui/CFrmBoundaryParamaterConfig.h"

#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

namespace {
// Open() builds the dialog directly on the engine and window. It is not modal, so tests can work
// its widgets and read the model as they go.
class FrmBoundaryParamaterConfigTest : public FrmMainFixture {
  protected:
    // A closed five-node outline.
    void Pentagon() { Outline({{0, 0}, {100, 0}, {150, 80}, {50, 150}, {-50, 80}}); }
    // iCurrentNode is set before construction, because the dialog takes its starting edge from it.
    std::unique_ptr<CFrmBoundaryParamaterConfig> Open(int edge) const
    {
        rt().iCurrentNode = edge;
        return std::make_unique<CFrmBoundaryParamaterConfig>(engine(), window.get());
    }
    // Reads flow for the first iNumNodes nodes, which include any internal nodes added after the
    // outline.
    static std::vector<bool> Flags()
    {
        std::vector<bool> flags;
        for (int i = 0; i < model().ResGeometry.iNumNodes; ++i)
            flags.push_back(model().ResGeometry.Area[i].flow);
        return flags;
    }
    // One step of the stepper's arrows.
    static void Step(CFrmBoundaryParamaterConfig& dialog, int by)
    {
        // Changes the value the way an arrow press does. The dialog reacts to the change, not to
        // which arrow was used.
        dialog.numericUpDown1->setValue(dialog.numericUpDown1->value() + by);
    }
};
} // namespace

TEST_F(FrmBoundaryParamaterConfigTest, ShowsTheEdgeItOpensOn)
{
    Pentagon();
    for (const auto& [edge, text] :
         {std::pair{2, "Node 3-> Node 4"}, {4, "Node 5-> Node 1"}, {0, "Node 1-> Node 2"}}) {
        SCOPED_TRACE(edge);
        // Only the first node of edge 4 is flagged, so only that edge opens on constant pressure.
        model().ResGeometry.Area[edge].flow = edge == 4;
        const auto dialog = Open(edge);
        EXPECT_EQ(dialog->windowTitle(), "Boundary Condition");
        EXPECT_EQ(dialog->txtNodesList->text(), text);
        EXPECT_EQ(dialog->rbConstantPressure->isChecked(), edge == 4);
        EXPECT_EQ(dialog->rbNoFlow->isChecked(), edge != 4);
        EXPECT_EQ(dialog->numericUpDown1->value(), 1);
        EXPECT_EQ(dialog->numericUpDown1->minimum(), -5);
        EXPECT_EQ(dialog->numericUpDown1->maximum(), 5);
    }
}

TEST_F(FrmBoundaryParamaterConfigTest, TheStepperMovesOneEdgeAndStopsAtTheEnds)
{
    Pentagon();
    const auto dialog = Open(0);
    Step(*dialog, -1);
    // There is no wrap at the first edge: stepping back from edge 0 stays on it.
    EXPECT_EQ(rt().iCurrentNode, 0);
    EXPECT_EQ(dialog->txtNodesList->text(), "Node 1-> Node 2");
    for (int k = 0; k < 4; ++k)
        Step(*dialog, 1);
    EXPECT_EQ(rt().iCurrentNode, 4);
    Step(*dialog, 1);
    EXPECT_EQ(rt().iCurrentNode, 4);
    EXPECT_EQ(dialog->txtNodesList->text(), "Node 5-> Node 1");
    // A number typed 10 below moves back one edge only.
    dialog->numericUpDown1->setValue(dialog->numericUpDown1->value() - 10);
    EXPECT_EQ(rt().iCurrentNode, 3);
    EXPECT_EQ(dialog->txtNodesList->text(), "Node 4-> Node 5");
}

TEST_F(FrmBoundaryParamaterConfigTest, MarkingAnEdgeSetsTheFlagOfItsFirstNodeInBothTurnSenses)
{
    // Both values of iDirection tried here must give the same flags.
    for (const int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        Pentagon();
        model().ResGeometry.iDirection = direction;
        const auto dialog = Open(0);
        dialog->rbConstantPressure->setChecked(true);
        Step(*dialog, 1);
        Step(*dialog, 1);
        EXPECT_TRUE(dialog->rbNoFlow->isChecked());
        dialog->rbConstantPressure->setChecked(true);
        // Back on edge 0 the dialog shows what was marked there.
        Step(*dialog, -1);
        Step(*dialog, -1);
        EXPECT_TRUE(dialog->rbConstantPressure->isChecked());
        dialog->btnOK->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // Edges 0 and 2 were marked, so the flags of their first nodes, 0 and 2, are set.
        EXPECT_EQ(Flags(), (std::vector<bool>{true, false, true, false, false}));
        // Reset, so the next iteration's Pentagon() starts from an empty model.
        engine().InitialiseReservoir();
    }
}

TEST_F(FrmBoundaryParamaterConfigTest, TopBottomAndOkWithoutChangesLeaveInternalNodesAlone)
{
    Pentagon();
    // Two internal nodes after the outline, one of them flagged.
    VORONEL_GEOMETRY& geometry = model().ResGeometry;
    for (int k = 0; k < 2; ++k) {
        // Internal nodes are appended after the outline, at indices 5 and 6, and iNumNodes grows
        // with them.
        NODE& node = geometry.Area[geometry.iNumNodes++];
        node.x = 40.0 + 20.0 * k;
        node.y = 60.0;
        node.flow = k == 1;
    }
    geometry.iNumInternalNodes = 2;
    geometry.Area[1].flow = true;
    geometry.Area[3].flow = true;
    geometry.bTopFlow = true;
    geometry.bBotFlow = false;
    const std::vector<bool> before = Flags();
    {
        // The stepper stays on the outline.
        const auto dialog = Open(4);
        // Stepping past edge 4 does not reach internal node 5.
        Step(*dialog, 1);
        EXPECT_EQ(rt().iCurrentNode, 4);
        EXPECT_TRUE(dialog->rbTopBoundaryConstantPressure->isChecked());
        EXPECT_TRUE(dialog->rbBottomBoundaryNoFlow->isChecked());
        dialog->btnOK->click();
    }
    // OK without changes writes back the same flags, including internal node 6's.
    EXPECT_EQ(Flags(), before);
    EXPECT_TRUE(geometry.bTopFlow);
    EXPECT_FALSE(geometry.bBotFlow);

    // An internal node as the current node opens on the last outline edge.
    const auto dialog = Open(6);
    // An internal node as the current node is moved to the last outline edge, 4.
    EXPECT_EQ(rt().iCurrentNode, 4);
    dialog->rbTopBoundaryNoFlow->setChecked(true);
    dialog->rbBottomBoundaryConstantPressure->setChecked(true);
    dialog->rbConstantPressure->setChecked(true);
    dialog->btnOK->click();
    EXPECT_FALSE(geometry.bTopFlow);
    EXPECT_TRUE(geometry.bBotFlow);
    // Only node 4's flag is added; outline nodes 1 and 3 and internal node 6 keep theirs.
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false, true, true, false, true}));
}

TEST_F(FrmBoundaryParamaterConfigTest, CancelDiscardsTheConditionsButKeepsTheEdgeReached)
{
    Pentagon();
    model().ResGeometry.bTopFlow = true;
    model().ResGeometry.bBotFlow = false;
    const std::vector<bool> before = Flags();
    const auto dialog = Open(1);
    dialog->rbConstantPressure->setChecked(true);
    Step(*dialog, 1);
    dialog->rbConstantPressure->setChecked(true);
    dialog->rbTopBoundaryNoFlow->setChecked(true);
    dialog->rbBottomBoundaryConstantPressure->setChecked(true);
    dialog->btnCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Flags(), before);
    EXPECT_TRUE(model().ResGeometry.bTopFlow);
    EXPECT_FALSE(model().ResGeometry.bBotFlow);
    // Cancel discards the conditions but keeps the edge reached: stepping once from edge 1 leaves
    // edge 2 current.
    EXPECT_EQ(rt().iCurrentNode, 2);
}

TEST_F(FrmBoundaryParamaterConfigTest, EnterInTheEdgeTextPressesOk)
{
    Pentagon();
    const auto dialog = Open(3);
    // Shown, so the key press below reaches a visible line edit.
    dialog->show();
    dialog->rbConstantPressure->setChecked(true);
    QTest::keyClick(dialog->txtNodesList, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(model().ResGeometry.Area[3].flow);
}

TEST_F(FrmBoundaryParamaterConfigTest, TheBoundaryDialogCommandOpensItOnAClosedOutline)
{
    Outline({{0, 0}, {100, 0}, {100, 100}}, false);
    auto* menu = Find<QMenu>("objContextMenu");
    menu->aboutToShow();
    // Refreshed by aboutToShow, the command stays disabled until bDrawn is set.
    EXPECT_FALSE(Action("mnuBoundaryDialog")->isEnabled());
    model().ResGeometry.bDrawn = true;
    menu->aboutToShow();
    ASSERT_TRUE(Action("mnuBoundaryDialog")->isEnabled());
    rt().iCurrentNode = 1;
    // The queued lambda runs inside the modal loop that the trigger below starts, and finds the
    // dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        const CloseModalOnExit closeOnExit;
        auto* dialog =
            dynamic_cast<CFrmBoundaryParamaterConfig*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->rbConstantPressure->setChecked(true);
        const std::filesystem::path folder = VN_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(dialog->grab().save(
            QString::fromStdString((folder / "boundary_conditions.png").string())));
        dialog->btnOK->click();
    });
    Action("mnuBoundaryDialog")->trigger();
    // Edge 1 was marked, so only node 1's flag is set.
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmBoundaryParamaterConfigTest, WithoutAUserNeitherBoundaryDialogOpens)
{
    TwoRegionSquare();
    Find<QMenu>("objContextMenu")->aboutToShow();
    const VNResData before = model();
    {
        // The inner block bounds noUser's lifetime to the two triggers, before the comparisons
        // run.
        const ScopedEnvironmentVariable noUser("VNNUMDATAPREP_NONINTERACTIVE", "1");
        for (const char* command : {"mnuInternalNoFlow", "mnuBoundaryDialog"}) {
            SCOPED_TRACE(command);
            ASSERT_TRUE(Action(command)->isEnabled());
            QString opened;
            CloseTheDialogThatOpens(opened);
            Action(command)->trigger();
            QApplication::processEvents();
            // An empty name means no dialog opened for the command.
            EXPECT_TRUE(opened.isEmpty());
        }
    }
    // Only the areal configuration and region data are compared, not the whole model.
    EXPECT_EQ(model().ResGeometry.ArealConfig, before.ResGeometry.ArealConfig);
    EXPECT_EQ(model().ReservoirAreal, before.ReservoirAreal);
    EXPECT_TRUE(platform.messages.empty());
}
