/*
 * Implements the plan-view panel. It paints the shown engine's frames through a CPlanViewRenderer
 * that is created lazily and draws the interaction overlays on top of them. Two flags steer
 * painting: m_frameValid says the buffer holds a current frame, and m_overlayOnly says the pending
 * paint was requested only for overlay changes, so paintEvent can show the buffer again instead of
 * drawing a new frame. Refresh clears both flags, and the overlay setters repaint just the area
 * their old and new shapes cover. While a modal dialog is open, input is swallowed and view
 * updates are retried through a single pending timer.
 */
#include "ui/DrawingPanel.h"

#include "engine/C2DCalculation.h"

#include "base/Platform.h"
#include "session/ModuleState.h"
#include "view2d/PlanViewRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {
// Room around an overlay line for its width.
constexpr int kOverlayMargin = 3;
// How soon a view update held back by an open dialog is tried again.
constexpr int kRetryMilliseconds = 50;

// These are the user gestures that event() drops while a modal dialog is open; paint, resize and
// timer events still go through.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
} // namespace

CDrawingPanel::CDrawingPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With an opaque paint event and no auto-fill, Qt does not clear the background first, so
    // every branch of paintEvent must cover the whole panel.
    setAutoFillBackground(false);
}

CDrawingPanel::~CDrawingPanel() = default;

IRECT CDrawingPanel::Bounds() const
{
    const QRect r = rect();
    // The values are passed in the order top+height, left, top, left+width; a 640×480 panel at the
    // origin gives {480, 0, 0, 640}.
    return IRECT{r.top() + r.height(), r.left(), r.top(), r.left() + r.width()};
}

void CDrawingPanel::Refresh()
{
    m_frameValid = false;
    m_overlayOnly = false;
    update();
}

void CDrawingPanel::Focus()
{
    setFocus(Qt::OtherFocusReason);
}

void CDrawingPanel::SetEngine(C2DCalculation* engine)
{
    m_engine = engine;
    // Dropping the renderer makes the next call to Renderer() build one for the new engine.
    m_renderer.reset();
    UpdateView();
}

void CDrawingPanel::UpdateView()
{
    C2DCalculation* engine = ShownEngine();
    if (engine == nullptr) {
        Refresh();
        return;
    }
    // The frame is marked stale so that the next paint redraws it; m_viewUpdatePending keeps at
    // most one retry timer alive, and that timer retries every 50 ms until the dialog closes.
    if (vn::ModalDialogOpen()) {
        m_frameValid = false;
        if (!m_viewUpdatePending) {
            m_viewUpdatePending = true;
            // Because the timer has this panel as its context, Qt drops it if the panel is
            // destroyed first.
            QTimer::singleShot(kRetryMilliseconds, this, [this] {
                m_viewUpdatePending = false;
                UpdateView();
            });
        }
        return;
    }
    engine->objView.DoPaint();
}

bool CDrawingPanel::event(QEvent* event)
{
    // The operation that opened the dialog is still running: no gesture may
    // start another one on the model it is in the middle of changing.
    if (IsInput(event->type()) && vn::ModalDialogOpen()) {
        // Accepting the event and returning true keeps it from reaching QWidget's own handlers.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

C2DCalculation* CDrawingPanel::ShownEngine() const
{
    C2DCalculation* engine =
        m_engine != nullptr ? m_engine : CFrmMainStatics::objC2DCalculation.get();
    // The panel shows nothing when the engine draws on another panel; paintEvent then fills it
    // with black.
    if (engine == nullptr || engine->m_pPanel != this)
        return nullptr;
    return engine;
}

CPlanViewRenderer* CDrawingPanel::Renderer()
{
    C2DCalculation* engine = ShownEngine();
    if (engine == nullptr)
        return nullptr;
    // A new renderer is made when there is none, or when the one held belongs to a different
    // engine; whether its buffer could be made is stored in bUsingDirectDraw.
    if (!m_renderer || &m_renderer->Engine() != engine) {
        m_renderer = std::make_unique<CPlanViewRenderer>(*engine);
        engine->RTData->bUsingDirectDraw = m_renderer->InitializeDrawingBuffer(width(), height());
        m_frameValid = false;
    }
    return m_renderer.get();
}

const QImage& CDrawingPanel::Frame() const
{
    // Without a renderer, a reference to a member null image is returned.
    return m_renderer ? m_renderer->Buffer() : m_noFrame;
}

void CDrawingPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    C2DCalculation* engine = ShownEngine();
    if (engine == nullptr)
        return;
    const bool sameEngine = m_renderer && &m_renderer->Engine() == engine;
    // A resize to the size the buffer has already keeps the frame: the view
    // is the same.
    if (sameEngine && !m_renderer->Buffer().isNull() && m_renderer->Buffer().size() == size()) {
        engine->RTData->bUsingDirectDraw = true;
        return;
    }
    if (sameEngine) {
        engine->RTData->bUsingDirectDraw = m_renderer->InitializeDrawingBuffer(width(), height());
    } else {
        // A new renderer makes its buffer at the new size itself.
        Renderer();
    }
    // The view is brought up to date with the new size only after the buffer matches it.
    UpdateView();
}

void CDrawingPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    CPlanViewRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The elevation view shows no plan.
    if (renderer->Engine().RTData->bElevation) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // A change of the overlays alone shows the frame already drawn.
    const bool reuse = m_overlayOnly && m_frameValid && renderer->UsingBuffer();
    m_overlayOnly = false;
    if (reuse) {
        renderer->FlipBuffers(painter);
    } else if (renderer->DoPaint(painter)) {
        // When DoPaint drew straight onto the panel, nothing is kept, so later overlay changes
        // still draw a full frame.
        m_frameValid = renderer->UsingBuffer();
    } else if (!renderer->Buffer().isNull()) {
        // Nothing to paint (a template preview is open): the last frame stays.
        renderer->FlipBuffers(painter);
    } else {
        painter.fillRect(rect(), Qt::black);
    }

    // The overlays are drawn after the frame in every branch, in this order, so later overlays lie
    // on top of earlier ones.
    renderer->DrawSliderMarker(painter);
    if (m_marker)
        renderer->DrawMarker(painter, m_marker->point, m_marker->on);
    if (m_zoomRectangle) {
        // Drawn plainly, whatever state the frame's drawing left behind.
        painter.save();
        painter.resetTransform();
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(renderer->DrawingTools.objForeGroundPen_1);
        painter.setBrush(Qt::NoBrush);
        // The sides run through both pointer pixels.
        const QPoint a = m_zoomRectangle->from;
        const QPoint b = m_zoomRectangle->to;
        // From (10,20) to (4,30) this gives a rectangle at (4,20) that is 6 wide and 10 high; a
        // rectangle outlined with a pen spans one pixel more, so both pointer pixels lie on its
        // sides.
        painter.drawRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
                         std::abs(a.y() - b.y()));
        painter.restore();
    }
    if (m_rubberBand) {
        // The rubber band is drawn red only when the model's pen colour is the red constant.
        const bool red = renderer->Engine().RTData->cPenColor == CReservoirData::kPenColourRed;
        CPlanViewRenderer::DrawRubberBandLine(painter, m_rubberBand->from, m_rubberBand->to, red);
    }
}

