#pragma once

#include "model/engine/DrawingPanel.h"

#include <QWidget>

// The plan view's drawing panel. It takes the keyboard focus when clicked and
// tells the engine its size.
class CDrawingPanel final : public QWidget, public IDrawingPanel {
    Q_OBJECT
  public:
    explicit CDrawingPanel(QWidget* parent = nullptr);

    IRECT Bounds() const override;
    void Refresh() override;
    void Focus() override;
};
