#pragma once

#include <QLabel>

// A label whose text reads bottom to top, for the narrow column beside the
// vertical scale slider.
class VerticalLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit VerticalLabel(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
