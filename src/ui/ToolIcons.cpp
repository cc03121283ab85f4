/*
 * Paints the tool glyphs with QPainter on a 24-pixel grid centred at (12, 12) into a transparent
 * pixmap and wraps it in an icon. Draw sets one rounded ink pen and dispatches on the glyph.
 * Shared shapes come from RegularPolygon, Arrow and CurvedArrow, and the last two reset the brush
 * to none after filling their heads. Picture draws the optional tag letter after the glyph, in the
 * lower-right quarter.
 */
#include "ui/ToolIcons.h"

#include "base/Angles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace vn::ui {
namespace {
// Pixel size of each picture; every coordinate in Draw assumes this 24-pixel grid.
constexpr int kSize = 24;
const QColor kInk(40, 60, 110);
const QColor kFill(120, 170, 230);

QPolygonF RegularPolygon(int corners, double radius, double startDegrees)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = vn::DegToRad(startDegrees + 360.0 * i / corners);
        // Y is subtracted because screen y grows downward, so angles run anticlockwise as on
        // paper. Example: three corners starting at 90 degrees put the first corner straight above
        // the centre, at (12, 2.5) for radius 9.5.
        polygon << QPointF(12.0 + radius * std::cos(a), 12.0 - radius * std::sin(a));
    }
    return polygon;
}

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length arrow gets its line but no head, which avoids dividing by zero.
    if (length <= 0.0)
        return;
    const QPointF u(d.x() / length, d.y() / length);
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // u runs along the shaft and n across it, so the head is a triangle reaching 5 back from the
    // tip and 3.5 to each side.
    head << to << to - 5.0 * u + 3.5 * n << to - 5.0 * u - 3.5 * n;
    // The head is filled in the pen colour, and the brush is reset afterwards so later shapes are
    // not filled by accident.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void CurvedArrow(QPainter& p, bool clockwise)
{
    QPainterPath path;
    const QRectF box(5, 6, 14, 13);
    // Qt arc angles are in degrees, anticlockwise from three o'clock. Clockwise starts at 200 and
    // sweeps -220; anticlockwise starts at -20 and sweeps +220. Both cover the same upper arc in
    // opposite directions.
    path.arcMoveTo(box, clockwise ? 200 : -20);
    path.arcTo(box, clockwise ? 200 : -20, clockwise ? -220 : 220);
    p.drawPath(path);
    const QPointF end = path.currentPosition();
    // side mirrors the head so that it follows the end of the arc in either direction.
    const double side = clockwise ? -1.0 : 1.0;
    QPolygonF head;
    head << end + QPointF(side * 4.0, 3.0) << end + QPointF(-side * 3.0, 3.0)
         << end + QPointF(side * 0.5, -3.5);
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void Draw(QPainter& p, ToolGlyph glyph)
{
    // Every glyph starts from this pen. Zoom, Plus and Minus replace it for their own strokes, and
    // each picture has a fresh painter.
    QPen pen(kInk, 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    switch (glyph) {
    case ToolGlyph::New: {
        QPolygonF page;
        page << QPointF(6, 3) << QPointF(15, 3) << QPointF(19, 7) << QPointF(19, 21)
             << QPointF(6, 21);
        p.setBrush(Qt::white);
        p.drawPolygon(page);
        p.drawLine(QPointF(15, 3), QPointF(15, 7));
        p.drawLine(QPointF(15, 7), QPointF(19, 7));
        break;
    }
    case ToolGlyph::Triangle:
    case ToolGlyph::Square:
    case ToolGlyph::Pentagon:
    case ToolGlyph::Hexagon:
    case ToolGlyph::Octagon: {
        // Indexed by the glyph's offset from Triangle, so these five enum values must stay
        // consecutive and in this order; Pentagon, for example, gives index 2. Square starts at 45
        // and Octagon at 67.5 so that they rest on a flat side, while the others have a corner on
        // top.
        static const int corners[] = {3, 4, 5, 6, 8};
        static const double start[] = {90.0, 45.0, 90.0, 90.0, 67.5};
        const int i = static_cast<int>(glyph) - static_cast<int>(ToolGlyph::Triangle);
        p.setBrush(kFill);
        p.drawPolygon(RegularPolygon(corners[i], 9.5, start[i]));
        break;
    }
    case ToolGlyph::Template:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 3, 12, 16));
        p.setBrush(kFill);
        // The pentagon is shifted up and left onto the page, leaving the lower right free for the
        // arrow.
        p.drawPolygon(RegularPolygon(5, 4.5, 90.0).translated(-2, -1));
        p.setBrush(Qt::NoBrush);
        // The arrow runs from lower left to upper right across the page's corner.
        Arrow(p, QPointF(14, 21), QPointF(21, 14));
        break;
    case ToolGlyph::Map: {
        QPolygonF map;
        map << QPointF(3, 6) << QPointF(9, 4) << QPointF(15, 6) << QPointF(21, 4) << QPointF(21, 18)
            << QPointF(15, 20) << QPointF(9, 18) << QPointF(3, 20);
        p.setBrush(QColor(200, 230, 190));
        p.drawPolygon(map);
        // The two fold lines join the folds of the outline, splitting the map into three panels.
        p.drawLine(QPointF(9, 4), QPointF(9, 18));
        p.drawLine(QPointF(15, 6), QPointF(15, 20));
        break;
    }
    case ToolGlyph::Radial:
        p.setBrush(kFill);
        // A filled disc with a dark dot at the centre.
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        break;
    case ToolGlyph::Menu:
        for (int y : {7, 12, 17})
            p.drawLine(QPointF(5, y), QPointF(19, y));
        break;
    case ToolGlyph::NodeLayer:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 18, 16));
        // Two horizontal and two vertical lines split the frame into a 3 by 3 grid.
        for (int y : {9, 14})
            p.drawLine(QPointF(3, y), QPointF(21, y));
        for (int x : {9, 15})
            p.drawLine(QPointF(x, 4), QPointF(x, 20));
        break;
    case ToolGlyph::Printer:
        p.setBrush(Qt::white);
        // Paper behind, body in front, and a sheet in front of the body, drawn in that order so
        // that each covers the one before.
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(kFill);
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    case ToolGlyph::Select: {
        QPolygonF arrow;
        // The outline runs down the left edge, out to the tail and back to the tip's right side.
        arrow << QPointF(6, 3) << QPointF(6, 19) << QPointF(10, 15) << QPointF(13, 21)
              << QPointF(15, 20) << QPointF(12, 14) << QPointF(18, 14);
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        break;
    }
    case ToolGlyph::Move:
        Arrow(p, QPointF(12, 12), QPointF(12, 3));
        Arrow(p, QPointF(12, 12), QPointF(12, 21));
        Arrow(p, QPointF(12, 12), QPointF(3, 12));
        Arrow(p, QPointF(12, 12), QPointF(21, 12));
        break;
    case ToolGlyph::Draw: {
        QPolygonF pencil;
        pencil << QPointF(4, 20) << QPointF(5, 15) << QPointF(16, 4) << QPointF(20, 8)
               << QPointF(9, 19);
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(pencil);
        p.drawLine(QPointF(5, 15), QPointF(9, 19));
        break;
    }
    case ToolGlyph::Scale:
        p.drawRect(QRectF(3, 11, 10, 10));
        Arrow(p, QPointF(12, 12), QPointF(21, 3));
        break;
    case ToolGlyph::Undo:
        CurvedArrow(p, false);
        break;
    case ToolGlyph::Redo:
        CurvedArrow(p, true);
        break;
    case ToolGlyph::Zoom:
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        // The handle uses a thicker pen that is not restored, since nothing in this glyph is drawn
        // after it.
        p.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        break;
    case ToolGlyph::Pan:
        p.setBrush(QColor(240, 220, 200));
        p.drawRoundedRect(QRectF(6, 9, 12, 12), 4, 4);
        // x + 1 places the fingers at 8, 11, 14 and 17, rising from inside the palm's top edge.
        for (int x : {7, 10, 13, 16})
            p.drawLine(QPointF(x + 1, 10), QPointF(x + 1, 4));
        break;
    case ToolGlyph::ZoomExtents:
        p.drawRect(QRectF(7, 7, 10, 10));
        for (const QPointF& c : {QPointF(3, 3), QPointF(21, 3), QPointF(3, 21), QPointF(21, 21)}) {
            // sx and sy point each corner mark inward, so the corner at (21, 3) draws legs to (16,
            // 3) and (21, 8).
            const double sx = c.x() < 12 ? 1 : -1;
            const double sy = c.y() < 12 ? 1 : -1;
            p.drawLine(c, c + QPointF(sx * 5, 0));
            p.drawLine(c, c + QPointF(0, sy * 5));
        }
        break;
    case ToolGlyph::Plus:
        // A thicker round-capped pen makes the sign bold at this size.
        p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case ToolGlyph::Minus:
        p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case ToolGlyph::ArrowUp:
        Arrow(p, QPointF(12, 20), QPointF(12, 4));
        break;
    case ToolGlyph::ArrowDown:
        Arrow(p, QPointF(12, 4), QPointF(12, 20));
        break;
    case ToolGlyph::ArrowLeft:
        Arrow(p, QPointF(20, 12), QPointF(4, 12));
        break;
    case ToolGlyph::ArrowRight:
        Arrow(p, QPointF(4, 12), QPointF(20, 12));
        break;
    case ToolGlyph::RotateLeft:
        // The rotate glyphs reuse the undo and redo arrows.
        CurvedArrow(p, false);
        break;
    case ToolGlyph::RotateRight:
        CurvedArrow(p, true);
        break;
    }
}

QPixmap Picture(ToolGlyph glyph, QChar tag)
{
    QPixmap pixmap(kSize, kSize);
    // A transparent fill makes only the drawn shapes show on the button.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, glyph);
    // A null QChar means no tag, and the one-argument ToolIcon passes exactly that.
    if (!tag.isNull()) {
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(160, 30, 30));
        // The letter is centred in the 11-pixel square at the lower right, over the glyph.
        p.drawText(QRectF(13, 13, 11, 11), Qt::AlignCenter, QString(tag));
    }
    return pixmap;
}
} // namespace

QIcon ToolIcon(ToolGlyph glyph)
{
    return QIcon(Picture(glyph, QChar()));
}

QIcon ToolIcon(ToolGlyph glyph, QChar tag)
{
    return QIcon(Picture(glyph, tag));
}
} // namespace vn::ui
