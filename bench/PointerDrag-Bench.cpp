// Times one pointer move in the main window's drawing panel on the largest
// model (99 regions, 1000 nodes, 356 internal lines), panel 1280 x 800,
// including the repaint it asks for: during a node drag (the model changes:
// a new frame) and while an internal line is drawn (only the rubber band
// moves: the overlay over the frame already drawn).
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

struct Session {
    Session()
    {
        static int argc = 1;
        static char name[] = "pointer_drag_bench";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        window = std::make_unique<CFrmMain>(&record);
        window->resize(1700, 1150);
        window->show();
        panel = window->DrawingPanel();
        panel->setFixedSize(kWidth, kHeight);
        QApplication::processEvents();
        engine = CFrmMainStatics::objC2DCalculation.get();
        demo::BuildMaximalModel(*engine);
        engine->objView.ZoomExtents();
        engine->objView.DoPaint();
        panel->repaint();
        if (panel->size() != QSize(kWidth, kHeight))
            std::abort();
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
        window->findChild<QAction*>(QString::fromLatin1(button))->trigger();
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    std::unique_ptr<QApplication> application;
    std::unique_ptr<CFrmMain> window;
    CDrawingPanel* panel = nullptr;
    C2DCalculation* engine = nullptr;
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

BENCHMARK_MAIN();
