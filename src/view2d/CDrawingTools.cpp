/*
 * Builds every pen, brush and font of the plan view once, from the colour-scheme fields and the
 * given font family. Only the major-axes pen carries the fill alpha. SetAlphaBlending rebuilds it,
 * and the renderer calls that each frame.
 */
#include "view2d/CDrawingTools.h"

#include <algorithm>

namespace {
constexpr double kNodeFontPoints = 8.75;
constexpr double kHighlightNodeFontPoints = 10.75;

QPen SolidPen(const QColor& colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

QPen DashedPen(const QColor& colour, qreal width, const QList<qreal>& dashes)
{
    QPen pen = SolidPen(colour, width);
    pen.setDashPattern(dashes);
    return pen;
}

// Label fonts are bold. The sans-serif style hint steers font matching when the family is missing.
QFont LabelFont(const std::string& family, double points)
{
    QFont font(QString::fromStdString(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}
} // namespace

CDrawingTools::CDrawingTools(const std::string& fontFamily)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);
    const QColor grey(128, 128, 128);

    // The scheme members already hold their defaults here, because member initialisers run before
    // the constructor body.
    objBackgroundBrush = QBrush(BackGround);
    objForegroundBrush = QBrush(ForeGround);
    objForeGroundPen_1 = SolidPen(ForeGround, 1);
    objForeGroundPen_2 = SolidPen(ForeGround, 2);
    objForeGroundPen_3 = SolidPen(ForeGround, 3);
    objForeGroundPen_5 = SolidPen(ForeGround, 5);
    objDottedForeGroundPen_2 = DashedPen(ForeGround, 2, dashValues);
    objHighlightCPBoundPen1 = SolidPen(ForeGround, 6);

    // Width 0: one pixel whatever the scale.
    objMinorAxesPen = SolidPen(QColor(0, 128, 0), 0);
    objThinBlackDottedPen = DashedPen(black, 2, dashValues);
    objBlackDottedPen = DashedPen(black, 3, dashValues);
    objThinBlackPen = SolidPen(black, 2);
    objThickBlackPen = SolidPen(black, 5);
    objWhiteDottedPen = DashedPen(white, 2, dashValues);
    objWhitePenVeryThin = SolidPen(white, 2);
    objWhitePenThin = SolidPen(white, 3);
    objWhitePenThick = SolidPen(white, 5);
    objRedPenVeryThin = SolidPen(red, 2);
    objGreyDottedPen = DashedPen(grey, 2, dashValues);
    objGreyThinPen = SolidPen(grey, 2);
    objGreyPen = SolidPen(grey, 3);
    objHighlightCPBoundPen2 = SolidPen(QColor(255, 165, 0), 4);
    objRegionsOFFOutlinePen = DashedPen(QColor(0, 0, 255), 2, dashValues);
    objWhiteBrush = QBrush(white);
    objRedBrush = QBrush(red);
    objGreenBrush = QBrush(QColor(0, 200, 0));
    objGreyBrush = QBrush(grey);
    objNodeFont = LabelFont(fontFamily, kNodeFontPoints);
    objHightLightNodeFont = LabelFont(fontFamily, kHighlightNodeFontPoints);
    // Called last, with the default alpha of 200, so the major-axes pen exists before any frame is
    // drawn.
    SetAlphaBlending(iAlphaBlending);
}

void CDrawingTools::SetAlphaBlending(int alpha)
{
    // Out-of-range alphas are pinned to the ends and kept in the field: 300 becomes 255 and -5
    // becomes 0.
    iAlphaBlending = std::clamp(alpha, 0, 255);
    // Red, 2 wide. DrawAxes reads this pen's colour and width to fill the major axes as
    // rectangles.
    objMajorAxesPen = SolidPen(QColor(255, 0, 0, iAlphaBlending), 2);
}
