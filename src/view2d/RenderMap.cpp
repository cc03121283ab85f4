// The map backdrop: the visible part of the map image, scaled to its place in
// the panel once per change of the view and kept with the frame.
#include "view2d/PlanViewRenderer.h"

#include "engine/C2DCalculation.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <new>

namespace {
// The decoded pixels as an image, without copying them.
QImage WrapMapBitmap(const MapBitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                  bitmap.width * 4, QImage::Format_ARGB32);
}

bool SameRect(const IRECT& a, const IRECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

void CPlanViewRenderer::DrawMapBitmap(QPainter& painter)
{
    const CViewWindow& view = m_engine.objView;
    const std::shared_ptr<const MapBitmap>& bitmap = m_engine.RTData->objMapBitmap;
    if (!bitmap || view.MapNotInDrawingWindow)
        return;
    if (m_map.bitmap != bitmap || !SameRect(m_map.portion, view.rBMP_Portion) ||
        !SameRect(m_map.position, view.rScreenBMP_Position) ||
        m_map.panel != QSize(view.ScreenWidth(), view.ScreenHeight()))
        ScaleMapPortion(bitmap);
    if (!m_map.scaled.isNull())
        painter.drawImage(m_map.origin, m_map.scaled);
}

void CPlanViewRenderer::ScaleMapPortion(const std::shared_ptr<const MapBitmap>& bitmap)
{
    const CViewWindow& view = m_engine.objView;
    m_map = ScaledMap{};
    m_map.bitmap = bitmap;
    m_map.portion = view.rBMP_Portion;
    m_map.position = view.rScreenBMP_Position;
    m_map.panel = QSize(view.ScreenWidth(), view.ScreenHeight());

    const IRECT& p = view.rScreenBMP_Position;
    const QRect target(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
    const QRect shown = target.intersected(QRect(QPoint(0, 0), m_map.panel));
    const IRECT& s = view.rBMP_Portion;
    const QRect source(QPoint(s.left, s.top), QPoint(s.right - 1, s.bottom - 1));
    const auto pixels = static_cast<std::size_t>(std::max(bitmap->width, 0)) *
                        static_cast<std::size_t>(std::max(bitmap->height, 0));
    if (shown.isEmpty() || source.isEmpty() || bitmap->pixels.size() < pixels)
        return;
    // Only the pixels that land on the panel are made, however large the
    // part's rectangle is when the view is zoomed in.
    try {
        m_map.scaled = QImage(shown.size(), QImage::Format_ARGB32_Premultiplied);
    } catch (const std::bad_alloc&) {
        m_map.scaled = QImage();
    }
    if (m_map.scaled.isNull())
        return;
    m_map.scaled.fill(Qt::transparent);
    m_map.origin = shown.topLeft();
    // The image in the painter's own pixel format, made once per image: a
    // scaled drawing from it needs no conversion of every pixel fetched.
    if (m_mapSourceOf != bitmap) {
        m_mapSource = WrapMapBitmap(*bitmap).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_mapSourceOf = bitmap;
    }
    QPainter scaler(&m_map.scaled);
    // Enlarged pixels are interpolated; a reduction takes the nearest pixel,
    // which is as sharp and keeps a change of the view quick on large maps.
    const bool enlarging = target.width() >= source.width() && target.height() >= source.height();
    scaler.setRenderHint(QPainter::SmoothPixmapTransform, enlarging);
    scaler.translate(-shown.topLeft());
    scaler.drawImage(QRectF(target), m_mapSource, QRectF(source));
}

void CPlanViewRenderer::ForgetMap()
{
    m_map = ScaledMap{};
    m_mapSource = QImage();
    m_mapSourceOf.reset();
}
