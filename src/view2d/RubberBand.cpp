// The rubber-band line shown while a line is being drawn.
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

void CPlanViewRenderer::DrawRubberBandLine(QPainter& painter, QPoint from, QPoint to, bool red)
{
    painter.save();
    // Exclusive or with the colour's red, green and blue; the surface's alpha
    // stays. Without smoothing every pixel of the line is touched once, so a
    // second drawing restores it exactly.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen = red ? QPen(QColor(255, 0, 0), 2) : QPen(QColor(255, 255, 255), 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(from, to);
    painter.restore();
}
