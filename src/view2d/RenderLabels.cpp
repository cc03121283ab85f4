// Node labels, highlighted and selected objects, the movement arrow and the
// drawing marker.
#include "model/engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

#include <cmath>

namespace {
QPoint Pixel(const NODE& node)
{
    return QPoint(node.ptScreen.x, node.ptScreen.y);
}

// The box of a label's text centred on a pixel.
QRect LabelBox(QPoint centre, QSize size)
{
    return QRect(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                 size.height());
}

// A product truncated towards zero into a pixel offset.
int Offset(double value)
{
    return static_cast<int>(std::clamp(std::trunc(value), -1.0e9, 1.0e9));
}
} // namespace

bool CPlanViewRenderer::LabelsShown() const
{
    return m_engine.VNData->ResGeometry.bDrawn && m_engine.RTData->bShowNodeID;
}

const CPlanViewRenderer::LabelText& CPlanViewRenderer::Label(QPainter& painter, int id,
                                                             bool highlight)
{
    auto& cache = highlight ? m_highlightLabels : m_labels;
    auto found = cache.find(id);
    if (found != cache.end())
        return found->second;
    const QFont& font = highlight ? DrawingTools.objHightLightNodeFont : DrawingTools.objNodeFont;
    const QString text = QString::number(id);
    const QFontMetrics metrics(font, painter.device());
    LabelText label;
    label.text = QStaticText(text);
    label.text.setTextFormat(Qt::PlainText);
    label.text.setPerformanceHint(QStaticText::AggressiveCaching);
    label.text.prepare(QTransform(), font);
    label.size = QSize(metrics.horizontalAdvance(text), metrics.height());
    return cache.emplace(id, std::move(label)).first->second;
}

void CPlanViewRenderer::DrawNodeLabels(QPainter& painter)
{
    if (!LabelsShown())
        return;
    const auto& area = m_engine.VNData->ResGeometry.Area;
    const int nodes = NodesInUse();
    painter.setFont(DrawingTools.objNodeFont);
    for (int i = 0; i < nodes; ++i) {
        const NODE& node = area[i];
        if (!NearPanel(Pixel(node)))
            continue;
        const LabelText& label = Label(painter, node.id, false);
        const QRect box = LabelBox(Pixel(node), label.size);
        const QColor& frame =
            node.selected ? DrawingTools.objSelectedLabelColour : DrawingTools.objLabelColour;
        painter.fillRect(box.adjusted(-1, -1, 1, 1), frame);
        painter.fillRect(box, Qt::white);
        painter.setPen(frame);
        painter.drawStaticText(box.topLeft(), label.text);
    }
}

void CPlanViewRenderer::DrawHighlightedNode(QPainter& painter, int node)
{
    if (!LabelsShown() || node < 0 || node >= NodesInUse())
        return;
    const NODE& record = m_engine.VNData->ResGeometry.Area[node];
    if (!NearPanel(Pixel(record)))
        return;
    painter.setFont(DrawingTools.objHightLightNodeFont);
    const LabelText& label = Label(painter, record.id, true);
    const QRect box = LabelBox(Pixel(record), label.size);
    const QColor& frame =
        record.selected ? DrawingTools.objSelectedLabelColour : DrawingTools.objLabelColour;
    painter.fillRect(box.adjusted(-3, -3, 3, 3), frame);
    painter.fillRect(box.adjusted(-2, -2, 2, 2), Qt::white);
    painter.fillRect(box, frame);
    painter.setPen(Qt::white);
    painter.drawStaticText(box.topLeft(), label.text);
}

void CPlanViewRenderer::DrawHighlightedEdge(QPainter& painter, int edge)
{
    const int end = EdgeEnd(edge);
    if (end < 0)
        return;
    const auto& area = m_engine.VNData->ResGeometry.Area;
    painter.setPen(DrawingTools.objForeGroundPen_5);
    painter.drawLine(Pixel(area[edge]), Pixel(area[end]));
    DrawHighlightedNode(painter, edge);
    DrawHighlightedNode(painter, end);
}

