// The 3D view's navigation: toolbar steps, keys, mouse, the press-and-hold
// repeat and the camera they give.
#include "SceneFixture.h"
#include "view3d/C3DCamera.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace vn::view3d;

// The run-time fields the steps move, for comparing before and after.
struct ViewState {
    // One value for each quantity a navigation step can move. The field of view sits beside the
    // run-time data because it is passed separately.
    double height, zoom, well, ax, ay, az, panUp, panRight, fov;
};

// Snapshots rt and fov, so that a step's effect is read as the difference between two ViewStates.
ViewState Read(const CReservoirData& rt, double fov)
{
    return {rt.dViewHeight,  rt.dViewZoom,     rt.dWellZoom,
            rt.dViewAngle.x, rt.dViewAngle.y,  rt.dViewAngle.z,
            rt.dPanUpDown,   rt.dPanRightLeft, fov};
}

TEST(NavigationSteps, EachStepMovesItsOwnValueOnly)
{
    struct Case {
        int step;
        // The ViewState member this step must change. Every member in all is compared against it.
        double ViewState::*field;
        double change;
    };
    const Case cases[] = {
        {1, &ViewState::height, 0.05}, {2, &ViewState::height, -0.05},
        {3, &ViewState::zoom, 1},      {4, &ViewState::zoom, -1},
        {5, &ViewState::well, 1},      {6, &ViewState::well, -1},
        {7, &ViewState::ax, -1},       {8, &ViewState::ax, 1},
        {9, &ViewState::ay, -1},       {10, &ViewState::ay, 1},
        {11, &ViewState::az, 1},       {12, &ViewState::az, -1},
        {13, &ViewState::panUp, -8},   {14, &ViewState::panUp, 8},
        {15, &ViewState::panRight, 1}, {16, &ViewState::panRight, -1},
        {17, &ViewState::az, 1},       {18, &ViewState::az, -1},
        {19, &ViewState::fov, 1},      {20, &ViewState::fov, -1},
    };
    const double ViewState::*all[] = {&ViewState::height, &ViewState::zoom,     &ViewState::well,
                                      &ViewState::ax,     &ViewState::ay,       &ViewState::az,
                                      &ViewState::panUp,  &ViewState::panRight, &ViewState::fov};
    for (const Case& c : cases) {
        CReservoirData rt;
        double fov = kDefaultFOV;
        const ViewState before = Read(rt, fov);
        EXPECT_TRUE(ApplyNavigationStep(c.step, rt, fov)) << c.step;
        const ViewState after = Read(rt, fov);
        for (const double ViewState::*field : all) {
            // Every other member must stay put to within rounding. For example, step 13 lowers
            // panUp by 8 and leaves the other eight values unchanged.
            const double expected = field == c.field ? c.change : 0.0;
            EXPECT_NEAR(after.*field - before.*field, expected, 1e-12) << "step " << c.step;
        }
    }
    // The save step belongs to the view; others are no steps at all.
    for (const int step : {0, 21, 22, -1}) {
        CReservoirData rt;
        double fov = kDefaultFOV;
        // Each of these returns false. 21 is the number StepOfFunctionKey gives for F9.
        EXPECT_FALSE(ApplyNavigationStep(step, rt, fov)) << step;
    }
}

TEST(NavigationSteps, TheFieldOfViewStopsAtItsLimits)
{
    struct Case {
        int key;
        double limit;
    };
    // F7 and F8 give steps 19 and 20, which move fov by one each. The test relies on forty presses
    // reaching each limit from kDefaultFOV, after which fov must sit exactly on it.
    for (const Case c : {Case{7, 80.0}, Case{8, 25.0}}) {
        CReservoirData rt;
        double fov = kDefaultFOV;
        for (int i = 0; i < 40; ++i)
            ApplyNavigationStep(StepOfFunctionKey(c.key), rt, fov);
        EXPECT_DOUBLE_EQ(fov, c.limit) << "F" << c.key;
    }
}

TEST(NavigationSteps, OnlyTheKeysF5ToF9HaveSteps)
{
    // 0 means no step. F9 gives 21, which ApplyNavigationStep rejects, so only F5 to F8 move the
    // camera.
    const std::pair<int, int> keys[] = {{4, 0},  {5, 17}, {6, 18}, {7, 19},
                                        {8, 20}, {9, 21}, {10, 0}};
    for (const auto& [key, step] : keys)
        EXPECT_EQ(StepOfFunctionKey(key), step) << "F" << key;
}

