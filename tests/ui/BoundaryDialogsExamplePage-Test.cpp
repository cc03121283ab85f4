// On the example page, through the main window: two control points on the
// open fault, its middle segment sealed, one outline edge at constant
// pressure, then OK. The simulator input file written is the one of the
// same model built in code.
#include "FrmMainFixture.h"
#include "ScriptedPlatform.h"
#include "base/WholeFile.h"
#include "files/CFileManager.h"
#include "model/records/ArealLine.h"
#include "ui/CFrmBoundaryParamaterConfig.h"
#include "ui/CFrmInternalNoFlow.h"
#include "ui/TickSlider.h"

#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
// The fault that runs from the west edge (node 8) to the crossing (node 9),
// open along its whole length.
constexpr int kOpenFault = 2;
// The outline edge from node 1 to node 2, a no-flow edge on the page.
constexpr int kEdge = 0;

class BoundaryDialogsExamplePageTest : public FrmMainFixture {
  protected:
    void OpenPage(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(VN_SOURCE_DIR "/examples/page/voronel.set",
                                   folder / "voronel.set",
                                   std::filesystem::copy_options::overwrite_existing);
        CFrmMainStatics::m_strPagePath = folder.string() + "/";
    }
};
} // namespace

TEST_F(BoundaryDialogsExamplePageTest, SealedSegmentsAndEdgesReachTheSimulatorFile)
{
    OpenPage(page);
    window = std::make_unique<CFrmMain>(&hostRecord);
    window->show();
    QApplication::processEvents();
    const AREAL_CONFIG& config = model().ResGeometry.ArealConfig;
    ASSERT_EQ(config.iNoLines, 4);
    ASSERT_EQ(config.Lines[kOpenFault].iNumControlPoints, 0);
    ASSERT_FALSE(model().ResGeometry.Area[kEdge].flow);

    Find<QMenu>("objContextMenu")->aboutToShow();
    rt().iCurrentLine = kOpenFault;
    QTimer::singleShot(0, [] {
        const CloseModalOnExit closeOnExit;
        auto* dialog = dynamic_cast<CFrmInternalNoFlow*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->trackBar->maximum(), 2200);
        for (int position : {660, 1540}) {
            dialog->trackBar->setValue(position);
            dialog->btnAddControlPoint->click();
        }
        QTreeWidgetItem* middle = dialog->objNoFlowListView->topLevelItem(1);
        ASSERT_NE(middle, nullptr);
        emit dialog->objNoFlowListView->itemActivated(middle, 0);
        dialog->btnOk->click();
    });
    Action("mnuInternalNoFlow")->trigger();

    rt().iCurrentNode = kEdge;
    QTimer::singleShot(0, [] {
        const CloseModalOnExit closeOnExit;
        auto* dialog =
            dynamic_cast<CFrmBoundaryParamaterConfig*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->rbConstantPressure->setChecked(true);
        dialog->btnOK->click();
    });
    Action("mnuBoundaryDialog")->trigger();

    Find<QPushButton>("btnOK")->click();
    EXPECT_TRUE(platform.messages.empty());
    const std::optional<std::string> written = vn::ReadWholeFile((page / "data.set").string());
    ASSERT_TRUE(written);

    // The same model built in code from the page as it was.
    window.reset();
    engine().InitialiseReservoir();
    const std::filesystem::path built = page / "built";
    OpenPage(built);
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    VORONEL_GEOMETRY& g = model().ResGeometry;
    AREAL_LINE& fault = g.ArealConfig.Lines[kOpenFault];
    fault = MakeArealLine(g, fault.pt1, fault.pt2, {0.3, 0.7}, {false, true, false});
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l)
        rt().iNumControlPoints[l] = g.ArealConfig.Lines[l].iNumControlPoints;
    engine().objRegionEditing.CommitControlPointCounts();
    g.Area[kEdge].flow = true;
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->WriteInterfaceFile(0));
    const std::optional<std::string> expected = vn::ReadWholeFile((built / "data.set").string());
    ASSERT_TRUE(expected);
    EXPECT_EQ(*written, *expected);
    // The file changed where the model did.
    OpenPage(page / "unchanged");
    engine().InitialiseReservoir();
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    const std::optional<std::string> original =
        vn::ReadWholeFile((page / "unchanged" / "data.set").string());
    ASSERT_TRUE(original);
    EXPECT_NE(*written, *original);
}