void CPlanViewRenderer::DrawHighlightedLine(QPainter& painter, int line)
{
    if (line < 0 || line >= LinesInUse())
        return;
    const AREAL_LINE& record = m_engine.VNData->ResGeometry.ArealConfig.Lines[line];
    const int nodes = NodesInUse();
    if (record.pt1 < 0 || record.pt1 >= nodes || record.pt2 < 0 || record.pt2 >= nodes)
        return;
    const auto& area = m_engine.VNData->ResGeometry.Area;
    painter.setPen(DrawingTools.objBlackDottedPen);
    painter.drawLine(Pixel(area[record.pt1]), Pixel(area[record.pt2]));
    DrawHighlightedNode(painter, record.pt1);
    DrawHighlightedNode(painter, record.pt2);
}

void CPlanViewRenderer::DrawHighlights(QPainter& painter)
{
    const C2DCalculation& e = m_engine;
    if (e.bHighlightEdge || e.bMovingEdge)
        DrawHighlightedEdge(painter, e.iHighlightEdge);
    if (e.bHighlightNode || e.bMovingNode)
        DrawHighlightedNode(painter, e.iHighlightNode);
    if (e.bHighlightLine || e.bMovingLine)
        DrawHighlightedLine(painter, e.iHighlightLine);
}

void CPlanViewRenderer::DrawSelection(QPainter& painter)
{
    const C2DCalculation& e = m_engine;
    if (!e.bSomethingSelected)
        return;
    if (e.iSelectedEdge > -1)
        DrawHighlightedEdge(painter, e.iSelectedEdge);
    if (e.iSelectedNode > -1)
        DrawHighlightedNode(painter, e.iSelectedNode);
    if (e.iSelectedLine > -1)
        DrawHighlightedLine(painter, e.iSelectedLine);
}

void CPlanViewRenderer::DrawMovementArrow(QPainter& painter)
{
    const C2DCalculation& e = m_engine;
    if (!(e.bMovingNode || e.bMovingEdge || e.bMovingLine || e.bMovingWell || e.bMovingRes))
        return;
    const IPOINT start = e.RTData->ptMovementArrowStart;
    const IPOINT end = e.RTData->ptMovementArrowEnd;
    if (!NearPanel(QPoint(start.x, start.y)) || !NearPanel(QPoint(end.x, end.y)))
        return;
    // Differences and products in 64 bits and doubles: pixels may lie far
    // outside the panel.
    const int64_t dx = int64_t{end.x} - start.x;
    const int64_t dy = int64_t{end.y} - start.y;
    if (dx == 0 && dy == 0)
        return;
    const double length = std::trunc(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
    const double k = 10.0 / length;
    const QPoint from(start.x, start.y);
    const QPoint to(end.x, end.y);
    const QPoint middle(static_cast<int>((int64_t{start.x} + end.x) / 2),
                        static_cast<int>((int64_t{start.y} + end.y) / 2));
    const double hx = static_cast<double>(dx);
    const double hy = static_cast<double>(dy);
    const double halfX = static_cast<double>(dx / 2);
    const double halfY = static_cast<double>(dy / 2);

    painter.setPen(DrawingTools.objGreyThinPen);
    painter.drawLine(from, to);
    painter.drawLine(middle, middle - QPoint(Offset(k * (hx - halfY)), Offset(k * (hy + halfX))));
    painter.drawLine(middle, middle - QPoint(Offset(k * (hx + halfY)), Offset(k * (hy - halfX))));
    const QPoint bar(Offset(k * -hy), Offset(k * hx));
    painter.drawLine(from + bar, from - bar);
}

void CPlanViewRenderer::DrawMarker(QPainter& painter, QPoint point, bool bOn) const
{
    painter.save();
    painter.setPen(QPen(bOn ? QColor(0, 200, 0) : QColor(0, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(point.x() - 2, point.y() - 2, 2, 2));
    painter.restore();
}
