/*
 * Shows the engine's model in 3D as a Qt OpenGL widget. The scene is rebuilt from the engine when
 * flagged. Each paint applies any held navigation step, computes the camera from RTData and draws.
 * While the widget is shown, a timer requests a repaint about every 16 ms, so press-and-hold
 * navigation keeps moving. Mouse, wheel and F5–F9 input change the view state in RTData through
 * the view3d helpers. The save step writes the framebuffer to temp.jpeg in the page folder.
 */
#include "view3d/C3DCalculation.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

namespace {
// The continuous repaint: about 60 frames a second.
constexpr int kFrameMilliseconds = 16;
} // namespace

C3DCalculation::C3DCalculation(C2DCalculation& engine, std::string pagePath, QWidget* parent)
    : QOpenGLWidget(parent), strSavePath(std::move(pagePath)), m_engine(engine)
{
    setObjectName("C3DCalculation");
    setFocusPolicy(Qt::StrongFocus);
    // Requests an OpenGL 2.1 compatibility context with a 24-bit depth buffer. The format is set
    // in the constructor because it must be set before the widget is first shown.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    setFormat(format);
    repaintClock.setInterval(kFrameMilliseconds);
    // qOverload picks the parameterless update overload for the connection.
    connect(&repaintClock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

C3DCalculation::~C3DCalculation()
{
    CsGLDelete();
}

void C3DCalculation::InitGLContext()
{
    // Rebuilds at once when a valid context exists, otherwise the flag makes the next paint
    // rebuild.
    bRebuild = true;
    if (context() != nullptr && context()->isValid()) {
        makeCurrent();
        Rebuild();
        doneCurrent();
    }
    update();
}

void C3DCalculation::Rebuild()
{
    // Sizes are in physical pixels. Example: 400x300 at ratio 2 gives 800x600, aspect 1.333. A
    // zero height gives aspect 0.
    const int w = static_cast<int>(width() * devicePixelRatioF());
    const int h = static_cast<int>(height() * devicePixelRatioF());
    daspect = h > 0 ? static_cast<double>(w) / h : 0.0;
    vn::view3d::RebuildScene(scene, painter, m_engine, w, h, dFOV);
    bRebuild = false;
}

void C3DCalculation::initializeGL()
{
    // Only flags the rebuild; it then happens in the first paint.
    bRebuild = true;
}

void C3DCalculation::resizeGL(int w, int h)
{
    // Only the aspect follows the resize; the scene is not rebuilt.
    daspect = h > 0 ? static_cast<double>(w) / h : 0.0;
}

void C3DCalculation::paintGL()
{
    glDraw();
}

void C3DCalculation::glDraw()
{
    if (bRebuild)
        Rebuild();
    // The toolbar button is held with the left button, wherever the pointer is.
    const bool leftHeld = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    // Frame gives a nonzero step for each frame the hold lasts, and 0 otherwise.
    if (const int step = pressAndHold.Frame(leftHeld))
        vn::view3d::ApplyNavigationStep(step, *m_engine.RTData, dFOV);
    const vn::view3d::Camera camera =
        vn::view3d::ComputeCamera(scene, *m_engine.RTData, dFOV, daspect);
    painter.CsGLDrawScene(scene, *m_engine.RTData, camera);
}

void C3DCalculation::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    repaintClock.start();
}

void C3DCalculation::hideEvent(QHideEvent* event)
{
    repaintClock.stop();
    // Releasing on hide stops a hold from resuming when the widget is shown again.
    pressAndHold.Release();
    QOpenGLWidget::hideEvent(event);
}

bool C3DCalculation::Handle3DEvents(int step)
{
    if (step == vn::view3d::kSavePictureStep) {
        if (CsGLDumpToFile())
            return true;
        // A page folder that cannot be written (read-only, full) is said so.
        const CResourceManager& texts = m_engine.RTData->resManager;
        vn::Platform().ShowMessage(
            vn::FormatText(texts.Text("ST_PICTURE_NOT_SAVED"), {strSavePath + "temp.jpeg"}),
            texts.Text("ST_GENERAL_STRING4"), vn::MessageButtons::OK, vn::MessageIcon::Error);
        return false;
    }
    // Steps the helper does not apply return false without a repaint.
    if (!vn::view3d::ApplyNavigationStep(step, *m_engine.RTData, dFOV))
        return false;
    update();
    return true;
}

bool C3DCalculation::HandleFunctionKey(int functionKeyNumber)
{
    const int step = vn::view3d::StepOfFunctionKey(functionKeyNumber);
    // Works only in elevation view; step 0 means the key has no step.
    return step != 0 && m_engine.RTData->bElevation && Handle3DEvents(step);
}

void C3DCalculation::Toggle3DFlags(int step, bool pressed)
{
    if (pressed)
        pressAndHold.Press(step);
    else
        pressAndHold.Release();
}

QImage C3DCalculation::Dump3DScreen()
{
    return grabFramebuffer();
}

bool C3DCalculation::CsGLDumpToFile()
{
    const QImage picture = Dump3DScreen();
    // An empty grab returns false without writing a file.
    return !picture.isNull() &&
           picture.save(QString::fromStdString(strSavePath + "temp.jpeg"), "JPEG");
}

void C3DCalculation::CsGLDelete()
{
    if (context() != nullptr && context()->isValid()) {
        makeCurrent();
        painter.CsGLDelete();
        doneCurrent();
    }
    // Scene polygons are dropped even without a context, and a rebuild is flagged.
    scene.CsGLRemovePolygons();
    bRebuild = true;
}

void C3DCalculation::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // key - F1 + 1 turns F5..F9 into 5..9. Keys that are not handled go to the base class.
    if (key >= Qt::Key_F5 && key <= Qt::Key_F9 && HandleFunctionKey(key - Qt::Key_F1 + 1))
        return;
    QOpenGLWidget::keyPressEvent(event);
}

void C3DCalculation::mousePressEvent(QMouseEvent* event)
{
    // Recording the position here makes the first move's delta start from the press.
    previousMouse = event->position().toPoint();
    bLeftDown = event->buttons() & Qt::LeftButton;
    bMiddleDown = event->buttons() & Qt::MiddleButton;
    bRightDown = event->buttons() & Qt::RightButton;
    setFocus();
}

void C3DCalculation::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint current = event->position().toPoint();
    const QPoint delta = current - previousMouse;
    previousMouse = current;
    if (vn::view3d::ApplyMouseMove({bLeftDown, bMiddleDown, bRightDown}, delta.x(), delta.y(),
                                   *m_engine.RTData))
        update();
}

void C3DCalculation::mouseReleaseEvent(QMouseEvent* event)
{
    // The flags are re-read from the buttons still held, so releasing one button keeps the others.
    bLeftDown = event->buttons() & Qt::LeftButton;
    bMiddleDown = event->buttons() & Qt::MiddleButton;
    bRightDown = event->buttons() & Qt::RightButton;
}

void C3DCalculation::wheelEvent(QWheelEvent* event)
{
    // Only the direction of the vertical wheel counts; a zero delta counts as backward.
    vn::view3d::ApplyWheel(event->angleDelta().y() > 0, *m_engine.RTData);
    update();
}
