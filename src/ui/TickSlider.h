#pragma once

#include <QSlider>

#include <vector>

// A horizontal slider with tick marks at chosen positions rather than at
// regular intervals: the control points along a line.
class CTickSlider final : public QSlider {
  public:
    explicit CTickSlider(QWidget* parent = nullptr);

    void ClearTicks();
    void AddTick(int position);
    const std::vector<int>& Ticks() const { return m_ticks; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<int> m_ticks;
};
