// Node labels, highlighted and selected objects, the movement arrow and the
// drawing marker.
#include "engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

#include <cmath>

namespace {
// A node's screen pixel, as held in its ptScreen.
QPoint Pixel(const NODE& node)
{
    return QPoint(node.ptScreen.x, node.ptScreen.y);
}

// The box of a label's text centred on a pixel.
QRect LabelBox(QPoint centre, QSize size)
{
    // Integer halving puts an odd spare pixel right and below. A 7×5 box centred on (10,10) spans
    // x 7..13 and y 8..12.
    return QRect(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                 size.height());
}

// A product truncated towards zero into a pixel offset.
int Offset(double value)
{
    // Truncation, then a clamp to ±1e9, keeps the int conversion defined for very large products.
    // For example, 12.7 gives 12 and -12.7 gives -12.
    return static_cast<int>(std::clamp(std::trunc(value), -1.0e9, 1.0e9));
}
} // namespace

bool CPlanViewRenderer::LabelsShown() const
{
    // Labels show only when the geometry has been drawn and the node-id option is on.
    return m_engine.VNData->ResGeometry.bDrawn && m_engine.RTData->bShowNodeID;
}

const CPlanViewRenderer::LabelImage& CPlanViewRenderer::Label(QPainter& painter, int id,
                                                              bool selected, bool highlight)
{
    // Node ids run from 1 to the node count: looked up by position. Other
    // ids (from an odd file) go to a map.
    const int variant = (selected ? 1 : 0) | (highlight ? 2 : 0);
    LabelImage* slot = nullptr;
    // Ids 0..kMaxNodes index the variant's vector directly, and the vector is sized kMaxNodes+1 on
    // first use. Any other id goes to the map, keyed by the id shifted two bits left with the
    // variant in the low two bits, so the four variants of one id never collide.
    if (id >= 0 && id <= vn::kMaxNodes) {
        auto& row = m_labelsById[variant];
        if (row.empty())
            row.resize(vn::kMaxNodes + 1);
        slot = &row[id];
    } else {
        slot = &m_otherLabels[(int64_t{id} << 2) | variant];
    }
    // A null image marks a slot not made yet. A slot whose image failed to allocate stays null and
    // is tried again on the next call.
    if (!slot->image.isNull())
        return *slot;

    // The label is opaque: drawn once into an image of its own, then copied
    // to every frame.
    const QFont& font = highlight ? DrawingTools.objHightLightNodeFont : DrawingTools.objNodeFont;
    const QString text = QString::number(id);
    // The metrics are for the painter's device, so the box has the pixel size the text will have
    // there.
    const QFontMetrics metrics(font, painter.device());
    LabelImage label;
    label.box = QSize(metrics.horizontalAdvance(text), metrics.height());
    // The ring is 3 pixels for a highlight and 1 otherwise. A 20×14 text box gives a 22×16 image,
    // or 26×20 when highlighted.
    const int ring = highlight ? 3 : 1;
    const QColor& frame =
        selected ? DrawingTools.objSelectedLabelColour : DrawingTools.objLabelColour;
    const QRect box(QPoint(ring, ring), label.box);
    // RGB32 has no alpha, so a copied label covers whatever lies under it.
    label.image = QImage(label.box + QSize(2 * ring, 2 * ring), QImage::Format_RGB32);
    if (label.image.isNull())
        return *slot;
    // Logical dpi becomes dots per metre: 96 × 10000 / 254 = 3779 in integer arithmetic. Text
    // drawn into the image then gets the device's pixel size.
    label.image.setDotsPerMeterX(painter.device()->logicalDpiX() * 10000 / 254);
    label.image.setDotsPerMeterY(painter.device()->logicalDpiY() * 10000 / 254);
    // Filled in the frame colour first. Whatever the boxes below leave uncovered becomes the outer
    // ring.
    label.image.fill(frame);
    QPainter draw(&label.image);
    draw.setFont(font);
    if (highlight) {
        // A frame ring, a white ring, the box in the frame colour and the
        // number in white.
        draw.fillRect(box.adjusted(-2, -2, 2, 2), Qt::white);
        draw.fillRect(box, frame);
        draw.setPen(Qt::white);
    } else {
        // A frame ring, the box white and the number in the frame colour.
        draw.fillRect(box, Qt::white);
        draw.setPen(frame);
    }
    draw.drawText(QRect(box.topLeft(), QSize(label.box.width() + 8, label.box.height())),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // The painter is ended before the image is moved into the slot.
    draw.end();
    *slot = std::move(label);
    return *slot;
}

void CPlanViewRenderer::ForgetTextsForOtherResolutions(QPainter& painter)
{
    // Labels drawn once keep the pixel size of the device they were made
    // for.
    const int dpi = painter.device()->logicalDpiY();
    // Only the vertical logical dpi is compared. The first frame always rebuilds, since m_textDpi
    // starts at 0.
    if (dpi == m_textDpi)
        return;
    m_textDpi = dpi;
    // Rows are emptied, and Label sizes a row again when it is next used.
    for (auto& row : m_labelsById)
        row.clear();
    m_otherLabels.clear();
    m_axisLabels.clear();
}

void CPlanViewRenderer::DrawNodeLabels(QPainter& painter)
{
    if (!LabelsShown())
        return;
    const auto& area = m_engine.VNData->ResGeometry.Area;
    const int nodes = m_engine.VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        const NODE& node = area[i];
        const QPoint centre = Pixel(node);
        // Nodes far off the panel are skipped. Each remaining node copies its cached label image,
        // made on first use.
        if (!NearPanel(centre))
            continue;
        const LabelImage& label = Label(painter, node.id, node.selected, false);
        const QRect box = LabelBox(centre, label.box);
        // Moving back by the 1-pixel ring centres the text box, not the whole image, on the node.
        // The highlighted case moves back by 3.
        painter.drawImage(box.topLeft() - QPoint(1, 1), label.image);
    }
}

