// The plan view's frame: buffer, paint cycle, frame order and printing.
#include "view2d/PlanViewRenderer.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "view2d/core/Palette.h"

#include <QPainter>

#include <algorithm>
#include <new>

namespace {
// Frames are drawn at 96 dots per inch, so that the label fonts have the
// same pixel size in the buffer, on the panel and in a printout.
constexpr int kDotsPerMeter = 3780;

// A failed allocation returns a null image, which every caller tests with isNull. Only a real
// image gets its resolution set.
QImage MakeFrameImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
    }
    return image;
}
} // namespace

// The font family comes from the resource text DRAW_FONT. DrawingTools is declared before
// m_engine, so it is built first, and it reads only the constructor's parameter.
CPlanViewRenderer::CPlanViewRenderer(C2DCalculation& engine)
    : DrawingTools(engine.RTData->resManager.Text("DRAW_FONT")), m_engine(engine)
{
}

bool CPlanViewRenderer::InitializeDrawingBuffer(int width, int height)
{
    // The old buffer is dropped first, so its memory is free before the new one is allocated. Any
    // failure then leaves no buffer, and UsingBuffer reports false.
    objBitmap = QImage();
    if (width <= 0 || height <= 0)
        return false;
    // Allocation failure can show either as bad_alloc or as a null image. Both lead to the same
    // error message and a false result.
    try {
        objBitmap = MakeFrameImage(width, height);
    } catch (const std::bad_alloc&) {
        objBitmap = QImage();
    }
    if (objBitmap.isNull()) {
        vn::Platform().ShowMessage(m_engine.RTData->resManager.Text("ST_ERROR_TEMP6"),
                                   m_engine.RTData->resManager.Text("ST_GENERAL_STRING4"),
                                   vn::MessageButtons::OK, vn::MessageIcon::Error);
        return false;
    }
    objBitmap.fill(DrawingTools.BackGround);
    return true;
}

bool CPlanViewRenderer::UsingBuffer() const
{
    // Both the model's direct-draw flag and a real buffer are needed. Without either, DoPaint
    // draws straight onto the panel's painter.
    return m_engine.RTData->bUsingDirectDraw && !objBitmap.isNull();
}

bool CPlanViewRenderer::DoPaint(QPainter& panel)
{
    // A template preview owns the panel meanwhile.
    if (m_engine.RTData->bTemplatePreview)
        return false;
    if (!UsingBuffer()) {
        DrawStandardPicture(panel);
        return true;
    }
    {
        // The buffer's painter lives in its own scope, so it has ended before FlipBuffers copies
        // the buffer.
        QPainter painter(&objBitmap);
        DrawStandardPicture(painter);
    }
    // In the elevation view DrawStandardPicture draws nothing, so the buffer is not copied over
    // the panel.
    if (!m_engine.RTData->bElevation)
        FlipBuffers(panel);
    return true;
}

void CPlanViewRenderer::FlipBuffers(QPainter& panel) const
{
    if (objBitmap.isNull())
        return;
    panel.save();
    // Source mode copies the buffer's pixels, alpha included, instead of blending them over the
    // panel. save and restore stop the mode from reaching the overlays painted after.
    panel.setCompositionMode(QPainter::CompositionMode_Source);
    panel.drawImage(QPoint(0, 0), objBitmap);
    panel.restore();
}