TEST(MouseNavigation, DragsRotatePanAndZoomByButton)
{
    struct Case {
        const char* name;
        MouseButtons buttons;
        int dx, dy;
        double ax, ay, zoom, panUp, panRight;
    };
    // A fresh CReservoirData starts at angle x 45, with the rest at 0. A left drag turns: dx 10
    // gives ay 10, and dy 3 takes ax to 48. A right drag upward by 5 zooms to 5. The middle
    // button, or left and right together, pans.
    const Case cases[] = {
        {"left right 10", {true, false, false}, 10, 0, 45, 10, 0, 0, 0},
        {"left down 3", {true, false, false}, 0, 3, 48, 0, 0, 0, 0},
        {"right up 5", {false, false, true}, 0, -5, 45, 0, 5, 0, 0},
        {"middle", {false, true, false}, -7, 3, 45, 0, 0, 6, 1},
        {"left and right", {true, false, true}, 9, -2, 45, 0, 0, -4, -2},
    };
    for (const Case& c : cases) {
        CReservoirData rt;
        EXPECT_TRUE(ApplyMouseMove(c.buttons, c.dx, c.dy, rt)) << c.name;
        EXPECT_DOUBLE_EQ(rt.dViewAngle.x, c.ax) << c.name;
        EXPECT_DOUBLE_EQ(rt.dViewAngle.y, c.ay) << c.name;
        EXPECT_DOUBLE_EQ(rt.dViewZoom, c.zoom) << c.name;
        EXPECT_DOUBLE_EQ(rt.dPanUpDown, c.panUp) << c.name;
        EXPECT_DOUBLE_EQ(rt.dPanRightLeft, c.panRight) << c.name;
    }
    CReservoirData rt;
    // With no button held, nothing moves and false is returned.
    EXPECT_FALSE(ApplyMouseMove({}, 10, 10, rt));
    ApplyWheel(true, rt);
    ApplyWheel(true, rt);
    ApplyWheel(false, rt);
    // Two wheel notches in and one out leave the zoom at 1 from its starting 0.
    EXPECT_DOUBLE_EQ(rt.dViewZoom, 1.0);
}

TEST(PressAndHoldRepeat, AHeldButtonStepsOnEveryTwentyFifthFrame)
{
    PressAndHold hold;
    // -1 stands for no button held.
    EXPECT_EQ(hold.Button(), -1);
    hold.Press(7);
    EXPECT_TRUE(hold.Active());
    std::vector<int> stepsAt;
    for (int frame = 1; frame <= 60; ++frame)
        if (hold.Frame(true) != 0)
            stepsAt.push_back(frame);
    // While the mouse stays down, the held button's step comes back on frames 25 and 50 of sixty.
    // Every other frame returns 0.
    EXPECT_EQ(stepsAt, (std::vector<int>{25, 50}));

    // Letting go of the mouse button restarts the count.
    for (int frame = 0; frame < 20; ++frame)
        hold.Frame(true);
    // Without this reset, the old count would have stepped at frame 75, during the twenty frames
    // above. After it, the next step waits a full 25 frames.
    EXPECT_EQ(hold.Frame(false), 0);
    for (int frame = 1; frame < 25; ++frame)
        EXPECT_EQ(hold.Frame(true), 0) << frame;
    EXPECT_EQ(hold.Frame(true), 7);

    // After Release the holder is idle, and Frame returns 0 even with the mouse down.
    hold.Release();
    EXPECT_FALSE(hold.Active());
    EXPECT_EQ(hold.Button(), -1);
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_EQ(hold.Frame(true), 0);
}

class CameraTest : public SceneFixture {};

