// A whole drawing session in the running window, driven by pointer and key
// events only: the outline drawn node by node and closed, a stroke that
// splits it, a node selected and deleted, the deletion undone, OK. The page
// then holds what the same model, made in code, writes.
#include "DefaultHostData.h"
#include "FrmMainFixture.h"
#include "PanelInput.h"
#include "base/WholeFile.h"
#include "session/CopyStructures.h"

#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {
class DrawingSessionTest : public FrmMainFixture {
  protected:
    CDrawingPanel* Panel() const { return window->DrawingPanel(); }
    // A point of the panel by fractions of its size.
    QPoint At(double fx, double fy) const
    {
        return QPoint(static_cast<int>(Panel()->width() * fx),
                      static_cast<int>(Panel()->height() * fy));
    }
    void ClickTool(const char* name) const
    {
        QAction* action = Action(name);
        QWidget* button = Find<QToolBar>("toolStrip3")->widgetForAction(action);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Screenshot(const char* name) const
    {
        std::filesystem::create_directories(VN_SCREENSHOT_DIR);
        EXPECT_TRUE(Panel()->grab().save(QString(VN_SCREENSHOT_DIR "/") + name));
    }
    std::optional<std::string> PageFile(const std::filesystem::path& folder, const char* name) const
    {
        return vn::ReadWholeFile((folder / name).string());
    }

    // The session's corners and its splitting stroke.
    QPoint a() const { return At(0.25, 0.25); }
    QPoint b() const { return At(0.75, 0.25); }
    QPoint c() const { return At(0.75, 0.75); }
    QPoint d() const { return At(0.25, 0.75); }
    QPoint strokeFrom() const { return At(0.5, 0.1); }
    QPoint strokeTo() const { return At(0.5, 0.9); }

    PanelInput input{Panel()};
};

TEST_F(DrawingSessionTest, AnOutlineDrawnSplitEditedAndAcceptedIsWhatThePageHolds)
{
    // The outline, node by node; ending on the first node closes it.
    input.Press(a());
    input.Stroke(a(), b());
    input.Stroke(b(), c());
    input.Stroke(c(), d());
    input.Stroke(d(), a());
    ASSERT_TRUE(model().ResGeometry.bDrawn);
    ASSERT_EQ(model().NodesInUse(), 4);
    // A stroke across it splits it in two.
    input.Stroke(strokeFrom(), strokeTo());
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 2);
    ASSERT_EQ(model().NodesInUse(), 6);
    // A corner selected and deleted, and the deletion undone.
    ClickTool("tBtnSelect");
    input.Press(a());
    input.Release(a());
    input.Key(Qt::Key_Delete);
    ASSERT_EQ(model().NodesInUse(), 5);
    input.Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().NodesInUse(), 6);
    EXPECT_TRUE(platform.messages.empty());
    QTest::mouseClick(Find<QPushButton>("btnOK"), Qt::LeftButton);
    ASSERT_EQ(window->iFormClosing(), 1);
    const std::optional<std::string> drawnInput = PageFile(page, "data.set");
    const std::optional<std::string> drawnSettings = PageFile(page, "voronel.set");
    ASSERT_TRUE(drawnInput && drawnSettings);

    // The same model made in code on a fresh module, from the same pixels of
    // a window of the same size, saved the way OK saves.
    const QSize size = window->size();
    window.reset();
    ResetModule();
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    const std::filesystem::path reference = page / "reference";
    std::filesystem::create_directories(reference);
    CFrmMainStatics::m_strPagePath = reference.string() + "/";
    window = std::make_unique<CFrmMain>(&hostRecord);
    window->resize(size);
    window->show();
    QApplication::processEvents();
    C2DCalculation& made = engine();
    const QPoint corners[] = {a(), b(), c(), d()};
    for (int i = 0; i < 4; ++i)
        made.SetReservoirGeometry(i, corners[i].x(), corners[i].y());
    model().ResGeometry.iNumNodes = 4;
    model().ResGeometry.bDrawn = true;
    made.objView.DoPaint();
    ASSERT_TRUE(made.objRegionEditing.AddArealDefinition(IPOINT{strokeFrom().x(), strokeFrom().y()},
                                                         IPOINT{strokeTo().x(), strokeTo().y()}));
    ASSERT_TRUE(window->SaveChanges());

    const std::optional<std::string> madeInput = PageFile(reference, "data.set");
    const std::optional<std::string> madeSettings = PageFile(reference, "voronel.set");
    ASSERT_TRUE(madeInput && madeSettings);
    EXPECT_EQ(*drawnInput, *madeInput);
    EXPECT_EQ(*drawnSettings, *madeSettings);
}

TEST_F(DrawingSessionTest, ADrawingSessionInPictures)
{
    // Drawing, with the rubber band on its way to the next corner.
    input.Press(a());
    input.Stroke(a(), b());
    input.Stroke(b(), c());
    input.Press(c());
    input.MoveTo(At(0.5, 0.7));
    ASSERT_TRUE(Panel()->HasRubberBand());
    Screenshot("drawing_rubber_band.png");
    input.MoveTo(d());
    input.Release(d());
    input.Stroke(d(), a());
    ASSERT_TRUE(model().ResGeometry.bDrawn);
    Screenshot("drawing_closed_outline.png");

    input.Stroke(strokeFrom(), strokeTo());
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 2);
    Screenshot("drawing_after_split.png");

    // A corner dragged in move mode shows the movement arrow.
    ClickTool("tBtnMove");
    input.Press(c());
    input.MoveTo(At(0.8, 0.8));
    input.MoveTo(At(0.85, 0.85));
    ASSERT_TRUE(rt().bMovingNode);
    Screenshot("drawing_node_drag.png");
    input.Release(At(0.85, 0.85));
    EXPECT_FALSE(rt().bMovingNode);
}

} // namespace
