/*
 * Turns the run-time view state into a camera and applies navigation input to that state.
 * ComputeCamera sets the eye on Z at the distance where a sphere round the scene's box fills the
 * field of view, then shifts it by zoom and pan percentages. ViewReachesInside tests the rotated
 * box against that camera's near and far planes. The Apply functions only change CReservoirData
 * fields or the field of view, so the camera must be computed again after them. PressAndHold
 * counts frames so that a held button repeats its step.
 */
#include "view3d/C3DCamera.h"

#include "model/records/CReservoirData.h"
#include "view3d/C3DScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vn::view3d {

int StepOfFunctionKey(int functionKeyNumber)
{
    // F5 to F9 become steps 17 to 21: F7 gives 19, a wider field of view, and F9 gives 21, the
    // save step, which ApplyNavigationStep rejects.
    return functionKeyNumber >= 5 && functionKeyNumber <= 9 ? functionKeyNumber + 12 : 0;
}

Camera ComputeCamera(const C3DScene& scene, const CReservoirData& rt, double fov, double aspect)
{
    Camera camera;
    const std::array<double, 3> c{(scene.dMinX + scene.dMaxX) / 2.0,
                                  (scene.dMinY + scene.dMaxY) / 2.0,
                                  (scene.dMinZ + scene.dMaxZ) / 2.0};
    // Half the box's diagonal. A box from 0 to 200 in X and Z and 0 to 100 in Y has centre (100,
    // 50, 100) and radius hypot(100, 50, 100) = 150.
    const double radius = std::hypot(scene.dMaxX - c[0], scene.dMaxY - c[1], scene.dMaxZ - c[2]);
    const double halfAngle = fov / 2.0 * std::numbers::pi / 180.0;
    // At 45 degrees tan(22.5°) is about 0.414, so in the example the eye sits near 100 + 362 =
    // 462.
    double eyeZ = c[2] + radius / std::tan(halfAngle);
    // Zoom is a percentage of the eye's Z itself, not of its distance to the centre: a zoom of 10
    // moves 462 to about 416.
    eyeZ -= rt.dViewZoom / 100.0 * eyeZ;
    const double eyeX = c[0] + rt.dPanRightLeft / 100.0 * (scene.dMaxX - scene.dMinX);
    const double eyeY = c[1] + rt.dPanUpDown / 100.0 * (scene.dMaxY - scene.dMinY);
    camera.eye = {eyeX, eyeY, eyeZ};
    camera.target = {eyeX, eyeY, c[2]};
    camera.centre = c;
    camera.fov = fov;
    camera.aspect = aspect;
    // The near plane lies at the front of the sphere but never below 1, and the far plane two
    // radii beyond it: in the example 462 - 100 - 150 = 212 and 512.
    camera.zNear = std::max(1.0, eyeZ - c[2] - radius);
    camera.zFar = camera.zNear + 2.0 * radius;
    camera.verticalScale = 1.0 + rt.dViewHeight;
    return camera;
}

bool ViewReachesInside(const C3DScene& scene, const CReservoirData& rt, const Camera& camera)
{
    // The eye looks along Z at the target; the depth of a point is its
    // distance from the eye along that line.
    const double sense = camera.target[2] < camera.eye[2] ? -1.0 : 1.0;
    const double toRadians = std::numbers::pi / 180.0;
    const double sx = std::sin(rt.dViewAngle.x * toRadians);
    const double cx = std::cos(rt.dViewAngle.x * toRadians);
    const double sy = std::sin(rt.dViewAngle.y * toRadians);
    const double cy = std::cos(rt.dViewAngle.y * toRadians);
    const double sz = std::sin(rt.dViewAngle.z * toRadians);
    const double cz = std::cos(rt.dViewAngle.z * toRadians);
    // Rounding must not count a corner touching a plane as cut.
    const double tolerance = 1e-9 * (std::abs(camera.zNear) + std::abs(camera.zFar));
    for (const double x : {scene.dMinX, scene.dMaxX})
        for (const double y : {scene.dMinY, scene.dMaxY})
            for (const double z : {scene.dMinZ, scene.dMaxZ}) {
                // The corner turned about the centre by Z, then Y, then X, as
                // the model-view does; only its Z matters.
                const double dx = x - camera.centre[0];
                const double dy = y - camera.centre[1];
                const double dz = z - camera.centre[2];
                const double x1 = cz * dx - sz * dy;
                const double y1 = sz * dx + cz * dy;
                const double z2 = -sy * x1 + cy * dz;
                const double z3 = sx * y1 + cx * z2;
                const double depth = (camera.centre[2] + z3 - camera.eye[2]) * sense;
                // Not "outside" unless provably so: NaNs count as inside.
                if (!(depth >= camera.zNear - tolerance && depth <= camera.zFar + tolerance))
                    return true;
            }
    // Reached only when all eight corners lie between the planes; an eye level with its target
    // gives no direction and counts as reaching inside.
    return camera.target[2] == camera.eye[2];
}

