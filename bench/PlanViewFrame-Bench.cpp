// Times one full plan-view frame of the largest model (99 regions, 1000
// nodes, 356 internal lines of which 178 carry control points) into a
// 1280 x 800 buffer, next to a bare QPainter fill and outline of the same
// region polygons on the same buffer size, and the same frame with a
// georeferenced 4000 x 2500 map under the model.
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "TestPanel.h"
#include "engine/C2DCalculation.h"
#include "session/ModuleState.h"
#include "view2d/PlanViewRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The model, the renderer and the region polygons of the bare drawing.
struct Scene {
    Scene()
    {
        engine = &demo::ConstructWithMaximalModel(record, panel);
        engine->objView.rScreen = panel.Bounds();
        engine->objView.ZoomExtents();
        renderer = std::make_unique<CPlanViewRenderer>(*engine);
        CFrmMainStatics::RTData->bUsingDirectDraw =
            renderer->InitializeDrawingBuffer(kWidth, kHeight);

        engine->objView.PreparePaint();
        const VNResData& model = *CFrmMainStatics::VNData;
        REGION_VERTICES vertices;
        for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r) {
            if (!engine->objGeometry.MakeAReservoirRegion(vertices, r))
                std::abort();
            QPolygon polygon;
            for (int k = 0; k < vertices.iNumNodes; ++k)
                polygon.append(QPoint(vertices.Area[k].ptScreen.x, vertices.Area[k].ptScreen.y));
            polygons.push_back(polygon);
            colours.push_back(CPlanViewRenderer::PaletteColour(
                model.ReservoirAreal.Regions[r].iColourIndex[0], 200));
        }
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    TestPanel panel{kWidth, kHeight};
    C2DCalculation* engine = nullptr;
    std::unique_ptr<CPlanViewRenderer> renderer;
    std::vector<QPolygon> polygons;
    std::vector<QColor> colours;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// Each benchmark reports the wall time and the processor time of the whole
// process (the raster engine may fill large areas on helper threads), with
// the minimum over repetitions, which a busy machine disturbs least. `make
// bench` interleaves the repetitions of the three, so that each meets the
// same load.
void Configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Repetitions(10)
        ->ComputeStatistics("min", [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        });
}

// A georeferenced 4000 x 2500 map with some detail under the model,
// covering its extents and a margin; hidden until a benchmark shows it.
void AddMap(Scene& scene)
{
    constexpr int kMapWidth = 4000;
    constexpr int kMapHeight = 2500;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    if (rt.objMapBitmap)
        return;
    MapBitmap map;
    map.width = kMapWidth;
    map.height = kMapHeight;
    map.pixels.resize(static_cast<std::size_t>(kMapWidth) * kMapHeight);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            map.pixels[static_cast<std::size_t>(y) * kMapWidth + x] =
                0xFF000000u | static_cast<uint32_t>((x * 7) & 0xFF) << 16 |
                static_cast<uint32_t>((y * 5) & 0xFF) << 8 | static_cast<uint32_t>((x ^ y) & 0xFF);
    rt.lMapWidth = kMapWidth;
    rt.lMapHeight = kMapHeight;
    rt.objMapBitmap = std::make_shared<const MapBitmap>(std::move(map));
    CViewWindow& view = scene.engine->objView;
    const DRECT& zoom = view.rCurrentZoomRectangle;
    const double width = (zoom.right - zoom.left) * 1.2;
    const double height = (zoom.top - zoom.bottom) * 1.2;
    view.BMP_ScaleX = width / kMapWidth;
    view.BMP_ScaleY = height / kMapHeight;
    view.BMP_WOriginX = (zoom.left + zoom.right - width) / 2.0;
    view.BMP_WOriginY = (zoom.bottom + zoom.top + height) / 2.0;
    rt.bMapPorted = true;
    rt.bMapCoordsInit = true;
    rt.bUsingMap = true;
}

QImage FrameImage()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}
} // namespace

// The whole frame into a buffer: the view's preparation (window fit, node
// pixels), background, snap grid, axes and labels, region fills, outline,
// no-flow segments, constant-pressure edges, 1000 node labels, well.
static void BM_PlanViewFullFrame(benchmark::State& state)
{
    Scene& scene = TheScene();
    QImage buffer = FrameImage();
    for (auto _ : state) {
        scene.engine->objView.PreparePaint();
        QPainter painter(&buffer);
        scene.renderer->DrawStandardPicture(painter);
        painter.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_PlanViewFullFrame)->Apply(Configure);

// The same region polygons filled at the same alpha and outlined, on a
// cleared buffer, and nothing else.
static void BM_BareFillAndOutline(benchmark::State& state)
{
    Scene& scene = TheScene();
    QImage buffer = FrameImage();
    const QPen outline(Qt::black, 1);
    for (auto _ : state) {
        QPainter painter(&buffer);
        painter.fillRect(0, 0, kWidth, kHeight, Qt::white);
        painter.setPen(outline);
        for (std::size_t r = 0; r < scene.polygons.size(); ++r) {
            painter.setBrush(scene.colours[r]);
            painter.drawPolygon(scene.polygons[r], Qt::WindingFill);
        }
        painter.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_BareFillAndOutline)->Apply(Configure);

// A whole repaint as the panel does it: the frame into the off-screen buffer
// and the buffer copied onto the panel.
static void BM_PlanViewRepaint(benchmark::State& state)
{
    Scene& scene = TheScene();
    QImage screen = FrameImage();
    for (auto _ : state) {
        QPainter painter(&screen);
        scene.renderer->DoPaint(painter);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PlanViewRepaint)->Apply(Configure);

// Full frames with the map shown or hidden. With `pan`, the window moves by
// one pixel to and fro before every frame, so that the visible part of the
// map is scaled again each time; without, the part scaled once is reused.
static void MapFrames(benchmark::State& state, bool showMap, bool pan)
{
    Scene& scene = TheScene();
    AddMap(scene);
    CFrmMainStatics::RTData->bShowMap = showMap;
    CViewWindow& view = scene.engine->objView;
    const double step = view.DLength2WLengthX(1);
    QImage buffer = FrameImage();
    double direction = 1.0;
    for (auto _ : state) {
        if (pan) {
            view.rCurrentZoomRectangle.left += direction * step;
            view.rCurrentZoomRectangle.right += direction * step;
            direction = -direction;
        }
        view.PreparePaint();
        QPainter painter(&buffer);
        scene.renderer->DrawStandardPicture(painter);
        painter.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
    CFrmMainStatics::RTData->bShowMap = false;
}
BENCHMARK_CAPTURE(MapFrames, WithMap, true, false)->Apply(Configure);
BENCHMARK_CAPTURE(MapFrames, WithoutMapPanning, false, true)->Apply(Configure);
BENCHMARK_CAPTURE(MapFrames, WithMapPanning, true, true)->Apply(Configure);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