void CPlanViewRenderer::DrawHighlightedNode(QPainter& painter, int node)
{
    // Hidden labels or an index outside the nodes in use draw nothing.
    if (!LabelsShown() || node < 0 || node >= m_engine.VNData->NodesInUse())
        return;
    const NODE& record = m_engine.VNData->ResGeometry.Area[node];
    const QPoint centre = Pixel(record);
    if (!NearPanel(centre))
        return;
    const LabelImage& label = Label(painter, record.id, record.selected, true);
    const QRect box = LabelBox(centre, label.box);
    painter.drawImage(box.topLeft() - QPoint(3, 3), label.image);
}

void CPlanViewRenderer::DrawHighlightedEdge(QPainter& painter, int edge)
{
    const int end = EdgeEnd(edge);
    if (end < 0)
        return;
    const auto& area = m_engine.VNData->ResGeometry.Area;
    // The edge index is also its start node's index. The 5-pixel line shows even when labels are
    // hidden, because only DrawHighlightedNode checks LabelsShown.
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
    const int nodes = m_engine.VNData->NodesInUse();
    // Both end indices must name nodes in use before either is read from Area.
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
    // Hovering and moving an item both draw it highlighted, each from its own index.
    if (e.RTData->bHighlightEdge || e.RTData->bMovingEdge)
        DrawHighlightedEdge(painter, e.RTData->iHighlightEdge);
    if (e.RTData->bHighlightNode || e.RTData->bMovingNode)
        DrawHighlightedNode(painter, e.RTData->iHighlightNode);
    if (e.RTData->bHighlightLine || e.RTData->bMovingLine)
        DrawHighlightedLine(painter, e.RTData->iHighlightLine);
}

void CPlanViewRenderer::DrawSelection(QPainter& painter)
{
    const C2DCalculation& e = m_engine;
    if (!e.RTData->bSomethingSelected)
        return;
    // A negative index means nothing of that kind is selected. The selection is drawn like a
    // highlight.
    if (e.RTData->iSelectedEdge > -1)
        DrawHighlightedEdge(painter, e.RTData->iSelectedEdge);
    if (e.RTData->iSelectedNode > -1)
        DrawHighlightedNode(painter, e.RTData->iSelectedNode);
    if (e.RTData->iSelectedLine > -1)
        DrawHighlightedLine(painter, e.RTData->iSelectedLine);
}

void CPlanViewRenderer::DrawMovementArrow(QPainter& painter)
{
    const C2DCalculation& e = m_engine;
    if (!e.RTData->MovingAnObject())
        return;
    const IPOINT start = e.RTData->ptMovementArrowStart;
    const IPOINT end = e.RTData->ptMovementArrowEnd;
    // Both ends must lie near the panel, which keeps the sums below far from overflow.
    if (!NearPanel(QPoint(start.x, start.y)) || !NearPanel(QPoint(end.x, end.y)))
        return;
    // Differences and products in 64 bits and doubles: pixels may lie far
    // outside the panel.
    const int64_t dx = int64_t{end.x} - start.x;
    const int64_t dy = int64_t{end.y} - start.y;
    // A zero-length arrow would make k a division by zero.
    if (dx == 0 && dy == 0)
        return;
    // dx and dy are not both zero here, so the length is at least 1 and k at most 10. k scales the
    // direction to about 10 pixels. Example: start (0,0), end (30,40) gives length 50 and k = 0.2.
    const double length = std::trunc(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
    const double k = 10.0 / length;
    const QPoint from(start.x, start.y);
    const QPoint to(end.x, end.y);
    const QPoint middle(static_cast<int>((int64_t{start.x} + end.x) / 2),
                        static_cast<int>((int64_t{start.y} + end.y) / 2));
    const double hx = static_cast<double>(dx);
    const double hy = static_cast<double>(dy);
    // dx/2 and dy/2 are integer halves, truncated towards zero, taken before the conversion to
    // double.
    const double halfX = static_cast<double>(dx / 2);
    const double halfY = static_cast<double>(dy / 2);

    painter.setPen(DrawingTools.objGreyThinPen);
    painter.drawLine(from, to);
    // The two head strokes leave the midpoint backwards, turned about 27° to each side, so the
    // head sits at the midpoint and points at the end. In the example the midpoint (15,20) gets
    // strokes to (13,9) and (5,15).
    painter.drawLine(middle, middle - QPoint(Offset(k * (hx - halfY)), Offset(k * (hy + halfX))));
    painter.drawLine(middle, middle - QPoint(Offset(k * (hx + halfY)), Offset(k * (hy - halfX))));
    // The bar across the start is the direction turned 90°, about 10 pixels each way. In the
    // example it runs from (-8,6) to (8,-6).
    const QPoint bar(Offset(k * -hy), Offset(k * hx));
    painter.drawLine(from + bar, from - bar);
}

void CPlanViewRenderer::DrawMarker(QPainter& painter, QPoint point, bool bOn) const
{
    // save and restore give the caller's painter back its pen and brush.
    painter.save();
    painter.setPen(QPen(bOn ? QColor(0, 200, 0) : QColor(0, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(point.x() - 2, point.y() - 2, 2, 2));
    painter.restore();
}