QRect CDrawingPanel::LineArea(const Line& line)
{
    // Normalising handles drags to the left or upwards: (10,10)→(5,20) becomes (5,10)-(10,20) and
    // is then grown by 3 pixels on each side to (2,7)-(13,23).
    return QRect(line.from, line.to)
        .normalized()
        .adjusted(-kOverlayMargin, -kOverlayMargin, kOverlayMargin, kOverlayMargin);
}

void CDrawingPanel::UpdateOverlay(const QRect& area)
{
    // A pending new frame stays pending.
    if (m_frameValid)
        m_overlayOnly = true;
    update(area);
}

void CDrawingPanel::SetOverlayLine(std::optional<Line>& overlay, IPOINT from, IPOINT to)
{
    // With no previous overlay the old area is an empty QRect, and its union with the new area is
    // just the new area.
    const QRect area = overlay ? LineArea(*overlay) : QRect();
    overlay = Line{QPoint(from.x, from.y), QPoint(to.x, to.y)};
    // Repainting the union of both areas erases the old line and draws the new one.
    UpdateOverlay(area.united(LineArea(*overlay)));
}

void CDrawingPanel::ClearOverlayLine(std::optional<Line>& overlay)
{
    if (!overlay)
        return;
    const QRect area = LineArea(*overlay);
    overlay.reset();
    UpdateOverlay(area);
}

void CDrawingPanel::SetRubberBand(IPOINT start, IPOINT end)
{
    SetOverlayLine(m_rubberBand, start, end);
}

void CDrawingPanel::ClearRubberBand()
{
    ClearOverlayLine(m_rubberBand);
}

void CDrawingPanel::SetMarker(IPOINT point, bool bOn)
{
    // A marker's area is its pixel grown by 4 on each side, 9×9 pixels in all.
    const QRect previous =
        m_marker ? QRect(m_marker->point, m_marker->point).adjusted(-4, -4, 4, 4) : QRect();
    m_marker = Marker{QPoint(point.x, point.y), bOn};
    UpdateOverlay(previous.united(QRect(m_marker->point, m_marker->point).adjusted(-4, -4, 4, 4)));
}

void CDrawingPanel::ClearMarker()
{
    if (!m_marker)
        return;
    const QRect area = QRect(m_marker->point, m_marker->point).adjusted(-4, -4, 4, 4);
    m_marker.reset();
    UpdateOverlay(area);
}

void CDrawingPanel::SetZoomRectangle(IPOINT corner, IPOINT opposite)
{
    SetOverlayLine(m_zoomRectangle, corner, opposite);
}

void CDrawingPanel::ClearZoomRectangle()
{
    ClearOverlayLine(m_zoomRectangle);
}

void CDrawingPanel::RefreshOverlays()
{
    // The whole panel is repainted, but still as an overlay-only paint, so a valid frame is not
    // redrawn.
    UpdateOverlay(rect());
}
