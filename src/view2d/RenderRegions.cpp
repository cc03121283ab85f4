// The reservoir shape: its order of drawing, the filled (or outlined)
// regions and the radial composite zone around the well.
#include "engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

void CPlanViewRenderer::DrawReservoirShape(QPainter& painter)
{
    if (m_engine.VNData->NodesInUse() < 2)
        return;
    // The drawing mode ("Blend" or "Overwrite") only sets the alpha of the
    // region fills, which every fill uses; nothing else depends on it.
    ForgetTextsForOtherResolutions(painter);
    RefreshControlPointPixels();
    DrawRegions(painter);
    DrawOutline(painter);
    DrawNoFlowBoundaries(painter);
    DrawConstantPressureEdges(painter);
    DrawNodeLabels(painter);
    DrawHighlights(painter);
    DrawSelection(painter);
    DrawMovementArrow(painter);
}

void CPlanViewRenderer::RefreshControlPointPixels()
{
    // Control points are numbered on from the node count, line by line and
    // point by point, as they stand in the regions' vertex lists.
    m_controlPointPixels.clear();
    const AREAL_CONFIG& config = m_engine.VNData->ResGeometry.ArealConfig;
    const int lines = LinesInUse();
    for (int l = 0; l < lines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        const int points = std::clamp(line.iNumControlPoints, 0, vn::kMaxControlPoints);
        for (int k = 0; k < points; ++k)
            m_controlPointPixels.push_back(
                WorldPixel(line.ControlPoints[k].x, line.ControlPoints[k].y));
    }
}

bool CPlanViewRenderer::BuildRegionPolygon(int region, int nodes)
{
    const RESERVOIR_REGION& record = m_engine.VNData->ReservoirAreal.Regions[region];
    const auto& area = m_engine.VNData->ResGeometry.Area;
    // The vertex list has room for 1010 entries, nodes and control points.
    const int count = std::clamp(record.iNumNodes, 0, vn::kMaxRegionNodes);
    const int controlPoints = static_cast<int>(m_controlPointPixels.size());
    m_polygon.clear();
    for (int position = 0; position < count; ++position) {
        const int entry = record.Nodes[position];
        if (entry >= 0 && entry < nodes) {
            const IPOINT pixel = area[entry].ptScreen;
            m_polygon.append(QPoint(pixel.x, pixel.y));
        } else if (entry >= nodes && entry - nodes < controlPoints) {
            m_polygon.append(m_controlPointPixels[entry - nodes]);
        }
        // An entry that names neither a node nor a control point is left out.
    }
    if (m_polygon.size() == 2)
        m_polygon.append(m_polygon.front()); // a line closed into a triangle
    return m_polygon.size() >= 3;
}

void CPlanViewRenderer::DrawRegions(QPainter& painter)
{
    const VNResData& model = *m_engine.VNData;
    const CReservoirData& rt = *m_engine.RTData;
    if (model.ResGeometry.ArealConfig.iNoLines < 0)
        return;
    const auto& regions = model.ReservoirAreal.Regions;
    const RegionalMaterialTable& materials = model.MaterialProperties.Regional;
    const int count = model.RegionsInUse();
    const int radial = model.ResGeometry.iNumRadialRegions;
    const int layer = std::clamp(rt.iCurrentSubLayer, 0, vn::kMaxSubLayers - 1);
    const int nodes = m_engine.VNData->NodesInUse();

    // The composite zone is cut out of the region that holds the well.
    const std::optional<QRect> zone = RadialCompositeRect();
    const QPoint well = WorldPixel(model.WellConfig.dXPosition, model.WellConfig.dYPosition);

    for (int r = 0; r < count; ++r) {
        if (!BuildRegionPolygon(r, nodes))
            continue;
        const bool cut = zone && m_polygon.containsPoint(well, Qt::WindingFill);
        QPainterPath area;
        if (cut) {
            QPainterPath polygon;
            polygon.setFillRule(Qt::WindingFill);
            polygon.addPolygon(m_polygon);
            polygon.closeSubpath();
            QPainterPath ellipse;
            ellipse.addEllipse(QRectF(*zone));
            // Exclusive or of the two areas.
            area = polygon.united(ellipse).subtracted(polygon.intersected(ellipse));
        }

        if (!rt.bShowRegionColours) {
            painter.setPen(DrawingTools.objRegionsOFFOutlinePen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(m_polygon);
            if (cut)
                painter.drawEllipse(*zone);
            continue;
        }

        // Region records are addressed by material region for their colours.
        const int q = r + radial - 1;
        if (q < 0 || q >= static_cast<int>(regions.size()))
            continue;
        if (materials.IsAllocated() && q < materials.Regions() && !materials(layer, q).bActive)
            continue;
        const QColor colour =
            PaletteColour(regions[q].iColourIndex[layer], DrawingTools.iAlphaBlending);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (cut)
            painter.drawPath(area);
        else
            painter.drawPolygon(m_polygon, Qt::WindingFill);
    }
    painter.setBrush(Qt::NoBrush);
}

std::optional<QRect> CPlanViewRenderer::RadialCompositeRect() const
{
    const std::optional<IRECT> zone = m_engine.objView.GetRadialCompositeRect();
    if (!zone)
        return std::nullopt;
    return QRect(zone->left, zone->top, zone->right - zone->left, zone->bottom - zone->top);
}

void CPlanViewRenderer::DrawRadialComposite(QPainter& painter)
{
    const VNResData& model = *m_engine.VNData;
    const CReservoirData& rt = *m_engine.RTData;
    if (!model.ResGeometry.bDrawn || model.WellConfig.iOrientation == 1)
        return;
    const std::optional<QRect> zone = RadialCompositeRect();
    if (!zone)
        return;
    if (!rt.bShowRegionColours) {
        painter.setPen(DrawingTools.objDottedForeGroundPen_2);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*zone);
        return;
    }
    QColor colour = Qt::white;
    const auto& regions = model.ReservoirAreal.Regions;
    if (rt.bShowColoursByMaterial && !regions.empty()) {
        const int layer = std::clamp(rt.iCurrentSubLayer, 0, vn::kMaxSubLayers - 1);
        colour = PaletteColour(regions[0].iColourIndex[layer], DrawingTools.iAlphaBlending);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(*zone);
    painter.setBrush(Qt::NoBrush);
}
