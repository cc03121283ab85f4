#pragma once

#include "model/records/VNResData.h"
#include "model/records/ValueRecords.h"
#include "view3d/OutlineTopology.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class C2DCalculation;

// What the 3D view shows, computed from the model without any rendering
// context: one prism per region and sub-layer as a linked list of polygons
// (top, sides, bottom) with their colours, windings and normals; the extents
// over the top and bottom faces; the well's values; and the clip planes that
// cut the well at the reservoir's top and base.
//
// Scene coordinates: a model point (x, y) on plane k stands at X = x,
// Y = height of plane k at (x, y), Z = -y (Y is up, the viewer looks down -Z).
class C3DScene {
  public:
    static constexpr int32_t kClockwise = 1;
    static constexpr int32_t kCounterClockwise = 2;
    static constexpr int32_t kNormalFace = 1;
    static constexpr int32_t kStippledFace = 2;
    // The display types of the view (`iCsGLViewType`).
    static constexpr int kWireFrameView = 2;
    static constexpr int kOpaqueView = 3;
    static constexpr int kTransparentView = 4;

    C3DScene() = default;
    ~C3DScene();
    C3DScene(const C3DScene&) = delete;
    C3DScene& operator=(const C3DScene&) = delete;

    // Rebuilds the polygon list, the extents, the well values and the clip
    // planes from the engine's model for the display type `viewType`.
    void CsGLSetScene(C2DCalculation& engine, int viewType);

    // Appends a polygon (the vertices are copied) and returns it.
    POLYGON& CsGLAddPolygon(int colour, int32_t orientation, const std::vector<VERTEX>& vertices,
                            bool active, int32_t type);
    // The unit normal of the polygon's plane, in the sense its vertex order
    // turns (right hand), times `direction` (+1 or -1); zero when the
    // vertices span no area.
    static void CsGLAddNormal(POLYGON& polygon, int direction);
    void CsGLRemovePolygons();

    const POLYGON* Polygons() const { return pPolygons.get(); }
    int PolygonCount() const { return iPolygonCount; }

    // Scene coordinates of model point (x, y) on plane k.
    double dGetX(double x) const { return x; }
    double dGetY(const VNResData& model, double x, double y, int plane) const;
    double dGetZ(double y) const { return -y; }

    double dMinX = 0.0, dMaxX = 0.0, dMinY = 0.0, dMaxY = 0.0, dMinZ = 0.0, dMaxZ = 0.0;

    double dWellRadius = 0.0;
    double dWellLength = 0.0;
    double dWellAzimuth = 0.0;
    double dWellDeviation = 0.0;
    int32_t iWellOrientation = 0;
    double dWellX = 0.0, dWellY = 0.0, dWellZ = 0.0;
    double dRadialComposite = 0.0;
    double dDamageRadius = 0.0;
    // Open intervals along the well: start and length.
    std::vector<std::array<double, 2>> OpenIntervals;

    // The wire frame's lines, the edges of the active faces, each once: those
    // of faces an eye outside the scene can see, and the others. Built for
    // the wire-frame type only.
    std::vector<std::array<VERTEX, 2>> OuterWireEdges;
    std::vector<std::array<VERTEX, 2>> InnerWireEdges;

    // glClipPlane coefficients: plane 0 keeps what lies below the top of the
    // reservoir, plane 1 what lies above its base.
    std::array<double, 4> dClipPlane0{};
    std::array<double, 4> dClipPlane1{};

  private:
    void ResetExtents();
    void UpdateExtents(const std::vector<VERTEX>& vertices);
    void CopyWell(C2DCalculation& engine);
    void SetClipPlanes(const VNResData& model);
    void CollectWireEdges(const VNResData& model, const std::vector<vn::view3d::Outline>& outlines,
                          const vn::view3d::OutlineTopology& topology);

    std::unique_ptr<POLYGON> pPolygons;
    POLYGON* pLast = nullptr;
    int iPolygonCount = 0;
    bool bHaveExtents = false;
};
