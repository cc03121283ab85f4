// The 3D view of the largest model (99 regions, 31 sub-layers) with Mesa's
// software renderer into a 1280 x 800 frame buffer: the scene rebuild
// (polygon list and display lists) and one frame, per display type, from
// outside the model and from inside it.
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "TestPanel.h"
#include "VirtualDisplay.h"
#include "engine/C2DCalculation.h"
#include "session/ModuleState.h"
#include "view3d/C3DPainter.h"
#include "view3d/C3DScene.h"

#include <GL/gl.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
// These match the TestPanel and the framebuffer size, and set the aspect ratio passed to
// ComputeCamera.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr double kFOV = 45.0;

struct GLScene {
    GLScene()
    {
        engine = &demo::ConstructWithMaximalModel(record, panel);
        VNResData& model = *engine->VNData;
        model.ResGeometry.iNumSubLayers = vn::kMaxSubLayers;
        // Writes kMaxSubLayers + 1 planes, indices 0 through kMaxSubLayers, with the last
        // coefficient stepping by −20.
        for (int k = 0; k <= vn::kMaxSubLayers; ++k)
            model.IFPlanes[static_cast<std::size_t>(k)] = PLANE{0.0, 0.0, 1.0, -20.0 * k};

        QSurfaceFormat format;
        // A compatibility profile at 2.1 keeps the fixed-function calls and display lists, which
        // core profiles drop.
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        format.setDepthBufferSize(24);
        context.setFormat(format);
        surface.setFormat(format);
        // The comma operator creates the surface only after the context succeeds, then tests
        // makeCurrent. The run exits with status 1 on any failure.
        if (!context.create() || (surface.create(), !context.makeCurrent(&surface))) {
            std::fputs("no OpenGL context\n", stderr);
            std::exit(1);
        }
        QOpenGLFramebufferObjectFormat bufferFormat;
        // The combined depth and stencil attachment gives off-screen frames a depth buffer.
        // Binding the framebuffer sends all later drawing into it.
        bufferFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        buffer = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, bufferFormat);
        buffer->bind();
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }

    void Rebuild(int type)
    {
        engine->RTData->iCsGLViewType = type;
        // Sets the display type first, because the rebuild is given the whole engine. glFinish
        // makes the timing include finishing the GL work.
        vn::view3d::RebuildScene(scene, painter, *engine, kWidth, kHeight, kFOV);
        glFinish();
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    TestPanel panel{kWidth, kHeight};
    C2DCalculation* engine = nullptr;
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> buffer;
    C3DScene scene;
    vn::view3d::C3DPainter painter;
};

GLScene& TheScene()
{
    // Made on the heap and never deleted, so its GL objects are never destroyed at exit.
    static GLScene* scene = new GLScene;
    return *scene;
}

void BM_SceneRebuild(benchmark::State& state)
{
    GLScene& s = TheScene();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state)
        s.Rebuild(type);
    // The counters come from the last rebuild.
    state.counters["polygons"] = s.scene.PolygonCount();
    state.counters["outerlines"] = s.scene.OuterWireEdges.size();
    state.counters["innerlines"] = s.scene.InnerWireEdges.size();
}
BENCHMARK(BM_SceneRebuild)->Arg(3)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

// The polygon list alone, without OpenGL.
void BM_SceneData(benchmark::State& state)
{
    GLScene& s = TheScene();
    for (auto _ : state)
        s.scene.CsGLSetScene(*s.engine, 3);
}
BENCHMARK(BM_SceneData)->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state)
{
    GLScene& s = TheScene();
    const int type = static_cast<int>(state.range(0));
    // The second argument turns on hidden-line removal, which is tried only with type 2. The
    // rebuild and camera are done before the loop and are not timed.
    s.engine->RTData->bCsGLHiddenLineRemoval = state.range(1) != 0;
    s.Rebuild(type);
    const vn::view3d::Camera camera =
        vn::view3d::ComputeCamera(s.scene, *s.engine->RTData, kFOV, double(kWidth) / kHeight);
    for (auto _ : state)
        s.painter.CsGLDrawScene(s.scene, *s.engine->RTData, camera); // ends with glFinish
}
BENCHMARK(BM_Frame)->Args({3, 0})->Args({4, 0})->Args({2, 0})->Args({2, 1})->Unit(
    benchmark::kMillisecond);

// With the eye inside the model the faces it encloses are drawn too: the
// first such frame after a rebuild compiles them.
void ZoomInside(GLScene& s)
{
    // The zoom is reset first, so the camera is computed from the zoom-free position.
    s.engine->RTData->dViewZoom = 0.0;
    const double eyeZ =
        vn::view3d::ComputeCamera(s.scene, *s.engine->RTData, kFOV, double(kWidth) / kHeight)
            .eye[2];
    const double centreZ = (s.scene.dMinZ + s.scene.dMaxZ) / 2.0;
    // For example, with eyeZ = 1000 and centreZ = 300 the zoom is 100 × 0.7 = 70.
    s.engine->RTData->dViewZoom = 100.0 * (1.0 - centreZ / eyeZ);
}

void BM_RebuildAndFirstFrameInside(benchmark::State& state)
{
    GLScene& s = TheScene();
    const int type = static_cast<int>(state.range(0));
    s.engine->RTData->bCsGLHiddenLineRemoval = false;
    for (auto _ : state) {
        s.Rebuild(type);
        ZoomInside(s);
        const vn::view3d::Camera camera =
            vn::view3d::ComputeCamera(s.scene, *s.engine->RTData, kFOV, double(kWidth) / kHeight);
        s.painter.CsGLDrawScene(s.scene, *s.engine->RTData, camera);
    }
    // Resets the zoom so that later benchmarks start from outside the model.
    s.engine->RTData->dViewZoom = 0.0;
}
BENCHMARK(BM_RebuildAndFirstFrameInside)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FrameInside(benchmark::State& state)
{
    GLScene& s = TheScene();
    const int type = static_cast<int>(state.range(0));
    s.engine->RTData->bCsGLHiddenLineRemoval = false;
    s.Rebuild(type);
    ZoomInside(s);
    const vn::view3d::Camera camera =
        vn::view3d::ComputeCamera(s.scene, *s.engine->RTData, kFOV, double(kWidth) / kHeight);
    // The check runs before timing. If the eye does not reach inside, no iterations run.
    if (!vn::view3d::ViewReachesInside(s.scene, *s.engine->RTData, camera))
        state.SkipWithError("the eye is not inside");
    for (auto _ : state)
        s.painter.CsGLDrawScene(s.scene, *s.engine->RTData, camera);
    s.engine->RTData->dViewZoom = 0.0;
}
BENCHMARK(BM_FrameInside)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A display must be available before anything else runs. If none is, the error is printed and
    // main returns 1.
    const vnhost::VirtualDisplay display;
    if (!display.Available()) {
        std::fprintf(stderr, "%s\n", display.Error().c_str());
        return 1;
    }
    // Overwrite set to 1 forces the off-screen platform even if one is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt sees only the program name, while all flags go to benchmark::Initialize. The app exists
    // before any benchmark builds GLScene.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
