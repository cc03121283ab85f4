#pragma once

// The drawing panel's mouse modes (CReservoirData::iMouseMode), the tabs its
// gestures lead to and the size at which drawing closes the outline itself.
namespace vn::ui {
inline constexpr int kModeSelect = 1;
inline constexpr int kModeDraw = 2;
inline constexpr int kModeZoom = 3;
inline constexpr int kModePan = 4;
inline constexpr int kModeMove = 5;

inline constexpr int kGeometryTab = 0;
inline constexpr int kWellTab = 1;
inline constexpr int kMaterialTab = 2;
inline constexpr int kModelCheckTab = 4;

inline constexpr int kMaxDrawnOutlineNodes = 20;
} // namespace vn::ui
