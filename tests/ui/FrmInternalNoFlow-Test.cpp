// The internal no-flow dialog: the segments of a line, adding and deleting
// control points with the slider, sealing segments, the marker on the plan
// view, the template rule, deleting the line from it, and the main window's
// command that opens it.
#include "FrmMainFixture.h"
#include "ScriptedPlatform.h"
#include "model/records/ArealLine.h"
#include "ui/CFrmInternalNoFlow.h"
#include "ui/CFrmRegionDelete.h"
#include "ui/DrawingPanel.h"
#include "ui/TickSlider.h"
#include "view2d/PlanViewRenderer.h"

#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

namespace {
class FrmInternalNoFlowTest : public FrmMainFixture {
  protected:
    // The two-region square, shown: line 0 runs from node 2 at (50, 0) to
    // node 5 at (50, 100), 100 long.
    void Square()
    {
        TwoRegionSquare();
        engine().objView.ZoomExtents();
        engine().objView.DoPaint();
        rt().iCurrentLine = 0;
    }
    // The square and line 1 across it from node 1 at (0, 0) to node 4 at
    // (100, 100), an edge of no region: deleting it fails.
    void SquareWithDiagonal()
    {
        Square();
        AREAL_CONFIG& config = model().ResGeometry.ArealConfig;
        config.Lines[config.iNoLines++] = MakeArealLine(model().ResGeometry, 0, 3, {}, {});
    }
    CDrawingPanel* Panel() const { return window->DrawingPanel(); }
    std::unique_ptr<CFrmInternalNoFlow> Open() const
    {
        // Each call builds a new dialog over the shared model. When the pointer leaves its scope
        // the dialog is destroyed, and the marker test relies on that to see bMovingSlider turn
        // false.
        return std::make_unique<CFrmInternalNoFlow>(engine(), Panel(), window.get());
    }
    // The rows of the segment list, each as its five texts.
    static std::vector<std::vector<QString>> Rows(const CFrmInternalNoFlow& dialog)
    {
        std::vector<std::vector<QString>> rows;
        for (int k = 0; k < dialog.objNoFlowListView->topLevelItemCount(); ++k) {
            const QTreeWidgetItem* item = dialog.objNoFlowListView->topLevelItem(k);
            rows.push_back(
                {item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)});
        }
        return rows;
    }
    // Moves the slider as the user would and presses "Add control point".
    static void AddAt(CFrmInternalNoFlow& dialog, int position)
    {
        // setValue runs the slider's change handlers just as dragging does, so the distance box
        // and the plan marker update before the click.
        dialog.trackBar->setValue(position);
        dialog.btnAddControlPoint->click();
    }
    static void Activate(CFrmInternalNoFlow& dialog, int row)
    {
        QTreeWidgetItem* item = dialog.objNoFlowListView->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        // Emitting itemActivated stands for a double-click on the row. The ASSERT above only
        // leaves this helper, so a missing row fails the test without stopping the caller.
        emit dialog.objNoFlowListView->itemActivated(item, 0);
    }
    // Presses Delete Line and lets `answer` end the region delete dialog
    // that opens; false when none opened.
    static bool DeleteLine(CFrmInternalNoFlow& dialog,
                           const std::function<void(CFrmRegionDelete&)>& answer)
    {
        bool opened = false;
        // The zero timer fires once the region delete dialog's modal loop is running inside
        // click(), so the callback sees that dialog as the active modal widget. CloseModalOnExit
        // comes first so the dialog is closed even when answer stops on a failed ASSERT.
        QTimer::singleShot(0, [&] {
            const CloseModalOnExit closeOnExit;
            auto* regionDelete = dynamic_cast<CFrmRegionDelete*>(QApplication::activeModalWidget());
            if (regionDelete == nullptr)
                return;
            opened = true;
            answer(*regionDelete);
        });
        // When the region delete dialog opens, click() returns only after its loop has ended, so
        // `opened` has been set by then.
        dialog.btnDeleteLine->click();
        return opened;
    }
    static const AREAL_LINE& Line0() { return model().ResGeometry.ArealConfig.Lines[0]; }
    // The region vertex lists hold a control-point vertex (numbered after
    // the nodes) for each point of the line, in both regions beside it.
    static int ControlPointVertices(int region)
    {
        const RESERVOIR_REGION& r = model().ReservoirAreal.Regions[region];
        int found = 0;
        for (int k = 0; k < r.iNumNodes; ++k)
            found += r.Nodes[k] >= model().ResGeometry.iNumNodes ? 1 : 0;
        return found;
    }
    void SaveScreenshot(QWidget& widget, const char* name) const
    {
        const std::filesystem::path folder = VN_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        // Showing and processing events lays the widget out and paints it before grab() takes its
        // picture; a failed save only fails the expectation.
        widget.show();
        QApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((folder / name).string())));
    }
};
} // namespace

