// The reservoir outline, the no-flow segments of internal lines and the
// constant-pressure edges.
#include "model/engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kOutlineNode = 2;

QPoint Pixel(const NODE& node)
{
    return QPoint(node.ptScreen.x, node.ptScreen.y);
}
} // namespace

void CPlanViewRenderer::DrawOutline(QPainter& painter)
{
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    CReservoirData& rt = *m_engine.RTData;
    const int nodes = NodesInUse();
    const bool wide = m_engine.bHighlightAllEdges || m_engine.bMovingRes;
    painter.setPen(wide ? DrawingTools.objForeGroundPen_5 : DrawingTools.objForeGroundPen_2);
    painter.setBrush(Qt::NoBrush);

    // The outline nodes come first; the walk stops at the first other node
    // and never goes beyond the nodes in use.
    int walked = 0;
    for (int i = 1; i < nodes && geometry.Area[i].iType == kOutlineNode; ++i) {
        const QPoint point = Pixel(geometry.Area[i]);
        painter.drawLine(Pixel(geometry.Area[i - 1]), point);
        if (NearPanel(point))
            painter.drawEllipse(QRect(point.x() - 2, point.y() - 2, 2, 2));
        ++walked;
    }
    rt.no_external_bnds = walked;

    // An outline still being drawn stays open.
    if (geometry.bDrawn || rt.bViewingTemplate)
        painter.drawLine(Pixel(geometry.Area[walked]), Pixel(geometry.Area[0]));
}

void CPlanViewRenderer::DrawNoFlowBoundaries(QPainter& painter)
{
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    CReservoirData& rt = *m_engine.RTData;

    if (rt.bMovingSlider) {
        const QPoint slider = WorldPixel(rt.dCurrSliderX, rt.dCurrSliderY);
        if (NearPanel(slider)) {
            painter.fillRect(QRect(slider.x() - 6, slider.y() - 6, 12, 12),
                             DrawingTools.objBackgroundBrush);
            painter.fillRect(QRect(slider.x() - 4, slider.y() - 4, 8, 8),
                             DrawingTools.objForegroundBrush);
        }
        rt.bMovingSlider = false;
    }

    const int nodes = NodesInUse();
    painter.setPen(DrawingTools.objForeGroundPen_3);
    for (int l = LinesInUse() - 1; l >= 0; --l) {
        const AREAL_LINE& line = geometry.ArealConfig.Lines[l];
        const int points = std::clamp(line.iNumControlPoints, 0, vn::kMaxControlPoints);
        if (points == 0 && !line.Flags[0])
            continue;
        if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
            continue;
        QPoint previous = Pixel(geometry.Area[line.pt1]);
        // Segment k ends at control point k; the last one ends at pt2.
        for (int k = 0; k <= points; ++k) {
            const QPoint next = k < points
                                    ? WorldPixel(line.ControlPoints[k].x, line.ControlPoints[k].y)
                                    : Pixel(geometry.Area[line.pt2]);
            if (line.Flags[k])
                painter.drawLine(previous, next);
            previous = next;
        }
    }
}

int CPlanViewRenderer::EdgeEnd(int edge) const
{
    const int last = std::min(m_engine.RTData->no_external_bnds, NodesInUse() - 1);
    if (edge < 0 || edge > last)
        return -1;
    return edge == last ? 0 : edge + 1;
}

void CPlanViewRenderer::DrawConstantPressureEdges(QPainter& painter)
{
    const auto& area = m_engine.VNData->ResGeometry.Area;
    const int last = std::min(m_engine.RTData->no_external_bnds, NodesInUse() - 1);
    for (int i = 0; i <= last; ++i) {
        if (!area[i].flow)
            continue;
        const QLine edge(Pixel(area[i]), Pixel(area[EdgeEnd(i)]));
        // An orange band with a dark rim.
        painter.setPen(DrawingTools.objHighlightCPBoundPen1);
        painter.drawLine(edge);
        painter.setPen(DrawingTools.objHighlightCPBoundPen2);
        painter.drawLine(edge);
    }
}
