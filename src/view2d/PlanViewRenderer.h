#pragma once

#include "view2d/CDrawingTools.h"

#include "base/MapBitmap.h"
#include "model/records/ValueRecords.h"

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QStaticText>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class C2DCalculation;
struct AXIS_LINE;
class QPainter;

// Draws the plan view of the engine's model with QPainter: the whole frame
// (background, snap grid, axes, regions, outline, internal no-flow
// boundaries, constant-pressure edges, node labels, highlights, selection,
// movement arrow, radial composite zone and well) and the overlays of the
// interaction (rubber-band line, marker). The frame is composed in a 32-bit
// off-screen buffer of the panel's size while the model's direct-draw flag is
// set; the panel shows the buffer and paints the overlays over it.
//
// Drawing reads the engine's view window and state and writes back what the
// pointer tests use: every node's pixel, the well's pixels and the index of
// the last outline node.
class CPlanViewRenderer {
  public:
    explicit CPlanViewRenderer(C2DCalculation& engine);
    CPlanViewRenderer(const CPlanViewRenderer&) = delete;
    CPlanViewRenderer& operator=(const CPlanViewRenderer&) = delete;

    C2DCalculation& Engine() const { return m_engine; }

    CDrawingTools DrawingTools;

    // --- Off-screen buffer and paint cycle ---------------------------------
    // (Re)creates the buffer for a panel of this size. False, with a message,
    // when it cannot be made; false without one for an empty panel.
    bool InitializeDrawingBuffer(int width, int height);
    const QImage& Buffer() const { return objBitmap; }
    // True while frames are composed in the buffer (direct drawing).
    bool UsingBuffer() const;
    // One repaint: draws the frame of the view as it stands (into the buffer
    // while it is in use, otherwise onto the panel's painter) and shows the
    // buffer. Reads the model and the view, changes neither. False when there
    // is nothing to paint (a template preview is open).
    bool DoPaint(QPainter& panel);
    // Copies the buffer onto the panel at (0, 0).
    void FlipBuffers(QPainter& panel) const;

    // --- The frame and its parts ---------------------------------------------
    // One whole frame of the view as CViewWindow::PreparePaint left it:
    // nothing in the elevation view.
    void DrawStandardPicture(QPainter& painter);
    void ClearScreen(QPainter& painter);
    void DrawSnapGrid(QPainter& painter);
    void DrawAxes(QPainter& painter);
    void DrawReservoirShape(QPainter& painter);
    void DrawRadialComposite(QPainter& painter);
    void DrawWell(QPainter& painter);
    // The map backdrop: the part of the image the view placed
    // (CViewWindow::SetMapPosition), scaled once per change of the view.
    void DrawMapBitmap(QPainter& painter);
    // A small marker at a pixel: green when on, otherwise black.
    void DrawMarker(QPainter& painter, QPoint point, bool bOn) const;
    // The no-flow dialog's slider marker at (dCurrSliderX, dCurrSliderY)
    // while bMovingSlider is set.
    void DrawSliderMarker(QPainter& painter) const;

    // The rubber-band line, drawn with exclusive or: drawing the same line
    // twice leaves the surface as it was. Red and 2 pixels wide, or white and
    // 1 pixel wide.
    static void DrawRubberBandLine(QPainter& painter, QPoint from, QPoint to, bool red);

    // Pixel rectangle of the radial composite zone around the well, or
    // nothing when the model has no zone or the rectangle does not lie wholly
    // inside the panel.
    std::optional<QRect> RadialCompositeRect() const;

    // --- Printing --------------------------------------------------------------
    // The whole frame at the panel's size on a white background (the panel's
    // buffer is left as it was); a null image when it cannot be made.
    QImage RenderPrintFrame();
    // Draws that frame into the target rectangle of any painter, as large as
    // it fits and centred, so that the plan keeps the screen's aspect ratio.
    // False when the frame could not be made.
    bool PrintFrame(QPainter& painter, const QRect& target);
    // The largest rectangle of the frame's aspect ratio inside the target,
    // centred in it; empty when either is empty.
    static QRect FittedRect(const QSize& frame, const QRect& target);

