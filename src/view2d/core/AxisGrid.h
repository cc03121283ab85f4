#pragma once

#include "model/records/ValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One labelled line of the axis grid: a pixel column (vertical line) or row
// (horizontal line) across the whole panel, its world value in the user's
// length unit, the label text and the label's top-left pixel.
struct AXIS_LINE {
    int32_t iPixel = 0;
    double dUserValue = 0.0;
    std::string szLabel;
    IPOINT ptLabel;
};

// What the axes of one frame show: the grid lines (minor-axis pen) and, when
// the world origin lies strictly inside the panel, the two axes (major-axis
// pen) labelled 0. The drawing only paints this.
struct AXIS_GRID {
    std::vector<AXIS_LINE> VerticalLines;
    std::vector<AXIS_LINE> HorizontalLines;
    bool bShowXAxis = false; // the horizontal axis y = 0
    AXIS_LINE XAxis;
    bool bShowYAxis = false; // the vertical axis x = 0
    AXIS_LINE YAxis;
};

namespace vn {
// A label's text: fixed-point with two decimals when the axis spacing (user
// units) is below 1, otherwise one decimal, with the decimal separator of the
// user-interface culture. Independent of the C locale.
std::string AxisLabelText(double userValue, double userSpacing);
} // namespace vn
