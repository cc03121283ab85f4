#pragma once

#include <array>

// The 3D view's colour table: indices 1 to 48 are fixed colours, 49 the
// background and 50 its inverse; any other index is transparent black.
namespace vn::view3d {

struct SceneColour {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 0.0F;
    bool operator==(const SceneColour&) const = default;
};

inline constexpr std::array<float, 3> kBackground{0.8F, 0.8F, 1.0F};
inline constexpr int kBackgroundColour = 49;
inline constexpr int kInverseBackgroundColour = 50;

SceneColour ColourOf(int index, const std::array<float, 3>& background = kBackground);

} // namespace vn::view3d
