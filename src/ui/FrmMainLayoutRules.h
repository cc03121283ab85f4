#pragma once

#include <QRect>

// Where the plan view's drawing panel sits in its back panel. The panel is
// 733 pixels wide plus a whole number of 10-pixel steps, so that the view's
// scales change in even steps as the window is resized; its height is even.
namespace vn::ui {
inline constexpr int kBasePanelWidth = 733;
inline constexpr int kPanelLeft = 40; // room for the draw toolbar
inline constexpr int kPanelTop = 34;  // room for the cursor read-out
inline constexpr int kReadoutTop = 5;
inline constexpr int kRowGap = 5;      // between the panel and the row below it
inline constexpr int kSliderGap = 10;  // between the panel and the Y slider
inline constexpr int kToolbarGap = 10; // between the draw toolbar and the panel
inline constexpr int kZoomSliderWidth = 200;

// w = back width - 100 and d = |w - 733|; k = d / 10, rounded up when
// d mod 10 exceeds 5; 733 + 10k when w > 733, else 733 - 10k (at least 1).
int DrawingPanelWidth(int backWidth);
// back height - 75, made even by adding h mod 2 (at least 2).
int DrawingPanelHeight(int backHeight);

struct BackPanelLayout {
    QRect panel;
};
// The panel starts at kPanelLeft, or further right when the draw toolbar
// (`toolbarWidth` wide, kToolbarGap left of the panel) needs more room.
BackPanelLayout LayOutBackPanel(int backWidth, int backHeight, int toolbarWidth = 0);
} // namespace vn::ui
