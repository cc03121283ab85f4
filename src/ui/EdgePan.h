#pragma once

#include "model/records/ValueRecords.h"

#include <vector>

// Panning while a line is drawn past the drawing panel's border: the view
// follows the line's end along the line's direction.
namespace vn::ui {

struct PanStep {
    int dx = 0;
    int dy = 0;
    bool operator==(const PanStep&) const = default;
};

// A floating-point pixel offset as a whole number of pixels: truncated
// towards zero, clamped to +-kMaxPanPixels; 0 for a value that is not finite
// (the slope of a vertical or horizontal line).
inline constexpr int kMaxPanPixels = 32767;
int PanPixels(double value);

// The pans for a line from `start` to `end` on a panel of the given size, one
// for each border the end lies beyond, in the order right, left, bottom, top.
// Beyond a side border the line pans by the overshoot in x and by the
// overshoot times the slope in y; beyond the top or bottom the other way
// round. A vertical line pans only in y beyond the top or bottom and only in
// x beyond a side; a horizontal one the same way round.
std::vector<PanStep> EdgePanSteps(IPOINT start, IPOINT end, int width, int height);

} // namespace vn::ui
