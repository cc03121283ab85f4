/*
 * Paints the three 16×16 status icons of the model-check tree at run time. DrawCheckIcon picks one
 * painting routine for each CheckImage value and draws it onto a transparent, antialiased pixmap.
 * CheckIcon hands out copies from a table built on its first call, indexed by the enum's numeric
 * value.
 */
#include "ui/CheckIcons.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

namespace vn::ui {
namespace {
constexpr int kSize = 16;

void Tick(QPainter& p)
{
    p.setPen(QPen(QColor(20, 140, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{QPointF(2.5, 8.5), QPointF(6.0, 12.5), QPointF(13.5, 3.5)}});
}

void Cross(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 30, 30));
    p.drawEllipse(QRectF(0.5, 0.5, 15.0, 15.0));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.0, 5.0), QPointF(11.0, 11.0));
    p.drawLine(QPointF(11.0, 5.0), QPointF(5.0, 11.0));
}

void Warning(QPainter& p)
{
    p.setPen(QPen(QColor(150, 110, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 200, 30));
    p.drawPolygon(QPolygonF{{QPointF(8.0, 1.0), QPointF(15.0, 14.5), QPointF(1.0, 14.5)}});
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.0, 5.5), QPointF(8.0, 10.0));
    p.drawPoint(QPointF(8.0, 12.5));
}

QIcon DrawCheckIcon(CheckImage image)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default case: a value other than these three gives a fully transparent icon.
    switch (image) {
    case CheckImage::Passed:
        Tick(p);
        break;
    case CheckImage::Failed:
        Cross(p);
        break;
    case CheckImage::Warning:
        Warning(p);
        break;
    }
    // Painting is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}
} // namespace

QIcon CheckIcon(CheckImage image)
{
    // Drawn once: a tree of a large model shows a picture on every item.
    static const QIcon icons[] = {DrawCheckIcon(CheckImage::Passed),
                                  DrawCheckIcon(CheckImage::Failed),
                                  DrawCheckIcon(CheckImage::Warning)};
    // The enum's numeric value is the index, so the table's order must match the order of the
    // values of Passed, Failed and Warning; a value outside 0 to 2 would read past the table.
    return icons[static_cast<int>(image)];
}
} // namespace vn::ui