TEST_F(FrmInternalNoFlowTest, ALineWithoutControlPointsIsOneFlowingSegment)
{
    Square();
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Define internal no flow boundaries");
    EXPECT_EQ(dialog->numSpinLine->value(), 1);
    EXPECT_EQ(dialog->numSpinLine->maximum(), 1);
    EXPECT_EQ(dialog->txtNode1->text(), "2");
    EXPECT_EQ(dialog->txtNode2->text(), "5");
    EXPECT_EQ(dialog->trackBar->maximum(), 100);
    EXPECT_EQ(dialog->trackBar->value(), 0);
    EXPECT_TRUE(dialog->trackBar->Ticks().empty());
    EXPECT_EQ(dialog->txtDistance->text(), "0.0");
    EXPECT_TRUE(dialog->btnAddControlPoint->isEnabled());
    EXPECT_FALSE(dialog->btDeleteControl->isEnabled());
    const std::vector<std::vector<QString>> rows = Rows(*dialog);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<QString>{"Flow", "50.00", "0.00", "50.00", "100.00"}));
    const QTreeWidgetItem* header = dialog->objNoFlowListView->headerItem();
    EXPECT_EQ(header->text(0), "Flow Control");
    EXPECT_EQ(header->text(4), "End Y");
}

TEST_F(FrmInternalNoFlowTest, AddingIsRefusedAtThePreviousPointAndAtTheEnd)
{
    const struct {
        int position;
        const char* text;
        const char* caption;
    } cases[] = {
        {0, "Move slider to the right before adding control point.", "Information"},
        {100, "Slider position must be less than 100%", "Information"},
    };
    // Position 0 is the line's start, which counts as the previous point, and 100 is its end; both
    // are refused with a message and leave the line unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Square();
        const auto dialog = Open();
        platform.messages.clear();
        dialog->trackBar->setValue(c.position);
        dialog->btnAddControlPoint->click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].caption, c.caption);
        EXPECT_EQ(Line0().iNumControlPoints, 0);
        EXPECT_EQ(Rows(*dialog).size(), 1u);
        // Resets the model so the next case's Square() starts from a line with no points.
        engine().InitialiseReservoir();
    }

    // At the point just added, adding again is refused too.
    Square();
    const auto dialog = Open();
    platform.messages.clear();
    AddAt(*dialog, 40);
    EXPECT_TRUE(platform.messages.empty());
    // The slider still sits at 40, the point just added, so it is not to the right of the last
    // point.
    dialog->btnAddControlPoint->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Move slider to the right before adding control point.");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Information);
    EXPECT_EQ(Line0().iNumControlPoints, 1);
}

