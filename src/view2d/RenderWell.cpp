// The well: its exit point, trajectory and open intervals, damage zone and
// entry point.
#include "base/Angles.h"
#include "engine/C2DCalculation.h"
#include "model/geometry/WellAxis.h"
#include "view2d/PlanViewRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The smallest symbol (pixels) and the arms of the cross (half of it).
constexpr int kMinimumSymbol = 10;
constexpr int kArm = kMinimumSymbol / 2;
constexpr int kEllipseSegments = 36;

// A well counts as deviated only with orientation 0 and a nonzero deviation, so any other
// orientation never gets an exit point or a second damage zone.
bool IsDeviated(const WELL_CONFIG& well)
{
    return well.iOrientation == 0 && well.dDeviation != 0.0;
}

// An active well (moving, highlighted, or selected with a well index above -1) gets the larger,
// thicker entry symbol.
bool IsActive(const C2DCalculation& e)
{
    return e.RTData->bMovingWell || e.RTData->bHighlightWell ||
           (e.RTData->bSomethingSelected && e.RTData->iSelectedWell > -1);
}

// A circle of the given diameter centred on a pixel, offsets by integer
// halves. In doubles: a well drawn to scale can be far wider than the panel.
QRectF Circle(QPoint centre, int64_t diameter)
{
    // Integer halving puts an odd diameter one pixel off centre: diameter 11 gives half 5, so the
    // circle spans centre - 5 to centre + 6.
    const int64_t half = diameter / 2;
    return QRectF(static_cast<qreal>(centre.x() - half), static_cast<qreal>(centre.y() - half),
                  static_cast<qreal>(diameter), static_cast<qreal>(diameter));
}

void DrawCircle(QPainter& painter, const QPen& pen, QPoint centre, int64_t diameter)
{
    // Callers subtract fixed amounts from D, so a diameter that comes out at zero or less draws
    // nothing.
    if (diameter <= 0)
        return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Circle(centre, diameter));
}

void DrawCross(QPainter& painter, const QPen& pen, QPoint centre)
{
    const qreal x = centre.x();
    const qreal y = centre.y();
    painter.setPen(pen);
    painter.drawLine(QLineF(x - kArm, y, x + kArm, y));
    painter.drawLine(QLineF(x, y - kArm, x, y + kArm));
}

} // namespace

// Nothing is drawn before the outline is complete; the entry point comes last so that it lies over
// the trajectory and the damage zone.
void CPlanViewRenderer::DrawWell(QPainter& painter)
{
    const VNResData& model = *m_engine.VNData;
    if (!model.ResGeometry.bDrawn)
        return;
    const WELL_CONFIG& well = model.WellConfig;
    // D is the bore diameter in pixels, raised to at least 10. A bore 4 pixels wide gives D = 10
    // and toScale false; one 30 pixels wide gives D = 30 and toScale true.
    const int64_t D =
        std::max(m_engine.objView.WLength2DLengthX(2.0 * well.dWellBoreRadius), kMinimumSymbol);
    const bool toScale = D > kMinimumSymbol;
    const QPoint entry = WorldPixel(well.dXPosition, well.dYPosition);

    const QPoint exit = WorldPixel(well.dXPositionExit, well.dYPositionExit);
    if (IsDeviated(well) && NearPanel(exit))
        DrawExitPoint(painter, exit, D, toScale);
    DrawTrajectory(painter, entry);
    DrawDamageZone(painter);
    if (NearPanel(entry))
        DrawEntryPoint(painter, entry, D, toScale, IsActive(m_engine));
}

void CPlanViewRenderer::DrawExitPoint(QPainter& painter, QPoint exit, int64_t D, bool toScale)
{
    // To scale, the exit is a grey disc with a cross and a dotted ring. Otherwise it is three
    // nested rings, black, white and grey, each 2 pixels smaller in diameter.
    if (toScale) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(DrawingTools.objGreyBrush);
        painter.drawEllipse(Circle(exit, D - 2));
        painter.setBrush(Qt::NoBrush);
        DrawCross(painter, DrawingTools.objForeGroundPen_2, exit);
        DrawCircle(painter, DrawingTools.objThinBlackDottedPen, exit, D - 4);
        return;
    }
    DrawCircle(painter, DrawingTools.objThickBlackPen, exit, D - 2);
    DrawCircle(painter, DrawingTools.objWhitePenThin, exit, D - 4);
    DrawCircle(painter, DrawingTools.objGreyPen, exit, D - 6);
}

