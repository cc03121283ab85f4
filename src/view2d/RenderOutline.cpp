// The reservoir outline, the no-flow segments of internal lines and the
// constant-pressure edges.
#include "engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

#include <algorithm>

namespace {

QPoint Pixel(const NODE& node)
{
    return QPoint(node.ptScreen.x, node.ptScreen.y);
}
} // namespace

const std::vector<QRect>& CPlanViewRenderer::NodeDotRects(const QPen& pen)
{
    const int width = static_cast<int>(pen.widthF());
    auto found = m_nodeDots.find(width);
    if (found != m_nodeDots.end())
        return found->second;
    // The pixels a 2 x 2 ellipse whose corner lies 2 pixels left of and above
    // the node covers with this pen, relative to the node, as a few
    // rectangles: drawn once, then filled at every node in one call.
    constexpr int kHalf = 8;
    QImage dot(2 * kHalf, 2 * kHalf, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    {
        QPainter stamp(&dot);
        stamp.setPen(pen);
        stamp.setBrush(Qt::NoBrush);
        stamp.drawEllipse(QRect(kHalf - 2, kHalf - 2, 2, 2));
    }
    // Runs of covered pixels per row; equal runs on consecutive rows merge.
    std::vector<QRect> rects;
    std::vector<QRect> open;
    for (int y = 0; y <= dot.height(); ++y) {
        std::vector<QRect> runs;
        for (int x = 0; y < dot.height() && x < dot.width();) {
            if (qAlpha(dot.pixel(x, y)) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < dot.width() && qAlpha(dot.pixel(x, y)) != 0)
                ++x;
            runs.emplace_back(start - kHalf, y - kHalf, x - start, 1);
        }
        std::vector<QRect> next;
        for (QRect run : runs) {
            const auto above = std::find_if(open.begin(), open.end(), [&](const QRect& r) {
                return r.left() == run.left() && r.width() == run.width();
            });
            if (above != open.end()) {
                run = QRect(above->left(), above->top(), above->width(), above->height() + 1);
                open.erase(above);
            }
            next.push_back(run);
        }
        rects.insert(rects.end(), open.begin(), open.end());
        open = std::move(next);
    }
    return m_nodeDots.emplace(width, std::move(rects)).first->second;
}

void CPlanViewRenderer::DrawOutline(QPainter& painter)
{
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    CReservoirData& rt = *m_engine.RTData;
    const int nodes = m_engine.VNData->NodesInUse();
    const bool wide = m_engine.RTData->bHighlightAllEdges || m_engine.RTData->bMovingRes;
    const QPen& pen = wide ? DrawingTools.objForeGroundPen_5 : DrawingTools.objForeGroundPen_2;

    // The outline nodes come first; the walk stops at the first other node
    // and never goes beyond the nodes in use. Each walked node gets a dot.
    const std::vector<QRect>& dot = NodeDotRects(pen);
    QPolygon outline;
    QList<QRect> dots;
    outline.append(Pixel(geometry.Area[0]));
    int walked = 0;
    for (int i = 1; i < nodes && geometry.Area[i].iType == vn::kOutlineNode; ++i) {
        const QPoint point = Pixel(geometry.Area[i]);
        outline.append(point);
        if (NearPanel(point))
            for (const QRect& offset : dot)
                dots.append(offset.translated(point));
        ++walked;
    }
    rt.no_external_bnds = walked;

    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An outline still being drawn stays open.
    if (geometry.bDrawn || rt.bViewingTemplate)
        painter.drawPolygon(outline);
    else
        painter.drawPolyline(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawRects(dots);
    painter.setBrush(Qt::NoBrush);
}

void CPlanViewRenderer::DrawSliderMarker(QPainter& painter) const
{
    const CReservoirData& rt = *m_engine.RTData;
    if (!rt.bMovingSlider)
        return;
    const QPoint slider = WorldPixel(rt.dCurrSliderX, rt.dCurrSliderY);
    if (!NearPanel(slider))
        return;
    painter.fillRect(QRect(slider.x() - 6, slider.y() - 6, 12, 12),
                     DrawingTools.objBackgroundBrush);
    painter.fillRect(QRect(slider.x() - 4, slider.y() - 4, 8, 8), DrawingTools.objForegroundBrush);
}

void CPlanViewRenderer::DrawNoFlowBoundaries(QPainter& painter)
{
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    const int nodes = m_engine.VNData->NodesInUse();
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
    const int last = std::min(m_engine.RTData->no_external_bnds, m_engine.VNData->NodesInUse() - 1);
    if (edge < 0 || edge > last)
        return -1;
    return edge == last ? 0 : edge + 1;
}

void CPlanViewRenderer::DrawConstantPressureEdges(QPainter& painter)
{
    const auto& area = m_engine.VNData->ResGeometry.Area;
    const int last = std::min(m_engine.RTData->no_external_bnds, m_engine.VNData->NodesInUse() - 1);
    QList<QLine> edges;
    for (int i = 0; i <= last; ++i)
        if (area[i].flow)
            edges.append(QLine(Pixel(area[i]), Pixel(area[EdgeEnd(i)])));
    if (edges.isEmpty())
        return;
    // An orange band with a dark rim.
    painter.setPen(DrawingTools.objHighlightCPBoundPen1);
    painter.drawLines(edges);
    painter.setPen(DrawingTools.objHighlightCPBoundPen2);
    painter.drawLines(edges);
}
