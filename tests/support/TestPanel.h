#pragma once

#include "model/DrawingPanel.h"

// A drawing panel of a chosen size that counts repaint and focus requests.
class TestPanel final : public IDrawingPanel {
  public:
    TestPanel(int width, int height) : width(width), height(height) {}
    IRECT Bounds() const override { return IRECT{height, 0, 0, width}; }
    void Refresh() override { ++refreshes; }
    void Focus() override { ++focuses; }

    int width;
    int height;
    int refreshes = 0;
    int focuses = 0;
};
