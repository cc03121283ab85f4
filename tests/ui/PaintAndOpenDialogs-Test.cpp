// Painting only reads the model and the view; an operation showing a message
// is not re-entered by the events its message box's loop delivers.
#include "DemoModels.h"
#include "ModelFixture.h"
#include "TestApplication.h"
#include "session/ModuleState.h"
#include "ui/DrawingPanel.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QResizeEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {
class PaintAndOpenDialogsTest : public ModelFixture {
  protected:
    PaintAndOpenDialogsTest()
    {
        panel.resize(640, 400);
        engine.SetDrawingPanel(&panel);
        demo::BuildDemoModel(engine);
        engine.objView.ZoomExtents();
        // The first frame: the panel takes its size and shows the model.
        panel.grab();
    }
    ~PaintAndOpenDialogsTest() override { engine.SetDrawingPanel(nullptr); }

    std::vector<IPOINT> NodePixels() const
    {
        std::vector<IPOINT> pixels;
        for (int i = 0; i < engine.VNData->NodesInUse(); ++i)
            pixels.push_back(engine.VNData->ResGeometry.Area[i].ptScreen);
        return pixels;
    }

    // Runs the event loop for a while, as a message box's own loop does.
    static void RunEventLoop(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QApplication& app = TestApplication();
    CDrawingPanel panel;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
};
} // namespace

TEST_F(PaintAndOpenDialogsTest, APaintChangesNeitherTheViewNorTheNodePixels)
{
    // A zoom rectangle set but not yet applied, and pixels that no longer
    // match the window: a paint must show the view as it stands.
    engine.objView.rCurrentZoomRectangle = DRECT{-10.0, -10.0, 10.0, 10.0};
    engine.objView.bSetZoomWindow = true;
    engine.VNData->ResGeometry.Area[0].ptScreen = IPOINT{-5, -5};
    const double scale = engine.objView.CurrentScaleX;
    const std::vector<IPOINT> pixels = NodePixels();

    panel.grab();

    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, scale);
    EXPECT_TRUE(NodePixels() == pixels);

    // The change itself brings the view up to date.
    engine.objView.DoPaint();
    EXPECT_NE(engine.objView.CurrentScaleX, scale);
    EXPECT_NE(engine.VNData->ResGeometry.Area[0].ptScreen, (IPOINT{-5, -5}));
}

TEST_F(PaintAndOpenDialogsTest, EventsDuringAMessageLeaveTheOperationsViewAlone)
{
    panel.setContextMenuPolicy(Qt::CustomContextMenu);
    int menus = 0;
    QObject::connect(&panel, &QWidget::customContextMenuRequested, [&menus] { ++menus; });

    const int widthBefore = engine.objView.ScreenWidth();
    const std::vector<IPOINT> pixelsBefore = NodePixels();
    bool ranInside = false;
    platform.whileMessageOpen = [&] {
        ranInside = true;
        EXPECT_TRUE(vn::ModalDialogOpen());
        // The user resizes the window and right-clicks the panel while the
        // message is open; the window system asks for a paint.
        const QSize old = panel.size();
        panel.resize(320, 200);
        QResizeEvent resized(panel.size(), old);
        QCoreApplication::sendEvent(&panel, &resized);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                panel.mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(&panel, &click);
        panel.grab();
        RunEventLoop(120);
        // The operation showing the message still sees its view.
        EXPECT_EQ(engine.objView.ScreenWidth(), widthBefore);
        EXPECT_TRUE(NodePixels() == pixelsBefore);
        EXPECT_EQ(menus, 0);
    };

    // Growing the region table is refused with a message.
    EXPECT_FALSE(engine.bReAllocRegions(200));
    ASSERT_TRUE(ranInside);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(vn::ModalDialogOpen());

    // Back in the window's own loop, the held-back resize reaches the view
    // and input is taken again.
    QElapsedTimer waited;
    waited.start();
    while (engine.objView.ScreenWidth() != 320 && waited.elapsed() < 2000)
        RunEventLoop(20);
    EXPECT_EQ(engine.objView.ScreenWidth(), 320);
    EXPECT_EQ(engine.objView.ScreenHeight(), 200);
    EXPECT_FALSE(NodePixels() == pixelsBefore);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            panel.mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(&panel, &click);
    EXPECT_EQ(menus, 1);
}
