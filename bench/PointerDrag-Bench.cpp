// Times one pointer move in the main window's drawing panel on the largest
// model (99 regions, 1000 nodes, 356 internal lines), panel 1280 x 800,
// including the repaint it asks for: during a node drag (the model changes:
// a new frame) and while an internal line is drawn (only the rubber band
// moves: the overlay over the frame already drawn).
#include "DemoModels.h"
#include "WindowSession.h"
#include "ui/DrawingPanel.h"

#include <QAction>
#include <QMouseEvent>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The shared window, its drawing panel 1280 x 800 and shown over the largest
// model, the whole extent in view.
struct Session {
    Session() : window(*Shared().window), engine(Shared().engine)
    {
        window.resize(1700, 1150);
        window.show();
        panel = window.DrawingPanel();
        panel->setFixedSize(kWidth, kHeight);
        QApplication::processEvents();
        demo::BuildMaximalModel(*engine);
        engine->objView.ZoomExtents();
        engine->objView.DoPaint();
        panel->repaint();
        if (panel->size() != QSize(kWidth, kHeight))
            std::abort();
    }
    // The model is built once the window is shown, as a user would.
    static WindowSession& Shared()
    {
        return WindowSession::Get([](C2DCalculation&) {});
    }
    static Session& Get()
    {
        static Session session;
        return session;
    }

    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button) const
    {
        QMouseEvent event(type, QPointF(p), QPointF(panel->mapToGlobal(p)), button,
                          type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton) : button,
                          Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }
    void Mode(const char* button) const
    {
        window.findChild<QAction*>(QString::fromLatin1(button))->trigger();
    }

    CFrmMain& window;
    C2DCalculation* engine;
    CDrawingPanel* panel = nullptr;
};

// Each pointer position lies a few pixels from the last, back and forth, so
// that every move changes the picture.
QPoint Wiggle(QPoint centre, int step)
{
    return centre + QPoint(8 + (step % 2) * 8, 8 + (step % 2) * 8);
}

void BM_NodeDragMove(benchmark::State& state)
{
    Session& s = Session::Get();
    s.Mode("tBtnMove");
    const IPOINT pixel = s.engine->VNData->ResGeometry.Area[500].ptScreen;
    const QPoint node(pixel.x, pixel.y);
    s.Send(QEvent::MouseButtonPress, node, Qt::LeftButton);
    if (!s.engine->RTData->bMovingNode)
        std::abort();
    int step = 0;
    for (auto _ : state) {
        s.Send(QEvent::MouseMove, Wiggle(node, step++), Qt::NoButton);
        s.panel->repaint();
    }
    s.Send(QEvent::MouseButtonRelease, node, Qt::LeftButton);
}

void BM_RubberBandMove(benchmark::State& state)
{
    Session& s = Session::Get();
    s.Mode("tBtnSelect");
    s.Mode("tBtnDraw");
    const QPoint start(kWidth / 2, kHeight / 2);
    s.Send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    if (!s.engine->RTData->bDrawingLine)
        std::abort();
    s.panel->repaint();
    int step = 0;
    for (auto _ : state) {
        s.Send(QEvent::MouseMove, Wiggle(start, step++) + QPoint(40, 0), Qt::NoButton);
        s.panel->repaint();
    }
    // The press started a line that is not drawn: a release on the press
    // point adds nothing.
    s.Send(QEvent::MouseButtonRelease, start, Qt::LeftButton);
}

void Configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
}

BENCHMARK(BM_NodeDragMove)->Apply(Configure);
BENCHMARK(BM_RubberBandMove)->Apply(Configure);
} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
