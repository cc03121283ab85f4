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
    void CsGLDrawScene(const C3DScene& scene, const CReservoirData& rt, const Camera& camera) const;
    // Frees the display lists.
    void CsGLDelete();
    bool Compiled() const { return iReservoirList != 0; }

  private:
    void CompileReservoir(const C3DScene& scene, const CReservoirData& rt);
    // The faces of the solid display types, and the edges of the wire frame.
    void CompileFilledFaces(const C3DScene& scene);
    void CompileWireFrame(const C3DScene& scene, bool hiddenLineRemoval);
    void CompileWell(const C3DScene& scene);
    void DrawWell(const C3DScene& scene, const CReservoirData& rt) const;

    unsigned iReservoirList = 0;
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