TEST_F(FrmInternalNoFlowTest, ControlPointsCutTheLineIntoSegmentsAndTheRegionsFollow)
{
    Square();
    const auto dialog = Open();
    // With 100 steps over 100 units, position 25 gives distance 25.0 and length 25.000.
    dialog->trackBar->setValue(25);
    EXPECT_EQ(dialog->txtDistance->text(), "25.0");
    EXPECT_EQ(dialog->txtLength->text(), "25.000");
    dialog->btnAddControlPoint->click();
    AddAt(*dialog, 75);
    EXPECT_EQ(dialog->trackBar->Ticks(), (std::vector<int>{25, 75}));
    EXPECT_TRUE(dialog->btDeleteControl->isEnabled());
    EXPECT_EQ(Rows(*dialog), (std::vector<std::vector<QString>>{
                                 {"Flow", "50.00", "0.00", "50.00", "25.00"},
                                 {"Flow", "50.00", "25.00", "50.00", "75.00"},
                                 {"Flow", "50.00", "75.00", "50.00", "100.00"},
                             }));
    // The model follows at once: the line's points and the regions' vertices.
    ASSERT_EQ(Line0().iNumControlPoints, 2);
    // z holds the fraction along the line, 25 / 100 = 0.25, and the second point lies at (50, 75).
    EXPECT_DOUBLE_EQ(Line0().ControlPoints[0].z, 0.25);
    EXPECT_DOUBLE_EQ(Line0().ControlPoints[1].y, 75.0);
    // Each point adds one vertex to each region beside the line, so two points give two in each.
    EXPECT_EQ(ControlPointVertices(0), 2);
    EXPECT_EQ(ControlPointVertices(1), 2);

    // Sealing the middle segment; activating it again opens it.
    Activate(*dialog, 1);
    EXPECT_EQ(Rows(*dialog)[1][0], "No Flow");
    EXPECT_EQ(Rows(*dialog)[0][0], "Flow");
    EXPECT_TRUE(Line0().Flags[1]);
    EXPECT_FALSE(Line0().Flags[0]);
    EXPECT_FALSE(Line0().Flags[2]);
    // Enter on a row toggles it as well.
    dialog->show();
    dialog->objNoFlowListView->setFocus();
    dialog->objNoFlowListView->setCurrentItem(dialog->objNoFlowListView->topLevelItem(1));
    QTest::keyClick(dialog->objNoFlowListView, Qt::Key_Return);
    EXPECT_FALSE(Line0().Flags[1]);
    EXPECT_EQ(Rows(*dialog)[1][0], "Flow");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FrmInternalNoFlowTest, TheSecondRowOfOnePointSealsOnlyThePartToTheEnd)
{
    Square();
    const auto dialog = Open();
    AddAt(*dialog, 60);
    // With one point at 60, row 1 is the segment from 60 to the end at 100.
    Activate(*dialog, 1);
    EXPECT_EQ(Rows(*dialog), (std::vector<std::vector<QString>>{
                                 {"Flow", "50.00", "0.00", "50.00", "60.00"},
                                 {"No Flow", "50.00", "60.00", "50.00", "100.00"},
                             }));
    EXPECT_FALSE(Line0().Flags[0]);
    EXPECT_TRUE(Line0().Flags[1]);
}

