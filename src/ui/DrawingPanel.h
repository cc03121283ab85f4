#pragma once

#include "model/DrawingPanel.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class C2DCalculation;
class CPlanViewRenderer;

// The plan view's drawing panel. It shows the engine's model when it is the
// engine's panel: each repaint request (Refresh, the engine's DoPaint) draws a
// new frame into the off-screen buffer of the panel's size, which every paint
// then shows. Overlays of the interaction (the rubber-band line and the
// drawing marker, the slider marker of the no-flow dialog) are painted over the shown frame and
// never touch it, so changing them repaints only the overlay. Painting reads the model and the view
// and changes neither; the view follows a change of the panel's size when it happens. While a
// message or file dialog is open, the panel takes no input and leaves the view alone. The panel
// takes the keyboard focus when clicked.
class CDrawingPanel final : public QWidget, public IDrawingPanel {
    Q_OBJECT
  public:
    explicit CDrawingPanel(QWidget* parent = nullptr);
    ~CDrawingPanel() override;

    IRECT Bounds() const override;
    // The model changed: the next paint draws a new frame.
    void Refresh() override;
    void Focus() override;

    // The engine whose model the panel shows; without one, the process's
    // engine.
    void SetEngine(C2DCalculation* engine);

    // The rubber-band line from start to end (pixels), in the colour the
    // model's pen colour chooses; replaces the previous one.
    void SetRubberBand(IPOINT start, IPOINT end);
    void ClearRubberBand();
    bool HasRubberBand() const { return m_rubberBand.has_value(); }
    // The drawing marker at a pixel (green when on).
    void SetMarker(IPOINT point, bool bOn);
    void ClearMarker();
    bool HasMarker() const { return m_marker.has_value(); }
    // The rectangle of a zoom drag between two pixels, in the foreground
    // pen; replaces the previous one.
    void SetZoomRectangle(IPOINT corner, IPOINT opposite);
    void ClearZoomRectangle();
    bool HasZoomRectangle() const { return m_zoomRectangle.has_value(); }
    // The engine's overlay state changed (the no-flow dialog's slider
    // marker): the shown frame is painted again with the overlays.
    void RefreshOverlays();

    // The last frame drawn into the off-screen buffer (null before the first
    // paint or while frames are drawn straight onto the panel).
    const QImage& Frame() const;
    // The renderer of the engine shown, or null without an engine.
    CPlanViewRenderer* Renderer();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Line {
        QPoint from;
        QPoint to;
    };
    struct Marker {
        QPoint point;
        bool on = false;
    };

    // The engine shown: set, or the process's one; null when its panel is
    // another one.
    C2DCalculation* ShownEngine() const;
    // Brings the shown engine's view up to date with the panel and asks for a
    // new frame; while a message or file dialog is open (its event loop runs
    // inside an operation) it only tries again later.
    void UpdateView();
    void UpdateOverlay(const QRect& area);
    // Replaces or removes an overlay between two pixels (the rubber band, the
    // zoom rectangle's diagonal) and repaints the area it covered and covers.
    void SetOverlayLine(std::optional<Line>& overlay, IPOINT from, IPOINT to);
    void ClearOverlayLine(std::optional<Line>& overlay);
    static QRect LineArea(const Line& line);

    C2DCalculation* m_engine = nullptr;
    std::unique_ptr<CPlanViewRenderer> m_renderer;
    bool m_frameValid = false;
    bool m_overlayOnly = false;
    bool m_viewUpdatePending = false;
    std::optional<Line> m_rubberBand;
    std::optional<Marker> m_marker;
    std::optional<Line> m_zoomRectangle;
    QImage m_noFrame;
};