TEST_F(CameraTest, TheEyeLooksAtTheCentreFromFarEnoughToSeeTheWholeScene)
{
    BuildSquare(2);
    // BuildSquare(2) spans X 0 to 1000, Y 0 to -200 and Z 0 to -1000. The centre is therefore
    // (500, -100, -500), and the half-diagonal radius is hypot(500, 100, 500).
    scene.CsGLSetScene(engine, 0);
    const double radius = std::hypot(500.0, 100.0, 500.0);
    // The eye stands far enough back that a sphere of that radius fits in the 45-degree view,
    // whose half-angle is 22.5.
    const double distance = radius / std::tan(22.5 * std::numbers::pi / 180.0);
    Camera camera = ComputeCamera(scene, rt, 45.0, 2.0);
    EXPECT_DOUBLE_EQ(camera.centre[0], 500.0);
    EXPECT_DOUBLE_EQ(camera.centre[1], -100.0);
    EXPECT_DOUBLE_EQ(camera.centre[2], -500.0);
    EXPECT_NEAR(camera.eye[2], -500.0 + distance, 1e-9);
    EXPECT_DOUBLE_EQ(camera.target[2], -500.0);
    EXPECT_NEAR(camera.zNear, distance - radius, 1e-9);
    // The near and far planes bracket the sphere exactly: near at distance minus radius, far one
    // diameter beyond.
    EXPECT_NEAR(camera.zFar - camera.zNear, 2.0 * radius, 1e-9);
    EXPECT_DOUBLE_EQ(camera.aspect, 2.0);
    EXPECT_DOUBLE_EQ(camera.verticalScale, 1.0);

    rt.dViewZoom = 10.0;
    rt.dPanRightLeft = 10.0;
    rt.dPanUpDown = -50.0;
    rt.dViewHeight = 0.5;
    camera = ComputeCamera(scene, rt, 45.0, 2.0);
    // Zoom 10 scales the eye's Z by 0.9. Both pans move eye and target together, here by +100 in X
    // and -100 in Y. Height 0.5 raises verticalScale to 1.5.
    EXPECT_NEAR(camera.eye[2], 0.9 * (-500.0 + distance), 1e-9);
    EXPECT_DOUBLE_EQ(camera.eye[0], 600.0);
    EXPECT_DOUBLE_EQ(camera.eye[1], -200.0);
    EXPECT_DOUBLE_EQ(camera.target[0], 600.0);
    EXPECT_DOUBLE_EQ(camera.verticalScale, 1.5);
    // Zoomed in past the scene, the near plane stays at 1.
    rt.dViewZoom = 99.0;
    EXPECT_DOUBLE_EQ(ComputeCamera(scene, rt, 45.0, 2.0).zNear, 1.0);
}

TEST_F(CameraTest, OnlyAnEyeInsideTheSceneOrAPlaneCuttingItReachesInside)
{
    BuildSquare(2);
    scene.CsGLSetScene(engine, 3);
    const auto reaches = [this] {
        return ViewReachesInside(scene, rt, ComputeCamera(scene, rt, 45.0, 1.6));
    };
    // From where the camera stands, however the scene is turned.
    for (const DPOINT angles : {DPOINT{45.0, 0.0, 0.0, 0}, DPOINT{90.0, 0.0, 0.0, 0},
                                DPOINT{0.0, 0.0, 0.0, 0}, DPOINT{-30.0, 135.0, 200.0, 0}}) {
        rt.dViewAngle = angles;
        EXPECT_FALSE(reaches()) << angles.x << " " << angles.y << " " << angles.z;
    }
    // Zoomed until the eye stands at the centre (Z = -500), and on through
    // the box (Z from 0 to -1000) until it looks back from behind.
    const double eyeZ = ComputeCamera(scene, rt, 45.0, 1.6).eye[2];
    // Inverts the zoom rule above (eye Z = eyeZ * (1 - zoom / 100)) to find the zoom that puts the
    // eye at a given Z. For example, -500 gives the zoom that places it at the box centre.
    const auto eyeAt = [eyeZ](double z) { return 100.0 * (1.0 - z / eyeZ); };
    rt.dViewZoom = eyeAt(-500.0);
    EXPECT_TRUE(reaches());
    rt.dViewZoom = eyeAt(-1200.0);
    rt.dViewAngle = DPOINT{45.0, 0.0, 0.0, 0};
    EXPECT_FALSE(reaches()) << "behind the scene";
    // Just in front of its south face the near plane, 1 away, cuts nothing;
    // half a unit away it cuts the face.
    rt.dViewAngle = DPOINT{0.0, 0.0, 0.0, 0};
    // eyeAt(5) leaves the near plane at Z 4, outside the face at Z 0. eyeAt(0.5) puts it at Z
    // -0.5, inside the box.
    rt.dViewZoom = eyeAt(5.0);
    EXPECT_FALSE(reaches());
    rt.dViewZoom = eyeAt(0.5);
    EXPECT_TRUE(reaches());
    // A value that is not a number never claims the view stays outside.
    rt.dViewAngle.x = std::nan("");
    EXPECT_TRUE(reaches());
}

} // namespace
