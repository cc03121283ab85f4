#pragma once

#include <QImage>

#include <optional>

class C2DCalculation;

namespace vn::view3d {

// The 3D view of the engine's model rendered without a window, into a
// picture of width x height: an off-screen compatibility-profile context and
// a frame buffer object. `fov` is the vertical field of view in degrees. The
// reservoir is drawn whole, faces inside the model included, or seen from
// outside, as `wholeReservoir` says; unset, as the camera needs. A null
// picture when no OpenGL context can be made (no display).
QImage Render3DPicture(C2DCalculation& engine, int width, int height, double fov = 45.0,
                       std::optional<bool> wholeReservoir = std::nullopt);

} // namespace vn::view3d