void CPlanViewRenderer::DrawStandardPicture(QPainter& painter)
{
    const CReservoirData& rt = *m_engine.RTData;
    if (rt.bElevation)
        return;
    // The alpha is taken from the model on every frame, so a change shows at the next paint.
    DrawingTools.SetAlphaBlending(rt.iAlphaBlending);
    // Runs before anything is drawn, so the cached labels and axis texts match this painter's
    // device.
    ForgetTextsForOtherResolutions(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    ClearScreen(painter);
    if (rt.bShowMap && rt.objMapBitmap) {
        DrawMapBitmap(painter);
        // While the map awaits its georeference the frame shows only the map.
        if (!rt.bMapCoordsInit)
            return;
    } else if (!rt.objMapBitmap) {
        // With no map image, the scaled and converted copies made from an earlier map are
        // released.
        ForgetMap();
    }
    DrawSnapGrid(painter);
    DrawAxes(painter);
    DrawReservoirShape(painter);
    DrawRadialComposite(painter);
    DrawWell(painter);
}

void CPlanViewRenderer::ClearScreen(QPainter& painter)
{
    // The fill covers the view's panel size, not the device's size.
    const QRect panel(0, 0, m_engine.objView.ScreenWidth(), m_engine.objView.ScreenHeight());
    if (m_engine.objView.bPrinting)
        painter.fillRect(panel, Qt::white);
    else
        painter.fillRect(panel, DrawingTools.objBackgroundBrush);
}

QImage CPlanViewRenderer::RenderPrintFrame()
{
    QImage frame;
    // The flag stays set for the whole render, so ClearScreen fills white. It is cleared again
    // after a normal return or a bad_alloc.
    m_engine.objView.bPrinting = true;
    try {
        // Printing is a command of its own, not a paint: the view is brought
        // up to date for it like for any other change.
        if (m_engine.objView.PreparePaint()) {
            frame = MakeFrameImage(m_engine.objView.ScreenWidth(), m_engine.objView.ScreenHeight());
            if (!frame.isNull()) {
                frame.fill(Qt::white);
                QPainter painter(&frame);
                DrawStandardPicture(painter);
            }
        }
    } catch (const std::bad_alloc&) {
        frame = QImage();
    }
    m_engine.objView.bPrinting = false;
    return frame;
}

bool CPlanViewRenderer::PrintFrame(QPainter& painter, const QRect& target)
{
    const QImage frame = RenderPrintFrame();
    if (frame.isNull())
        return false;
    // drawImage scales the frame into the fitted rectangle.
    painter.drawImage(FittedRect(frame.size(), target), frame);
    return true;
}

QRect CPlanViewRenderer::FittedRect(const QSize& frame, const QRect& target)
{
    if (frame.isEmpty() || target.isEmpty())
        return QRect();
    // Example: an 800×600 frame into the target (10,20) 400×400 scales to 400×300. It is centred
    // at (10, 20+(400−300)/2) = (10,70).
    const QSize fitted = frame.scaled(target.size(), Qt::KeepAspectRatio);
    return QRect(target.left() + (target.width() - fitted.width()) / 2,
                 target.top() + (target.height() - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

QColor CPlanViewRenderer::PaletteColour(int index, int alpha)
{
    // The palette value packs red, green and blue as 0xRRGGBB in its low 24 bits.
    const uint32_t rgb = vn::PaletteRGB(index);
    return QColor(static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                  static_cast<int>(rgb & 0xFFu), std::clamp(alpha, 0, 255));
}

int CPlanViewRenderer::LinesInUse() const
{
    const AREAL_CONFIG& config = m_engine.VNData->ResGeometry.ArealConfig;
    // The clamp keeps a stored line count that is negative, or larger than Lines, from indexing
    // past the vector.
    return std::clamp(config.iNoLines, 0, static_cast<int>(config.Lines.size()));
}

bool CPlanViewRenderer::NearPanel(QPoint pixel) const
{
    // The margin is 2^20 = 1,048,576 pixels. A pixel within it, plus a decoration's few pixels,
    // stays far from the int range's ends.
    constexpr int kMargin = 1 << 20;
    return pixel.x() > -kMargin && pixel.y() > -kMargin &&
           pixel.x() < m_engine.objView.ScreenWidth() + kMargin &&
           pixel.y() < m_engine.objView.ScreenHeight() + kMargin;
}

QPoint CPlanViewRenderer::WorldPixel(double x, double y) const
{
    int px = 0;
    int py = 0;
    // Trans2Screen returns the pixel through its two output arguments.
    m_engine.objView.Trans2Screen(x, y, px, py);
    return QPoint(px, py);
}
