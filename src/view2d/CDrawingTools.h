#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>

#include <string>

// The pens, brushes and fonts of the plan view. Made once with the view;
// the tools that carry the fill alpha are remade when the alpha changes.
// Lines are drawn with flat ends and mitred corners; dashed pens use dashes
// and gaps of three pen widths.
class CDrawingTools {
  public:
    // The label fonts use the given family (a sans-serif font stands in when
    // it is not installed).
    explicit CDrawingTools(const std::string& fontFamily);

    // Takes the fill alpha (0..255) of region fills and the major axes.
    void SetAlphaBlending(int alpha);

    // The colour scheme.
    QColor BackGround{255, 255, 255};
    QColor ForeGround{0, 0, 0};
    QList<qreal> dashValues{3.0, 3.0};
    int iAlphaBlending = 200;

    // Tools that follow the scheme.
    QBrush objBackgroundBrush;
    QBrush objForegroundBrush;
    QPen objForeGroundPen_1;
    QPen objForeGroundPen_2;
    QPen objForeGroundPen_3;
    QPen objForeGroundPen_5;
    QPen objDottedForeGroundPen_2;
    QPen objHighlightCPBoundPen1;

    // Fixed tools.
    QPen objMajorAxesPen;
    QPen objMinorAxesPen;
    QPen objThinBlackDottedPen;
    QPen objBlackDottedPen;
    QPen objThinBlackPen;
    QPen objThickBlackPen;
    QPen objWhiteDottedPen;
    QPen objWhitePenVeryThin;
    QPen objWhitePenThin;
    QPen objWhitePenThick;
    QPen objRedPenVeryThin;
    QPen objGreyDottedPen;
    QPen objGreyThinPen;
    QPen objGreyPen;
    QPen objHighlightCPBoundPen2;
    QPen objRegionsOFFOutlinePen;
    QBrush objWhiteBrush;
    QBrush objRedBrush;
    QBrush objGreenBrush;
    QBrush objGreyBrush;
    QColor objAxeslabelsColour{255, 128, 0};
    QFont objNodeFont;
    QFont objHightLightNodeFont;

    // Frame colours of node labels: selected and not selected.
    QColor objSelectedLabelColour{0, 200, 0};
    QColor objLabelColour{255, 0, 0};
};
