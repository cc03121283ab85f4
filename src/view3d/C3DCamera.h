#pragma once

#include <array>

class C3DScene;
struct CReservoirData;

// The camera of the 3D view and the steps that move it. Everything here is
// arithmetic on the run-time state and the view's field of view; the
// rendering code only applies the result.
namespace vn::view3d {

struct Camera {
    std::array<double, 3> eye{};
    std::array<double, 3> target{};
    std::array<double, 3> centre{}; // the scene's centre: rotations turn about it
    double fov = 45.0;
    double aspect = 1.0;
    double zNear = 1.0;
    double zFar = 2.0;
    double verticalScale = 1.0;
};

inline constexpr double kDefaultFOV = 45.0;
inline constexpr double kMinFOV = 25.0;
inline constexpr double kMaxFOV = 80.0;

// Toolbar steps 1 to 16, keys F5 to F9 as steps 17 to 21.
inline constexpr int kFirstStep = 1;
inline constexpr int kSavePictureStep = 21;
// The step a key performs (F5 to F9), 0 for any other key.
int StepOfFunctionKey(int functionKeyNumber);

Camera ComputeCamera(const C3DScene& scene, const CReservoirData& rt, double fov, double aspect);

// Whether the view reaches into the box of the scene's extents: the eye
// inside it, or the near or far plane cutting it. Only then can the faces the
// model encloses show.
bool ViewReachesInside(const C3DScene& scene, const CReservoirData& rt, const Camera& camera);

// One navigation step on the state; false for an unknown step or the save
// step, which the view performs itself.
bool ApplyNavigationStep(int step, CReservoirData& rt, double& fov);

// Mouse buttons held during a move.
struct MouseButtons {
    bool left = false;
    bool middle = false;
    bool right = false;
};
// A mouse move by (dx, dy) pixels; false when no button turns it into a step.
bool ApplyMouseMove(const MouseButtons& buttons, int dx, int dy, CReservoirData& rt);
void ApplyWheel(bool forward, CReservoirData& rt);

// The press-and-hold repeat of a 3D toolbar button: while a button is held,
// every 25th frame performs its step.
class PressAndHold {
  public:
    static constexpr int kFramesPerStep = 25;
    void Press(int step);
    void Release();
    // Called once per frame; the step to perform now, or 0.
    int Frame(bool leftButtonHeld);
    bool Active() const { return bEvent; }
    int Button() const { return iButtonClicked; }

  private:
    bool bEvent = false;
    int iButtonClicked = -1;
    int iCount = 0;
};

} // namespace vn::view3d