TEST_F(FrmInternalNoFlowTest, DeletingControlPointsClearsTheirSegmentsFlags)
{
    Square();
    const auto dialog = Open();
    for (int position : {20, 50, 80})
        AddAt(*dialog, position);
    // Three points at 20, 50 and 80 make four segments; rows 0 and 3 are the first and last.
    for (int row : {0, 3})
        Activate(*dialog, row);

    // The last point goes with the flag of the segment that disappears.
    dialog->btDeleteControl->click();
    EXPECT_EQ(Line0().iNumControlPoints, 2);
    EXPECT_FALSE(Line0().Flags[3]);
    EXPECT_TRUE(Line0().Flags[0]);
    EXPECT_EQ(dialog->trackBar->value(), 50);
    EXPECT_EQ(dialog->trackBar->Ticks(), (std::vector<int>{20, 50}));
    EXPECT_EQ(dialog->txtDistance->text(), "50.0");
    EXPECT_EQ(Rows(*dialog).size(), 3u);

    // With every point gone the whole line flows again.
    dialog->btnDeleteALLControlPoints->click();
    EXPECT_EQ(Line0().iNumControlPoints, 0);
    for (bool flag : Line0().Flags)
        EXPECT_FALSE(flag);
    EXPECT_EQ(Rows(*dialog),
              (std::vector<std::vector<QString>>{{"Flow", "50.00", "0.00", "50.00", "100.00"}}));
    EXPECT_EQ(dialog->trackBar->value(), 0);
    EXPECT_TRUE(dialog->trackBar->Ticks().empty());
    EXPECT_FALSE(dialog->btDeleteControl->isEnabled());
    EXPECT_TRUE(dialog->btnAddControlPoint->isEnabled());
    EXPECT_EQ(ControlPointVertices(0), 0);
    EXPECT_EQ(ControlPointVertices(1), 0);
}

TEST_F(FrmInternalNoFlowTest, AddingStopsAfterEightPointsAndReopeningAllowsTen)
{
    Square();
    {
        const auto dialog = Open();
        // Points at 10, 20, ..., 80 fill this session's limit of eight; after the eighth the add
        // button is off.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_TRUE(dialog->btnAddControlPoint->isEnabled()) << k;
            AddAt(*dialog, 10 * k);
        }
        EXPECT_FALSE(dialog->btnAddControlPoint->isEnabled());
        dialog->btnOk->click();
    }
    // Each reopening adds one more point. With eight it adds at 93, right of the last point at 80;
    // with nine it adds at 94; with ten the button stays off.
    for (const auto& [points, enabled] : {std::pair{8, true}, {9, true}, {10, false}}) {
        SCOPED_TRACE(points);
        const auto dialog = Open();
        ASSERT_EQ(Line0().iNumControlPoints, points);
        EXPECT_EQ(dialog->btnAddControlPoint->isEnabled(), enabled);
        EXPECT_EQ(Rows(*dialog).size(), static_cast<std::size_t>(points + 1));
        if (enabled) {
            AddAt(*dialog, 85 + points);
            EXPECT_EQ(Line0().iNumControlPoints, points + 1);
        }
        dialog->btnOk->click();
    }
    EXPECT_EQ(Line0().iNumControlPoints, 10);
}

TEST_F(FrmInternalNoFlowTest, ALineLongerThanTheSliderStepsGetsTheMostSteps)
{
    Square();
    for (int node = 0; node < model().ResGeometry.iNumNodes; ++node) {
        model().ResGeometry.Area[node].x *= 1000.0;
        model().ResGeometry.Area[node].y *= 1000.0;
    }
    const auto dialog = Open();
    EXPECT_EQ(dialog->trackBar->maximum(), 32767);
    EXPECT_DOUBLE_EQ(dialog->dDistance, 100000.0);
    dialog->trackBar->setValue(32767 / 2);
    // Position 16383 of 32767 gives 16383 / 32767 x 100000, about 49998.5, within 2 of the
    // midpoint.
    AddAt(*dialog, 32767 / 2);
    EXPECT_NEAR(Line0().ControlPoints[0].y, 50000.0, 2.0);
}

