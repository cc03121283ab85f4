// The snap grid's dots and the labelled axis grid of the plan view.
#include "engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"
#include "view2d/core/AxisGrid.h"

#include <QPainter>

#include <algorithm>

void CPlanViewRenderer::DrawAxisLabel(QPainter& painter, const AXIS_LINE& line)
{
    // Laid out once per text; a zoom brings new texts, so the cache is
    // emptied when it grows large.
    constexpr std::size_t kMostTexts = 1000;
    auto found = m_axisLabels.find(line.szLabel);
    if (found == m_axisLabels.end()) {
        if (m_axisLabels.size() >= kMostTexts)
            m_axisLabels.clear();
        QStaticText text(QString::fromStdString(line.szLabel));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), DrawingTools.objNodeFont);
        found = m_axisLabels.emplace(line.szLabel, std::move(text)).first;
    }
    // The label's position is the top left of its text.
    painter.drawStaticText(QPoint(line.ptLabel.x, line.ptLabel.y), found->second);
}

void CPlanViewRenderer::DrawSnapGrid(QPainter& painter)
{
    const std::vector<IPOINT> points = m_engine.objView.GetSnapGridPoints();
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
    const AXIS_GRID grid = m_engine.objView.GetAxisGrid();
    const int W = m_engine.objView.ScreenWidth();
    const int H = m_engine.objView.ScreenHeight();
    painter.setFont(DrawingTools.objNodeFont);

    // The lines run along the pixel grid: filled as the rectangles their pens
    // cover, which is the same picture as stroking them and much quicker.
    const QColor minor = DrawingTools.objMinorAxesPen.color();
    for (const AXIS_LINE& line : grid.VerticalLines)
        painter.fillRect(QRect(line.iPixel, 0, 1, H), minor);
    for (const AXIS_LINE& line : grid.HorizontalLines)
        painter.fillRect(QRect(0, line.iPixel, W, 1), minor);

    painter.setPen(DrawingTools.objAxeslabelsColour);
    for (const AXIS_LINE& line : grid.VerticalLines)
        DrawAxisLabel(painter, line);
    for (const AXIS_LINE& line : grid.HorizontalLines)
        DrawAxisLabel(painter, line);

    // The major axes are two pixels wide, centred on their row or column.
    const QColor major = DrawingTools.objMajorAxesPen.color();
    const int width = static_cast<int>(DrawingTools.objMajorAxesPen.widthF());
    const int half = width / 2;
    if (grid.bShowXAxis) {
        painter.fillRect(QRect(0, grid.XAxis.iPixel - half, W, width), major);
        DrawAxisLabel(painter, grid.XAxis);
    }
    if (grid.bShowYAxis) {
        // In bands of rows: one tall, narrow blended fill would be shared out
        // to helper threads row by row, whose hand-over costs far more than
        // the few pixels of each row.
        constexpr int kBand = 64;
        for (int top = 0; top < H; top += kBand)
            painter.fillRect(QRect(grid.YAxis.iPixel - half, top, width, std::min(kBand, H - top)),
                             major);
        DrawAxisLabel(painter, grid.YAxis);
    }
}
