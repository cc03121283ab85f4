#pragma once

#include "model/records/ValueRecords.h"

// The drawing panel of the plan view as the engine sees it: its size, and
// requests to repaint it and give it the keyboard focus.
class IDrawingPanel {
  public:
    virtual ~IDrawingPanel() = default;
    virtual IRECT Bounds() const = 0;
    virtual void Refresh() = 0;
    virtual void Focus() = 0;
};
