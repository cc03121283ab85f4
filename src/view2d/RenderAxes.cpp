// The snap grid's dots and the labelled axis grid of the plan view.
#include "model/engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"
#include "view2d/core/AxisGrid.h"

#include <QPainter>

namespace {
void DrawLabel(QPainter& painter, const AXIS_LINE& line)
{
    // The label's position is the top left of its text.
    painter.drawText(QPoint(line.ptLabel.x, line.ptLabel.y + painter.fontMetrics().ascent()),
                     QString::fromStdString(line.szLabel));
}
} // namespace

void CPlanViewRenderer::DrawSnapGrid(QPainter& painter)
{
    const std::vector<IPOINT> points = m_engine.GetSnapGridPoints();
    if (points.empty())
        return;
    QPolygon dots;
    dots.reserve(static_cast<qsizetype>(points.size()));
    for (const IPOINT& point : points)
        dots.append(QPoint(point.x, point.y));
    painter.setPen(QPen(DrawingTools.ForeGround, 0));
    painter.drawPoints(dots);
}

void CPlanViewRenderer::DrawAxes(QPainter& painter)
{
    const AXIS_GRID grid = m_engine.GetAxisGrid();
    const int W = m_engine.ScreenWidth();
    const int H = m_engine.ScreenHeight();
    painter.setFont(DrawingTools.objNodeFont);

    painter.setPen(DrawingTools.objMinorAxesPen);
    for (const AXIS_LINE& line : grid.VerticalLines)
        painter.drawLine(line.iPixel, 0, line.iPixel, H);
    for (const AXIS_LINE& line : grid.HorizontalLines)
        painter.drawLine(0, line.iPixel, W, line.iPixel);

    painter.setPen(DrawingTools.objAxeslabelsColour);
    for (const AXIS_LINE& line : grid.VerticalLines)
        DrawLabel(painter, line);
    for (const AXIS_LINE& line : grid.HorizontalLines)
        DrawLabel(painter, line);

    if (grid.bShowXAxis) {
        painter.setPen(DrawingTools.objMajorAxesPen);
        painter.drawLine(0, grid.XAxis.iPixel, W, grid.XAxis.iPixel);
        painter.setPen(DrawingTools.objAxeslabelsColour);
        DrawLabel(painter, grid.XAxis);
    }
    if (grid.bShowYAxis) {
        painter.setPen(DrawingTools.objMajorAxesPen);
        painter.drawLine(grid.YAxis.iPixel, 0, grid.YAxis.iPixel, H);
        painter.setPen(DrawingTools.objAxeslabelsColour);
        DrawLabel(painter, grid.YAxis);
    }
}
