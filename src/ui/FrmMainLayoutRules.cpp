/*
 * Sizes the plan view's drawing panel from the back panel's size and places it below the read-out,
 * past the draw toolbar.
 */
#include "ui/FrmMainLayoutRules.h"

#include <algorithm>
#include <cstdlib>

namespace vn::ui {
int DrawingPanelWidth(int backWidth)
{
    const int w = backWidth - 100;
    const int d = std::abs(w - kBasePanelWidth);
    // For example, a back width of 900 gives w = 800 and d = 67, so k = 6 + 1 (the remainder 7
    // exceeds 5), and the width is 803.
    const int k = d / 10 + (d % 10 > 5 ? 1 : 0);
    const int width = w > kBasePanelWidth ? kBasePanelWidth + 10 * k : kBasePanelWidth - 10 * k;
    return std::max(1, width);
}

int DrawingPanelHeight(int backHeight)
{
    int h = backHeight - 75;
    h += h % 2;
    return std::max(2, h);
}

BackPanelLayout LayOutBackPanel(int backWidth, int backHeight, int toolbarWidth)
{
    const int left = std::max(kPanelLeft, toolbarWidth + kToolbarGap + 2);
    return {QRect(left, kPanelTop, DrawingPanelWidth(backWidth), DrawingPanelHeight(backHeight))};
}
} // namespace vn::ui
