/*
 * Renders the 3D view into a QImage with no window. It makes an OpenGL 2.1 compatibility context
 * with a 24-bit depth buffer, makes it current on an off-screen surface and binds a frame buffer
 * object of the requested size. It then builds a fresh scene and painter, computes the camera and
 * draws. Any failure along the way returns a null picture.
 */
#include "view3d/Offscreen3D.h"

#include "engine/C2DCalculation.h"
#include "view3d/C3DPainter.h"
#include "view3d/C3DScene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

namespace vn::view3d {

QImage Render3DPicture(C2DCalculation& engine, int width, int height, double fov,
                       std::optional<bool> wholeReservoir)
{
    // A zero or negative size is rejected here, which also keeps the aspect division below from
    // dividing by zero.
    if (width <= 0 || height <= 0)
        return {};
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};

    QImage picture;
    {
        // The buffer lives in this inner block so that it is destroyed while the context is still
        // current, before doneCurrent.
        QOpenGLFramebufferObjectFormat bufferFormat;
        bufferFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        QOpenGLFramebufferObject buffer(width, height, bufferFormat);
        if (buffer.isValid() && buffer.bind()) {
            C3DScene scene;
            C3DPainter painter;
            RebuildScene(scene, painter, engine, width, height, fov);
            const double aspect = static_cast<double>(width) / height;
            const Camera camera = ComputeCamera(scene, *engine.RTData, fov, aspect);
            if (wholeReservoir.has_value())
                painter.DrawFrame(scene, *engine.RTData, camera, *wholeReservoir);
            else
                painter.CsGLDrawScene(scene, *engine.RTData, camera);
            // The picture is read while the buffer is still bound, before the painter's CsGLDelete
            // and the buffer's release.
            picture = buffer.toImage();
            painter.CsGLDelete();
            buffer.release();
        }
    }
    context.doneCurrent();
    return picture;
}

} // namespace vn::view3d
