#pragma once

#include <QImage>

class C2DCalculation;

namespace vn::view3d {

// The 3D view of the engine's model rendered without a window, into a
// picture of width x height: an off-screen compatibility-profile context and
// a frame buffer object. `fov` is the vertical field of view in degrees. A
// null picture when no OpenGL context can be made (no display).
QImage Render3DPicture(C2DCalculation& engine, int width, int height, double fov = 45.0);

} // namespace vn::view3d
