// The region delete dialog: the line it shows, the material the merged
// region takes, its failure message, and the "Remove Regions" command that
// opens it.
#include "FrmMainFixture.h"
#include "ScriptedPlatform.h"
#include "model/records/ArealLine.h"
#include "ui/CFrmRegionDelete.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>

#include <filesystem>

namespace {
// The regions, lines, nodes and materials are as they were (the nodes'
// pixels follow the window and do not count).
bool SameRegions(const VNResData& a, const VNResData& b)
{
    return a.ReservoirAreal == b.ReservoirAreal &&
           a.ResGeometry.ArealConfig == b.ResGeometry.ArealConfig &&
           a.ResGeometry.iNumNodes == b.ResGeometry.iNumNodes &&
           a.MaterialProperties == b.MaterialProperties;
}

class FrmRegionDeleteTest : public FrmMainFixture {
  protected:
    // The two-region square and a line across its left half: regions 0
    // (left, bottom), 1 (right) and 2 (left, top); line 0 joins nodes 1 and
    // 7, line 1 nodes 7 and 4, line 2 nodes 7 and 6.
    void ThreeRegions()
    {
        TwoRegionSquare();
        C2DCalculation& e = engine();
        e.objView.ZoomExtents();
        e.objView.DoPaint();
        ASSERT_TRUE(e.objRegionEditing.AddArealDefinition(-10.0, 50.0, 70.0, 50.0));
        for (int column = 0; column < 3; ++column)
            for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
                Material(layer, column).dXPerm = 10.0 * (column + 1);
    }
};
} // namespace

TEST_F(FrmRegionDeleteTest, ShowsTheCurrentLineAndTheRegionsBesideIt)
{
    ThreeRegions();
    rt().iCurrentLine = 2;
    CFrmRegionDelete dialog(engine(), window.get());
    EXPECT_EQ(dialog.windowTitle(), "Delete areal region");
    EXPECT_EQ(dialog.numLines->value(), 3);
    EXPECT_EQ(dialog.numLines->minimum(), 1);
    EXPECT_EQ(dialog.numLines->maximum(), 3);
    EXPECT_EQ(dialog.lblMessage->text(), "Joining Node 8  to  7 ");
    ASSERT_EQ(dialog.cmbRegion->count(), 2);
    EXPECT_EQ(dialog.cmbRegion->itemText(0), "1");
    EXPECT_EQ(dialog.cmbRegion->itemText(1), "3");
    EXPECT_EQ(dialog.cmbRegion->currentIndex(), 0);

    // The arrows step through the lines; the current line follows.
    dialog.numLines->setValue(1);
    EXPECT_EQ(rt().iCurrentLine, 0);
    EXPECT_EQ(dialog.lblMessage->text(), "Joining Node 2  to  8 ");
    EXPECT_EQ(dialog.cmbRegion->itemText(0), "1");
    EXPECT_EQ(dialog.cmbRegion->itemText(1), "2");

    const std::filesystem::path folder = VN_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(
        dialog.grab().save(QString::fromStdString((folder / "region_delete.png").string())));
}

TEST_F(FrmRegionDeleteTest, OkMergesTheRegionsWithTheChosenMaterial)
{
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        ThreeRegions();
        rt().iCurrentLine = 2; // between regions 0 and 2
        rt().iSelectedLine = 2;
        rt().bSomethingSelected = true;
        const double expected = chosen == 0 ? 10.0 : 30.0;
        CFrmRegionDelete dialog(engine(), window.get());
        dialog.cmbRegion->setCurrentIndex(chosen);
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(model().ReservoirAreal.iNumRegions, 2);
        // The merged region is region 1; region 1 moved down to column 0.
        EXPECT_DOUBLE_EQ(Material(0, 0).dXPerm, 20.0);
        EXPECT_DOUBLE_EQ(Material(30, 1).dXPerm, expected);
        EXPECT_EQ(rt().iSelectedLine, -1);
        EXPECT_FALSE(rt().bSomethingSelected);
        EXPECT_TRUE(platform.messages.empty());
        // Back to the start for the next choice.
        engine().InitialiseReservoir();
    }
}

TEST_F(FrmRegionDeleteTest, ALineThatCannotBeDeletedSaysSoAndTheDialogCloses)
{
    TwoRegionSquare();
    // A line that no region has as an edge: the model cannot merge across it.
    AREAL_CONFIG& config = model().ResGeometry.ArealConfig;
    config.Lines[config.iNoLines++] = MakeArealLine(model().ResGeometry, 0, 3, {}, {});
    rt().iCurrentLine = 1;
    const VNResData before = model();
    CFrmRegionDelete dialog(engine(), window.get());
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(SameRegions(model(), before));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Could not delete line");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(FrmRegionDeleteTest, RemoveRegionsRefusesLinesWithControlPointsAndOtherwiseOpensTheDialog)
{
    ThreeRegions();
    Find<QMenu>("objContextMenu")->aboutToShow();
    ASSERT_TRUE(Action("mnuRemoveRegions")->isEnabled());

    AREAL_LINE& line = model().ResGeometry.ArealConfig.Lines[0];
    line = MakeArealLine(model().ResGeometry, line.pt1, line.pt2, {0.5}, {});
    engine().objRegionEditing.MakeRegions();
    Action("mnuRemoveRegions")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Must delete control points before deleting regions.");
    EXPECT_EQ(platform.messages[0].caption, "");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::None);

    // Without control points the dialog opens; Cancel changes nothing.
    engine().objRegionEditing.DeleteCPPoints();
    line.iNumControlPoints = 0;
    const VNResData before = model();
    QString opened;
    CloseTheDialogThatOpens(opened);
    Action("mnuRemoveRegions")->trigger();
    EXPECT_EQ(opened, "Delete areal region");
    EXPECT_TRUE(SameRegions(model(), before));
}
