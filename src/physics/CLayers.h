#pragma once

#include "model/ModelRefs.h"
#include "model/geometry/CReservoirGeometry.h"
#include "model/records/Capacities.h"

#include <array>

// The vertical structure: the bounding planes fitted through three chosen
// nodes, the tops and thicknesses they give every node, and inserting,
// removing and copying sub-layers.
class CLayers : public CModelAccess {
  public:
    // How a fit through three nodes on one straight line is reported: with a
    // message for a fit the user asked for or a check, silently for the
    // refills that follow every change (a drag refills on each pointer move).
    enum class FitReport { Message, Silent };

    CLayers(ModelRefs& refs, CReservoirGeometry& objGeometry);

    // Fits every plane through the three selected nodes and derives all node
    // tops and thicknesses from them. Both modes derive at each node's own
    // position (mode 2 is the one used while the simulator input is written).
    bool CalculatePlanes(int mode, FitReport report = FitReport::Message);
    void DetermineThicknesses(int mode);
    // The height of a plane at a point (the upward frame of NODE::GetZ).
    double PlaneZ(int plane, double x, double y) const;
    double DetermineThicknessAtPoint(double x, double y) const;
    double DetermineThicknessAtWellbore() const;
    void ScaleReservoirThickness(double factor);
    bool InsertLayer(int layer);
    bool RemoveLayer(int layer);
    void CopyAllPropertiesToLayer(int from, int to);
    void ApplyMaterialsToNewLayer();

    // Vertical refinement
    std::array<bool, vn::kMaxSubLayers> bVerticalMeshRefinement{};

    // The subsystems this one works with.
    CReservoirGeometry& objGeometry;
};
