#pragma once

#include "editing/CHitTests.h"
#include "model/ModelRefs.h"
#include "model/geometry/CRealPoint.h"
#include "model/records/CheckNode.h"
#include "physics/CLayers.h"
#include "physics/OpenIntervals.h"

#include <cstdint>
#include <optional>

// The well: its position, the sub-layers and region that hold it, the
// reference layer and region handed to the simulator and the host, and the
// checks of its trajectory, clearances and open intervals.
class CWell : public CModelAccess {
  public:
    CWell(ModelRefs& refs, CHitTests& objHitTests, CLayers& objLayers);

    // The material column of the well: 0 with a radial composite zone,
    // otherwise the region holding the well (unchanged when none holds it).
    void UpdateWellRegion();
    // Depths are turned into the upward frame of the planes (z = -depth).
    // 0-based sub-layer holding a horizontal well's depth at the heel (0 when
    // none holds it).
    int GetWellSubLayer() const;
    // Sub-layer of a horizontal well's heel: -1 above the top (or exactly on a
    // plane), iNumSubLayers + 1 below the base.
    int GetHorizontalWellAxisLayer() const;
    // True when the horizontal well, from its heel to the end of its open
    // intervals, crosses neither bounding plane of sub-layer k inside the
    // reservoir.
    bool bCheckHorizontalWellWithinLayer(int k) const;
    // Where the axis of a vertical or deviated well meets the base plane;
    // nothing when the base runs parallel to the axis.
    std::optional<CRealPoint> VertWellExitPoint() const;
    // Stores the exit point and penetrated length of a vertical or deviated
    // well and returns the exit's x, y. True when the well leaves through the
    // base below its entry and both ends lie in the same region.
    bool bCheckVertWellSlant(double& dExitX, double& dExitY);
    // The radial composite zone of sub-layer k fits in the region at (x, y).
    bool bCheckRadialComposite(double dX, double dY, int k) const;
    // Clearance from the region boundary at (x, y): 1.2 times the damage
    // radius of the sub-layer, or 12 times the wellbore radius without one.
    bool bCheckDamageRadius(double dX, double dY, int iSubLayer) const;
    // Open interval i: its start or end lies inside the reservoir (horizontal
    // well) or within the penetrated length (vertical well).
    bool bCheckHorizontalPerforationStart(int i) const;
    bool bCheckHorizontalPerforationEnd(int i) const;
    bool bCheckVerticalPerforationStart(int i) const;
    bool bCheckVerticalPerforationEnd(int i) const;
    // The four tests of open interval i (limits, order, length) with their
    // severity; the model check and the well panel both show them.
    OpenIntervalFindings CheckOpenInterval(int i) const;
    // Fills the well item of the model check with its entries; false when
    // any entry holds an error (warnings leave it passing). The caller marks
    // the well item itself.
    bool bCheckWellConfiguration(CheckNode& wellNode);
    // 1-based sub-layer holding the well's reference point (1 when none).
    int32_t GetReferenceLayer();
    int32_t GetReferenceRegion() const;
    // A reference layer typed by the user: kept as the user's choice when it
    // differs from the one the well gives. The default button returns to that.
    void SetReferenceLayerByUser(int32_t layer);
    void SetDefaultReferenceLayer();
    // When the material panel is shown: a stored layer beyond the sub-layers
    // in use falls back to the well's.
    void ValidateReferenceLayer();
    // Before the simulator input is written: the well's layer (unless the
    // user chose one) and the well's region.
    void UpdateReferenceLayerAndRegion();
    // Sets the reference layer and region; the runtime object carries the
    // same values for the host.
    void SetProductionLayerAndRegion(int32_t layer, int32_t region);
    // Dip and strike (degrees) of the base plane of a sub-layer.
    void GetDipAndStrike(double& dip, double& strike, int layer) const;
    // The point where the first open interval starts along the well.
    void GetWellReferencePosition(double& x, double& y, double& z);
    void SetWellPosition(double dX, double dY);

    // Reference layer and region (1-based once set)
    int32_t iProductionLayer = 0;
    int32_t iProductionRegion = 0;
    bool bReferenceLayerSetByUser = false;

    // The subsystems this one works with.
    CHitTests& objHitTests;
    CLayers& objLayers;
};
