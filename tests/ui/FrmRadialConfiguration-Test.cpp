// The radial region dialog: the radius it shows, what OK does to the zone,
// the regions' numbers and their material columns, and the entries it
// refuses.
#include "FrmMainFixture.h"
#include "ui/CFrmRadialConfiguration.h"
#include "ui/PanelValues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Each test here starts from the fixture's two-region square, sets the model or runtime state
// directly, then builds the dialog against the fixture's engine and window.
class FrmRadialConfigurationTest : public FrmMainFixture {
  protected:
    // Two regions whose columns hold materials marked 10 and 20.
    void TwoRegions()
    {
        TwoRegionSquare();
        // The loop covers every sub-layer, so whichever layer a test reads, column 0 holds 10 and
        // column 1 holds 20.
        for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
            for (int column = 0; column < 2; ++column)
                Material(layer, column).dXPerm = 10.0 * (column + 1);
    }
};
} // namespace

TEST_F(FrmRadialConfigurationTest, ShowsTheCurrentSubLayersRadius)
{
    TwoRegions();
    // Only index 2 gets 35.5, so the text box showing "35.5" proves the dialog reads the current
    // sub-layer (2) and not another.
    model().ResGeometry.dRegionWidths[2] = 35.5;
    rt().iCurrentSubLayer = 2;
    CFrmRadialConfiguration dialog(engine(), window.get());
    EXPECT_EQ(dialog.windowTitle(), "Radial Region Around the Well Bore");
    EXPECT_EQ(dialog.txtRadialRegion->text(), "35.5");
    EXPECT_EQ(dialog.lbl_Units->text(), "ft");
    EXPECT_DOUBLE_EQ(dialog.dCopyRegionWidths[2], 35.5);

    // The folder is created first so that saving the screenshot does not fail on a fresh build
    // tree.
    const std::filesystem::path folder = VN_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(
        dialog.grab().save(QString::fromStdString((folder / "radial_region.png").string())));
}

TEST_F(FrmRadialConfigurationTest, OkMakesOrRemovesTheZoneForEverySubLayer)
{
    TwoRegions();
    rt().iCurrentRegion = 1;
    {
        CFrmRadialConfiguration dialog(engine(), window.get());
        Type(dialog.txtRadialRegion, "40");
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // OK with 40 writes the radius into every sub-layer's entry, not only the current one.
    for (double radius : model().ResGeometry.dRegionWidths)
        EXPECT_DOUBLE_EQ(radius, 40.0);
    // The zone becomes a second radial region and the current region resets to 0. The region ids
    // shift from 1 and 2 to 2 and 3.
    EXPECT_EQ(model().ResGeometry.iNumRadialRegions, 2);
    EXPECT_EQ(rt().iCurrentRegion, 0);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].id, 2);
    EXPECT_EQ(model().ReservoirAreal.Regions[1].id, 3);
    // The materials move one column to the right: 10 from column 0 now sits in column 1, and 20 in
    // column 2, checked at sub-layer 30.
    EXPECT_DOUBLE_EQ(Material(30, 1).dXPerm, 10.0);
    EXPECT_DOUBLE_EQ(Material(30, 2).dXPerm, 20.0);

    // 0 removes the zone; the materials move back.
    CFrmRadialConfiguration dialog(engine(), window.get());
    // A radius of 0 undoes the zone: one radial region, ids back from 1, and 10 and 20 back in
    // columns 0 and 1.
    Type(dialog.txtRadialRegion, "0");
    dialog.btnOK->click();
    EXPECT_EQ(model().ResGeometry.iNumRadialRegions, 1);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].id, 1);
    EXPECT_DOUBLE_EQ(Material(0, 0).dXPerm, 10.0);
    EXPECT_DOUBLE_EQ(Material(0, 1).dXPerm, 20.0);
    // Neither OK shows a message box.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmRadialConfigurationTest, RefusedEntriesChangeNothing)
{
    TwoRegions();
    // The whole model is copied so that any change by a refused entry shows up in the comparison.
    const VNResData before = model();
    {
        // Text that gives no radius: marked, and the dialog stays open.
        CFrmRadialConfiguration dialog(engine(), window.get());
        Type(dialog.txtRadialRegion, "abc");
        dialog.btnOK->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(vn::ui::IsInvalid(dialog.txtRadialRegion));
        EXPECT_TRUE(model() == before);
        // Cancel leaves the model alone too.
        Type(dialog.txtRadialRegion, "40");
        dialog.btnCancel->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(model() == before);
    }
    // A zone needs a material column of its own; with every column taken
    // there is none.
    model().MaterialProperties.Regional.Allocate(2);
    // After Allocate(2) the two regions use both columns, so adding a zone has nowhere to go.
    const VNResData full = model();
    CFrmRadialConfiguration dialog(engine(), window.get());
    Type(dialog.txtRadialRegion, "40");
    dialog.btnOK->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(model() == full);
    // Exactly one error box is shown, and its text gives the column count, 2.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "There is no material column left for a radial "
                                         "composite zone: the 2 columns are in use.");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(FrmRadialConfigurationTest, TheRadialRegionButtonOpensTheDialog)
{
    TwoRegions();
    QString opened;
    // The helper fills opened with the title of the dialog the action opens. The unchanged region
    // count afterwards shows that opening and leaving it did not add a zone.
    CloseTheDialogThatOpens(opened);
    Action("tBtnRadialRegion")->trigger();
    EXPECT_EQ(opened, "Radial Region Around the Well Bore");
    EXPECT_EQ(model().ResGeometry.iNumRadialRegions, 1);
}
