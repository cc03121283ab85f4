#include "ui/CFrmAnnonateWindow.h"

#include "base/MessageTable.h"
#include "engine/C2DCalculation.h"
#include "view2d/PlanViewRenderer.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// The caption strip above the entries.
constexpr int kCaptionHeight = 20;
constexpr int kCaptionPoints = 8;
// Room the window keeps around its entries.
constexpr int kExtraWidth = 5;
constexpr int kExtraHeight = 25;
constexpr int kMinimumWidth = 20;

// The black panel that shows the entries.
class KeyPanel final : public QWidget {
  public:
    KeyPanel(const C2DCalculation& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
    {
        setObjectName("AnnonatePanel");
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        CFrmAnnonateWindow::DrawAnnotWnd(painter, m_engine);
    }

  private:
    const C2DCalculation& m_engine;
};

bool HasRegions(const C2DCalculation& engine)
{
    return engine.VNData->ReservoirAreal.iNumRegions > 0 && engine.VNData->NodesInUse() > 0;
}
} // namespace

CFrmAnnonateWindow::CFrmAnnonateWindow(C2DCalculation& engine, QWidget* panel)
    : QWidget(panel), m_engine(engine)
{
    setObjectName("CFrmAnnonateWindow");
    setWindowTitle(QString::fromStdString(engine.RTData->resManager.Text("KeyWindowName")));
    // The key paints all of itself: its repaints never repaint the panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 50, 40);
    AnnonatePanel = new KeyPanel(engine, this);
    AnnonatePanel->setGeometry(0, kCaptionHeight, 50, 40 - kCaptionHeight);
    // A double click anywhere on the key reaches the window.
    AnnonatePanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No press, release or wheel turn on the key reaches the plan below it,
    // where it would draw, select or pan.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    // The key follows every repaint of the panel, once the paint is over.
    panel->installEventFilter(this);
}

QSize CFrmAnnonateWindow::DrawAnnotWnd(QPainter& surface, const C2DCalculation& engine)
{
    const VNResData& model = *engine.VNData;
    const CResourceManager& texts = engine.RTData->resManager;
    QFont font(QString::fromStdString(texts.Text("DRAW_FONT")));
    font.setPointSizeF(7.0);
    surface.setFont(font);
    const QFontMetrics metrics(font, surface.device());
    int iMaxWidth = kMinimumWidth;
    int iHeight = 0;
    // One entry: a box of the given width and colour with the text at its
    // top left.
    auto entry = [&](const QString& text, int boxWidth, const QColor& colour) {
        const int height = metrics.height() + 2;
        surface.fillRect(QRect(0, iHeight, boxWidth, height), colour);
        surface.setPen(Qt::black);
        surface.drawText(QRect(0, iHeight, boxWidth, height), Qt::AlignLeft | Qt::AlignTop, text);
        iHeight += height;
        iMaxWidth = std::max(iMaxWidth, metrics.horizontalAdvance(text) + 3);
    };
    const int radial = model.ResGeometry.iNumRadialRegions;
    if (radial > 1) {
        const QString text = QString::fromStdString(texts.Text("ST_KEY_RADIAL"));
        entry(text, metrics.horizontalAdvance(text) + 10, Qt::white);
    }
    const std::string regionText = texts.Text("ST_KEY_REGION");
    const int boxWidth =
        metrics.horizontalAdvance(QString::fromStdString(vn::FormatText(regionText, {"999"}))) + 10;
    const int layer = std::clamp(engine.RTData->iCurrentSubLayer, 0, vn::kMaxSubLayers - 1);
    const auto& regions = model.ReservoirAreal.Regions;
    for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r) {
        const int number = r + 1 + (radial > 1 ? 1 : 0);
        // Region records are addressed by material region for their colours.
        const int q = r + radial - 1;
        const QColor colour =
            q >= 0 && q < static_cast<int>(regions.size())
                ? CPlanViewRenderer::PaletteColour(regions[q].iColourIndex[layer], 255)
                : QColor(Qt::white);
        entry(QString::fromStdString(vn::FormatText(regionText, {std::to_string(number)})),
              boxWidth, colour);
    }
    return QSize(iMaxWidth, iHeight);
}

void CFrmAnnonateWindow::DrawAnnotWnd()
{
    if (!m_engine.bShowRegionKey || !HasRegions(m_engine)) {
        hide();
        return;
    }
    // The size of the entries, measured on the key's own surface.
    QImage measure(1, 1, QImage::Format_ARGB32);
    QPainter painter(&measure);
    const QSize entries = DrawAnnotWnd(painter, m_engine);
    painter.end();
    const QSize size(entries.width() + kExtraWidth, entries.height() + kExtraHeight);
    setGeometry(0, 0, size.width(), size.height());
    AnnonatePanel->setGeometry(0, kCaptionHeight, size.width(), size.height() - kCaptionHeight);
    show();
    raise();
    AnnonatePanel->update();
    update();
}

void CFrmAnnonateWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont captionFont = font();
    captionFont.setPointSize(kCaptionPoints);
    painter.setFont(captionFont);
    const QRect caption(0, 0, width(), kCaptionHeight);
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}

void CFrmAnnonateWindow::HideKey()
{
    m_engine.bShowRegionKey = false;
    hide();
}

void CFrmAnnonateWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    HideKey();
}

void CFrmAnnonateWindow::closeEvent(QCloseEvent* event)
{
    if (bMainFormClosed) {
        event->accept();
        return;
    }
    event->ignore();
    HideKey();
}

bool CFrmAnnonateWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_redrawPending) {
        m_redrawPending = true;
        QTimer::singleShot(0, this, [this] {
            m_redrawPending = false;
            DrawAnnotWnd();
        });
    }
    return QWidget::eventFilter(watched, event);
}