    // The palette colour of an entry with the given alpha.
    static QColor PaletteColour(int index, int alpha);

  private:
    // The visible part of the map image as scaled for the last view: the
    // pixels that fall on the panel, and where they go.
    struct ScaledMap {
        std::shared_ptr<const MapBitmap> bitmap;
        IRECT portion;
        IRECT position;
        QSize panel;
        QImage scaled;
        QPoint origin;
    };
    void ScaleMapPortion(const std::shared_ptr<const MapBitmap>& bitmap);
    // Releases what was made from a map that is gone.
    void ForgetMap();

    // A node label drawn once: its frame, white box and number.
    struct LabelImage {
        QImage image;
        QSize box; // the text's box, without the frame
    };

    int LinesInUse() const;
    QPoint WorldPixel(double x, double y) const;
    // A pixel near enough to the panel for a decoration around it (a label,
    // a node dot, a symbol) to show; pixels far off keep their arithmetic
    // clear of the integer range's ends.
    bool NearPanel(QPoint pixel) const;
    void RefreshControlPointPixels();

    void DrawAxisLabel(QPainter& painter, const AXIS_LINE& line);
    void DrawRegions(QPainter& painter);
    bool BuildRegionPolygon(int region, int nodes);
    void DrawOutline(QPainter& painter);
    void DrawNoFlowBoundaries(QPainter& painter);
    void DrawConstantPressureEdges(QPainter& painter);
    void DrawNodeLabels(QPainter& painter);
    void DrawHighlights(QPainter& painter);
    void DrawSelection(QPainter& painter);
    void DrawMovementArrow(QPainter& painter);
    void DrawHighlightedNode(QPainter& painter, int node);
    void DrawHighlightedEdge(QPainter& painter, int edge);
    void DrawHighlightedLine(QPainter& painter, int line);
    bool LabelsShown() const;
    // The end node of an outline edge, or -1 when it is not an edge.
    int EdgeEnd(int edge) const;
    const LabelImage& Label(QPainter& painter, int id, bool selected, bool highlight);
    // Drops the texts made for a device of another resolution.
    void ForgetTextsForOtherResolutions(QPainter& painter);
    // The pixels of an outline node's dot around the node, for a pen.
    const std::vector<QRect>& NodeDotRects(const QPen& pen);

    void DrawExitPoint(QPainter& painter, QPoint exit, int64_t D, bool toScale);
    void DrawTrajectory(QPainter& painter, QPoint entry);
    void DrawDamageZone(QPainter& painter);
    void DrawEntryPoint(QPainter& painter, QPoint entry, int64_t D, bool toScale, bool active);
    // A world ellipse as a closed polyline of 36 segments: centre, semi-axes
    // and the angle (degrees, counter-clockwise from east) of the first axis.
    void DrawWorldEllipse(QPainter& painter, const QPen& pen, double xc, double yc, double a,
                          double b, double angleDegrees) const;

    C2DCalculation& m_engine;
    QImage objBitmap;
    std::vector<QPoint> m_controlPointPixels;
    QPolygon m_polygon;
    // Label images by variant (selected, highlighted) and node id.
    std::array<std::vector<LabelImage>, 4> m_labelsById;
    std::unordered_map<int64_t, LabelImage> m_otherLabels;
    std::unordered_map<int, std::vector<QRect>> m_nodeDots;
    std::unordered_map<std::string, QStaticText> m_axisLabels;
    int m_textDpi = 0;
    ScaledMap m_map;
    // The map image converted for drawing, and the image it was made from.
    QImage m_mapSource;
    std::shared_ptr<const MapBitmap> m_mapSourceOf;
};
