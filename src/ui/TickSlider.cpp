#include "ui/TickSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
constexpr int kTickRoom = 14;
constexpr int kTickLength = 6;
} // namespace

CTickSlider::CTickSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // Room below the handle for the marks.
    setMinimumHeight(sizeHint().height() + kTickRoom);
}

void CTickSlider::ClearTicks()
{
    m_ticks.clear();
    update();
}

void CTickSlider::AddTick(int position)
{
    m_ticks.push_back(position);
    update();
}

void CTickSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (m_ticks.empty() || maximum() <= minimum())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels from half a handle in from the left to half
    // a handle in from the right.
    const int span = width() - handle.width();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const int tick : m_ticks) {
        const int x =
            handle.width() / 2 + QStyle::sliderPositionFromValue(minimum(), maximum(), tick, span);
        painter.drawLine(x, height() - kTickLength, x, height() - 1);
    }
}