TEST_F(FrmInternalNoFlowTest, TheSliderMarkerShowsOnThePlanWhileTheDialogIsOpen)
{
    Square();
    // The panel is sized and the view fitted so that the plan point (50, 30) maps to a pixel
    // inside the grabbed image.
    Panel()->resize(400, 400);
    engine().objView.ZoomExtents();
    QApplication::processEvents();
    // The marker is expected in the renderer's foreground brush colour.
    const QColor marker = Panel()->Renderer()->DrawingTools.objForegroundBrush.color();
    int px = 0;
    int py = 0;
    {
        const auto dialog = Open();
        // Moving the slider to 30 on the 100-long line puts the marker at (50, 30), 30 up from the
        // start at (50, 0).
        dialog->trackBar->setValue(30);
        EXPECT_TRUE(rt().bMovingSlider);
        EXPECT_DOUBLE_EQ(rt().dCurrSliderX, 50.0);
        EXPECT_DOUBLE_EQ(rt().dCurrSliderY, 30.0);
        engine().objView.Trans2Screen(50.0, 30.0, px, py);
        // The marker stays through repaints of the frame.
        engine().objView.DoPaint();
        const QImage shown = Panel()->grab().toImage();
        const std::filesystem::path folder = VN_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(shown.save(QString::fromStdString((folder / "no_flow_marker.png").string())));
        EXPECT_EQ(shown.pixelColor(px, py).rgb(), marker.rgb());
        // The pixel 3 right and 3 up from the centre shows that the marker covers more than a
        // single pixel.
        EXPECT_EQ(shown.pixelColor(px + 3, py - 3).rgb(), marker.rgb());
    }
    // Destroying the dialog at the end of the block turns the marker off; the grab after shows the
    // same offset pixel in another colour.
    EXPECT_FALSE(rt().bMovingSlider);
    const QImage after = Panel()->grab().toImage();
    EXPECT_NE(after.pixelColor(px + 3, py - 3).rgb(), marker.rgb());
}

TEST_F(FrmInternalNoFlowTest, WithATemplatesRegionsChangedPointsEndTheDialogAsCancel)
{
    Square();
    // With a template using internal regions, the dialog checks on OK whether the number of
    // control points changed.
    rt().bUsingTemplate = true;
    rt().bUsingInternalRegions = true;
    {
        const auto dialog = Open();
        dialog->btnOk->click();
        // OK with no change is accepted; the next block adds one point, and OK is then rejected.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    {
        const auto dialog = Open();
        AddAt(*dialog, 50);
        dialog->btnOk->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    // Through the main window the snapshot comes back.
    Find<QMenu>("objContextMenu")->aboutToShow();
    ASSERT_TRUE(Action("mnuInternalNoFlow")->isEnabled());
    engine().InitialiseReservoir();
    Square();
    rt().bUsingTemplate = true;
    rt().bUsingInternalRegions = true;
    // This callback runs inside the modal loop that trigger() starts. The point it adds is gone
    // afterwards from both the line and rt().iNumControlPoints, so the main window put back its
    // copy after the rejection.
    QTimer::singleShot(0, [this] {
        const CloseModalOnExit closeOnExit;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* noFlow = dynamic_cast<CFrmInternalNoFlow*>(dialog);
        ASSERT_NE(noFlow, nullptr);
        AddAt(*noFlow, 50);
        noFlow->btnOk->click();
    });
    Action("mnuInternalNoFlow")->trigger();
    EXPECT_EQ(Line0().iNumControlPoints, 0);
    EXPECT_EQ(rt().iNumControlPoints[0], 0);
}

TEST_F(FrmInternalNoFlowTest, DeleteLineIsRefusedWhileAnyLineHasControlPoints)
{
    Square();
    const auto dialog = Open();
    AddAt(*dialog, 50);
    platform.messages.clear();
    dialog->show();
    // The added point blocks deleting the line; the message has no icon, and the dialog stays open
    // with both regions.
    dialog->btnDeleteLine->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Must delete control points before deleting regions.");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::None);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);

    // Without points the region delete dialog opens; its Cancel keeps this
    // dialog open, its OK deletes the line and closes this one with OK.
    dialog->btDeleteControl->click();
    QString opened;
    CloseTheDialogThatOpens(opened);
    dialog->btnDeleteLine->click();
    EXPECT_EQ(opened, "Delete areal region");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);

    QTimer::singleShot(0, [] {
        const CloseModalOnExit closeOnExit;
        auto* regionDelete = dynamic_cast<CFrmRegionDelete*>(QApplication::activeModalWidget());
        ASSERT_NE(regionDelete, nullptr);
        regionDelete->btnOK->click();
    });
    dialog->btnDeleteLine->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 1);
    EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 0);
}