void CPlanViewRenderer::DrawTrajectory(QPainter& painter, QPoint entry)
{
    const WELL_CONFIG& well = m_engine.VNData->WellConfig;
    const C3DLine axis = vn::WellAxisLine(well);
    const auto pixelAt = [&](double t) {
        const CRealPoint point = axis.point_at_t(t);
        return WorldPixel(point.x, point.y);
    };
    // The trajectory ends at the pixel of the drawn length along the well's axis line.
    const QPoint end = pixelAt(vn::WellDrawnLength(well));

    // While the well moves, a dotted grey guide runs along the axis, 1.5 panel widths in world
    // units (ScreenWidth times CurrentScaleX) each way, with a thick white line beneath the red
    // trajectory.
    if (m_engine.RTData->bMovingWell) {
        const double reach = 1.5 * m_engine.objView.ScreenWidth() * m_engine.objView.CurrentScaleX;
        painter.setPen(DrawingTools.objGreyDottedPen);
        painter.drawLine(pixelAt(-reach), pixelAt(reach));
        painter.setPen(DrawingTools.objWhitePenThick);
        painter.drawLine(entry, end);
    }
    painter.setPen(DrawingTools.objRedPenVeryThin);
    painter.drawLine(entry, end);

    // Open intervals are white over the red line, located by the same axis parameter as the
    // trajectory; the count is clamped to the array's size.
    painter.setPen(DrawingTools.objWhitePenVeryThin);
    const int intervals = std::clamp(well.iNumPerforations, 0, vn::kMaxPerforations);
    for (int k = 0; k < intervals; ++k)
        painter.drawLine(pixelAt(well.perforations[k].dStart), pixelAt(well.perforations[k].dEnd));
}

void CPlanViewRenderer::DrawDamageZone(QPainter& painter)
{
    const VNResData& model = *m_engine.VNData;
    const WELL_CONFIG& well = model.WellConfig;
    int damageLayer = -1;
    const double R = m_engine.VNData->GetMaxDamageRadius(damageLayer);
    // The damage zone is drawn only when its radius spans more than 10 pixels.
    if (m_engine.objView.WLength2DLengthX(R) <= kMinimumSymbol)
        return;
    const bool horizontal = well.iOrientation == 1;
    // The footprint's major axis is R divided by sin(inclination). For example, deviation 60 gives
    // inclination 30 degrees, stretch 0.5 and a major axis of 2R; deviation 0 gives a circle.
    const double inclination =
        horizontal ? std::numbers::pi / 2.0 : vn::DegToRad(90.0 - well.dDeviation);
    const double azimuth = horizontal ? 0.0 : vn::WellAzimuthToLineAzimuth(well.dAzimuth);
    const double stretch = std::sin(inclination);
    // A well lying in the plane has no finite footprint to draw.
    if (!(std::fabs(stretch) > 1e-9))
        return;
    // The clearance is 1.2 times the damage radius, or 12 bore radii when that radius is not
    // positive.
    const double clearance = R > 0.0 ? 1.2 * R : 12.0 * well.dWellBoreRadius;

    const auto drawAt = [&](double x, double y, const QPen& clearancePen) {
        DrawWorldEllipse(painter, DrawingTools.objWhiteDottedPen, x, y, R / stretch, R, azimuth);
        if (m_engine.RTData->bMovingWell)
            DrawWorldEllipse(painter, clearancePen, x, y, clearance / stretch, clearance, azimuth);
    };
    drawAt(well.dXPosition, well.dYPosition, DrawingTools.objThinBlackPen);
    // A deviated well repeats the zone at its exit point, with a dotted clearance ring.
    if (IsDeviated(well))
        drawAt(well.dXPositionExit, well.dYPositionExit, DrawingTools.objThinBlackDottedPen);
}

void CPlanViewRenderer::DrawEntryPoint(QPainter& painter, QPoint entry, int64_t D, bool toScale,
                                       bool active)
{
    // An active well's rings are one step larger (D + 2 and D) than an inactive well's (D and D -
    // 2).
    if (active) {
        DrawCircle(painter, DrawingTools.objThickBlackPen, entry, D + 2);
        DrawCircle(painter, DrawingTools.objWhitePenThick, entry, D);
    } else {
        DrawCircle(painter, DrawingTools.objThickBlackPen, entry, D);
        DrawCircle(painter, DrawingTools.objWhitePenThin, entry, D - 2);
    }
    // To scale, a background disc clears the inside before the cross is drawn; the red ring at D -
    // 4 always goes on top.
    if (toScale) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(DrawingTools.objBackgroundBrush);
        painter.drawEllipse(Circle(entry, D - 2));
        painter.setBrush(Qt::NoBrush);
        DrawCross(painter,
                  active ? DrawingTools.objForeGroundPen_5 : DrawingTools.objForeGroundPen_2,
                  entry);
    }
    DrawCircle(painter, DrawingTools.objRedPenVeryThin, entry, D - 4);
}

void CPlanViewRenderer::DrawWorldEllipse(QPainter& painter, const QPen& pen, double xc, double yc,
                                         double a, double b, double angleDegrees) const
{
    // A non-finite axis, such as one divided by a near-zero stretch, is not drawn.
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    const double phi = vn::DegToRad(angleDegrees);
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    QPolygon points;
    points.reserve(kEllipseSegments);
    for (int i = 0; i < kEllipseSegments; ++i) {
        const double t = 2.0 * std::numbers::pi * i / kEllipseSegments;
        // This is the ellipse rotated by phi about its centre. Each point is mapped to a pixel
        // separately, so the polygon follows the view's own world-to-pixel conversion.
        const double x = xc + a * std::cos(t) * cosPhi - b * std::sin(t) * sinPhi;
        const double y = yc + a * std::cos(t) * sinPhi + b * std::sin(t) * cosPhi;
        points.append(WorldPixel(x, y));
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(points);
}
