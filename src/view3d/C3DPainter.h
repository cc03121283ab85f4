#pragma once

#include "view3d/C3DCamera.h"

#include <array>
#include <cstdint>

class C2DCalculation;
class C3DScene;
struct CReservoirData;

// The fixed-function OpenGL side of the 3D view: render state, display
// lists compiled from a C3DScene and the frame drawn with its camera. Every
// call needs a current compatibility-profile context.
namespace vn::view3d {

// The polygon stipple: a one-pixel checkerboard, 32 rows of 4 bytes.
const std::array<uint8_t, 128>& PolygonStipple();

class C3DPainter {
  public:
    C3DPainter() = default;
    ~C3DPainter() = default; // the lists belong to the context: see CsGLDelete
    C3DPainter(const C3DPainter&) = delete;
    C3DPainter& operator=(const C3DPainter&) = delete;

    // Lighting, materials, culling and depth test.
    static void InitRenderState();
    static void CsGLSetColour(int index);
    // Viewport over the whole area and a default projection.
    static void CsGLSetViewport(int width, int height, double fov);

    // Compiles the reservoir and the well into display lists (dropping the
    // ones compiled before).
    void CsGLCompileScene(const C3DScene& scene, const CReservoirData& rt);
    void CsGLDrawScene(const C3DScene& scene, const CReservoirData& rt, const Camera& camera);
    // A frame with the whole reservoir, the faces inside the model included,
    // or with the faces seen from outside only, which look the same to an eye
    // outside the scene. `scene` is the one last compiled.
    void DrawFrame(const C3DScene& scene, const CReservoirData& rt, const Camera& camera,
                   bool wholeReservoir);
    // Frees the display lists.
    void CsGLDelete();
    bool Compiled() const { return iReservoirList != 0; }

  private:
    // The faces an eye outside the scene sees, and those the model encloses.
    enum class Faces { Outer, Inner };

    void CompileReservoir(const C3DScene& scene, const CReservoirData& rt);
    unsigned CompileReservoirList(const C3DScene& scene, Faces which) const;
    // The faces of the solid display types, and the edges of the wire frame.
    // `culled`: whether face culling is on where the faces are drawn;
    // `ownColours`: each face in its colour rather than the current one.
    static void CompileFilledFaces(const C3DScene& scene, bool culled, Faces which,
                                   bool ownColours = true);
    static void CompileWireFrame(const C3DScene& scene, bool hiddenLineRemoval, Faces which);
    void CompileWell(const C3DScene& scene);
    void DrawWell(const C3DScene& scene, const CReservoirData& rt) const;

    unsigned iReservoirList = 0; // what an eye outside the scene sees
    unsigned iInnerList = 0;     // the rest, compiled when first needed
    int iCompiledType = 0;
    bool bCompiledHiddenLines = false;
    unsigned iWellList = 0;
    unsigned iOpenList = 0; // one list per open interval from here on
    int iOpenLists = 0;
    unsigned iRadialCompositeList = 0;
    unsigned iDamageRadiusList = 0;
};

// InitGLContext's work on a current context: render state, viewport, the
// scene built from the engine's model and its display lists.
void RebuildScene(C3DScene& scene, C3DPainter& painter, C2DCalculation& engine, int width,
                  int height, double fov);

} // namespace vn::view3d