TEST_F(FrmInternalNoFlowTest, TheMainWindowKeepsOkAndPutsTheModelBackOtherwise)
{
    Square();
    // An undo state saved before the dialog runs gives undo a model to go back to.
    engine().objUndo.SaveCurrentModel();
    Find<QMenu>("objContextMenu")->aboutToShow();
    ASSERT_TRUE(Action("mnuInternalNoFlow")->isEnabled());
    // The model copy from before lets the Cancel run be compared as a whole. Cancel comes first so
    // the OK run starts from the same model.
    const VNResData before = model();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Both runs add points at 30 and 70 and seal the middle row, taking screenshots of the
        // empty and the edited dialog.
        QTimer::singleShot(0, [ok, this] {
            const CloseModalOnExit closeOnExit;
            auto* dialog = dynamic_cast<CFrmInternalNoFlow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            SaveScreenshot(*dialog, "internal_no_flow_empty.png");
            AddAt(*dialog, 30);
            AddAt(*dialog, 70);
            Activate(*dialog, 1);
            SaveScreenshot(*dialog, "internal_no_flow.png");
            (ok ? dialog->btnOk : dialog->btnCancel)->click();
        });
        Action("mnuInternalNoFlow")->trigger();
        if (!ok) {
            EXPECT_EQ(model().ResGeometry.ArealConfig, before.ResGeometry.ArealConfig);
            EXPECT_EQ(model().ReservoirAreal, before.ReservoirAreal);
            EXPECT_EQ(rt().iNumControlPoints[0], 0);
        }
    }
    ASSERT_EQ(Line0().iNumControlPoints, 2);
    EXPECT_TRUE(Line0().Flags[1]);
    EXPECT_EQ(ControlPointVertices(0), 2);
    // OK saved an undo state: undo gives the line without points back.
    EXPECT_TRUE(Action("tBtnUndo")->isEnabled());
    Action("tBtnUndo")->trigger();
    EXPECT_EQ(Line0().iNumControlPoints, 0);
}

TEST_F(FrmInternalNoFlowTest, ALineNotDeletedLeavesTheDialogOnTheLineItShows)
{
    const struct {
        const char* what;
        bool pressOk;
        const char* message; // empty: none
    } cases[] = {
        {"another line chosen, then Cancel", false, ""},
        {"another line chosen, deleting it fails", true, "Could not delete line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SquareWithDiagonal();
        const auto dialog = Open();
        dialog->show();
        platform.messages.clear();
        EXPECT_TRUE(DeleteLine(*dialog, [&c](CFrmRegionDelete& regionDelete) {
            regionDelete.numLines->setValue(2);
            EXPECT_EQ(rt().iCurrentLine, 1);
            (c.pressOk ? regionDelete.btnOK : regionDelete.btnCancel)->click();
        }));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->LineDeleted());
        EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 2);
        EXPECT_EQ(rt().iCurrentLine, 0);
        EXPECT_EQ(dialog->numSpinLine->value(), 1);
        // An empty message text in the case table means no message is expected.
        if (*c.message == '\0') {
            EXPECT_TRUE(platform.messages.empty());
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
        }
        // The point lands on the line the dialog shows.
        AddAt(*dialog, 50);
        EXPECT_EQ(Line0().iNumControlPoints, 1);
        EXPECT_DOUBLE_EQ(Line0().ControlPoints[0].y, 50.0);
        EXPECT_EQ(model().ResGeometry.ArealConfig.Lines[1].iNumControlPoints, 0);
        EXPECT_EQ(Rows(*dialog).size(), 2u);
        // Cancel and InitialiseReservoir leave the next case a fresh model.
        dialog->btnCancel->click();
        engine().InitialiseReservoir();
    }
}

