/*
 * Paints a label's text rotated a quarter turn counter-clockwise, so it reads bottom to top. The
 * size hints swap the plain label's width and height to fit that text.
 */
#include "ui/VerticalLabel.h"

#include <QPainter>

VerticalLabel::VerticalLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QSize VerticalLabel::sizeHint() const
{
    const QSize horizontal = QLabel::sizeHint();
    return {horizontal.height(), horizontal.width()};
}

QSize VerticalLabel::minimumSizeHint() const
{
    return sizeHint();
}

void VerticalLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // The origin moves to the bottom left before the -90° turn, so the text rectangle, height by
    // width, lands on the widget.
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
}