bool ApplyNavigationStep(int step, CReservoirData& rt, double& fov)
{
    switch (step) {
    case 1:
        rt.dViewHeight += 0.05;
        return true;
    case 2:
        rt.dViewHeight -= 0.05;
        return true;
    case 3:
        rt.dViewZoom += 1.0;
        return true;
    case 4:
        rt.dViewZoom -= 1.0;
        return true;
    case 5:
        rt.dWellZoom += 1.0;
        return true;
    case 6:
        rt.dWellZoom -= 1.0;
        return true;
    case 7:
        rt.dViewAngle.x -= 1.0;
        return true;
    case 8:
        rt.dViewAngle.x += 1.0;
        return true;
    case 9:
        rt.dViewAngle.y -= 1.0;
        return true;
    case 10:
        rt.dViewAngle.y += 1.0;
        return true;
    case 11:
    case 17:
        rt.dViewAngle.z += 1.0;
        return true;
    case 12:
    case 18:
        rt.dViewAngle.z -= 1.0;
        return true;
    case 13:
        rt.dPanUpDown -= 8.0;
        return true;
    case 14:
        rt.dPanUpDown += 8.0;
        return true;
    case 15:
        rt.dPanRightLeft += 1.0;
        return true;
    case 16:
        rt.dPanRightLeft -= 1.0;
        return true;
    case 19:
        // The field of view stops at its limits, but the step still counts: from 45 it reaches 80
        // after 35 presses and stays there.
        if (fov < kMaxFOV)
            fov += 1.0;
        return true;
    case 20:
        if (fov > kMinFOV)
            fov -= 1.0;
        return true;
    default:
        return false;
    }
}

bool ApplyMouseMove(const MouseButtons& buttons, int dx, int dy, CReservoirData& rt)
{
    if ((buttons.left && buttons.right) || buttons.middle) {
        rt.dPanUpDown += 2.0 * dy;
        // A 3-pixel move does not pan at all, and a move of -7 pans by +1.
        rt.dPanRightLeft -= dx / 4; // integer division, toward zero
        return true;
    }
    if (buttons.left) {
        rt.dViewAngle.y += dx;
        rt.dViewAngle.x += dy;
        return true;
    }
    if (buttons.right) {
        rt.dViewZoom -= dy;
        return true;
    }
    return false;
}

void ApplyWheel(bool forward, CReservoirData& rt)
{
    rt.dViewZoom += forward ? 1.0 : -1.0;
}

void PressAndHold::Press(int step)
{
    bEvent = true;
    iButtonClicked = step;
    iCount = 0;
}

void PressAndHold::Release()
{
    bEvent = false;
    iButtonClicked = -1;
    iCount = 0;
}

int PressAndHold::Frame(bool leftButtonHeld)
{
    // Any frame without the button held resets the count, so a repeat needs 25 frames in a row;
    // Release sets the button to -1, which this test also stops.
    if (!bEvent || !leftButtonHeld || iButtonClicked < kFirstStep) {
        iCount = 0;
        return 0;
    }
    if (++iCount < kFramesPerStep)
        return 0;
    iCount = 0;
    return iButtonClicked;
}

} // namespace vn::view3d