TEST_F(FrmInternalNoFlowTest, OneUndoBringsBackALineDeletedFromTheDialog)
{
    Square();
    engine().objUndo.SaveCurrentModel();
    Find<QMenu>("objContextMenu")->aboutToShow();
    ASSERT_TRUE(Action("mnuInternalNoFlow")->isEnabled());
    bool deleted = false;
    // The callback reads LineDeleted while it still holds the dialog; the test asserts on the flag
    // after trigger() returns.
    QTimer::singleShot(0, [&deleted] {
        const CloseModalOnExit closeOnExit;
        auto* noFlow = dynamic_cast<CFrmInternalNoFlow*>(QApplication::activeModalWidget());
        ASSERT_NE(noFlow, nullptr);
        EXPECT_TRUE(DeleteLine(
            *noFlow, [](CFrmRegionDelete& regionDelete) { regionDelete.btnOK->click(); }));
        deleted = noFlow->LineDeleted();
    });
    Action("mnuInternalNoFlow")->trigger();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 0);
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 1);

    // One undo brings back both the line and the second region.
    ASSERT_TRUE(Action("tBtnUndo")->isEnabled());
    Action("tBtnUndo")->trigger();
    EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 1);
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);
}

TEST_F(FrmInternalNoFlowTest, WithATemplatesRegionsOkSaysWhyChangedPointsAreNotKept)
{
    const struct {
        const char* what;
        bool addPoint;
        QDialog::DialogCode result;
    } cases[] = {
        {"a point added", true, QDialog::Rejected},
        {"only a segment sealed", false, QDialog::Accepted},
    };
    // Only a change in the number of control points is refused: sealing a segment alone keeps the
    // same count and is accepted without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Square();
        rt().bUsingTemplate = true;
        rt().bUsingInternalRegions = true;
        const auto dialog = Open();
        platform.messages.clear();
        if (c.addPoint)
            AddAt(*dialog, 50);
        Activate(*dialog, 0);
        dialog->btnOk->click();
        EXPECT_EQ(dialog->result(), c.result);
        // The refusal gives one Error message with only an OK button, saying why the changes were
        // dropped.
        if (c.addPoint) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text,
                      "The template's internal regions cannot take another number of control "
                      "points. The changes made in this dialog were not kept.");
            EXPECT_EQ(platform.messages[0].caption, "Error");
            EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OK);
            EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
        engine().InitialiseReservoir();
    }
}

TEST_F(FrmInternalNoFlowTest, TheSliderMarkerFollowsTheSliderWhateverMovesIt)
{
    const struct {
        const char* what;
        std::function<void(CFrmInternalNoFlow&)> step;
        double x, y;
    } cases[] = {
        {"last point deleted",
         [](CFrmInternalNoFlow& dialog) {
             AddAt(dialog, 20);
             AddAt(dialog, 60);
             dialog.btDeleteControl->click();
         },
         50.0, 20.0},
        {"every point deleted",
         [](CFrmInternalNoFlow& dialog) {
             AddAt(dialog, 60);
             dialog.btnDeleteALLControlPoints->click();
         },
         50.0, 0.0},
        {"another line",
         [](CFrmInternalNoFlow& dialog) {
             dialog.trackBar->setValue(60);
             dialog.numSpinLine->setValue(2);
         },
         0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SquareWithDiagonal();
        const auto dialog = Open();
        c.step(*dialog);
        EXPECT_TRUE(rt().bMovingSlider);
        // The marker position is computed in floating point, so it is compared within 1e-9.
        EXPECT_NEAR(rt().dCurrSliderX, c.x, 1e-9);
        EXPECT_NEAR(rt().dCurrSliderY, c.y, 1e-9);
        dialog->btnCancel->click();
        // Resets the model for the next case.
        engine().InitialiseReservoir();
    }
}
