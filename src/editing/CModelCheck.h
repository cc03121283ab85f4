#pragma once

#include "base/MessageTable.h"
#include "editing/CHitTests.h"
#include "model/ModelRefs.h"
#include "model/records/CheckNode.h"
#include "physics/CLayers.h"
#include "physics/CMaterials.h"
#include "physics/CWell.h"

#include <string>
#include <string_view>
#include <vector>

// The filled model-check tree: the three branches (reservoir geometry, well
// configuration, material properties), the text the details box shows and
// the verdict.
struct ModelCheckTree {
    std::vector<CheckNode> items;
    std::string details;
    bool valid = false;
};

// The model check: the quick geometric test that the elevation view relies
// on, and the tree of every check with its explanations and the place where
// each fault can be mended. It builds the tree as data; the window only
// displays it.
class CModelCheck : public CModelAccess {
  public:
    // Codes of the quick geometric test, in the order they are tested.
    enum GeometryCode {
        kGeometryValid = 0,
        kMissingThickness = 2,
        kPlanesOutOfOrder = 3,
        kConcaveRegion = 4,
        kSteepPlane = 5,
        kDamageBeyondRadialZone = 6,
        kRadialZoneOutsideRegion = 8,
    };
    // The steepest plane the simulator accepts, in degrees from the horizontal.
    static constexpr int kMaxPlaneInclination = 45;

    CModelCheck(ModelRefs& refs, CReservoirGeometry& objGeometry, CHitTests& objHitTests,
                CLayers& objLayers, CWell& objWell, CMaterials& objMaterials);

    // The first failing geometric condition as its code (kGeometryValid when
    // all pass). Refits the planes from the selected nodes once their
    // thicknesses are known to be positive; sError receives the convexity
    // messages.
    int CheckGeometry(std::string& sError);

    // Runs every check into a new tree; true when the model is valid.
    bool RunModelCheck(ModelCheckTree& tree);

    // The geometry branch and its parts; each fills its item and returns true
    // when it passes.
    bool bCheckReservoirGeometry(CheckNode& node);
    bool bCheckPlanes(CheckNode& node);
    bool bCheckLayers(CheckNode& node);
    bool bCheckPlaneInclinations(CheckNode& node);
    bool bCheckForConvexity(CheckNode& node);
    bool bCheckRadialRegion(CheckNode& node);
    // Marks an item as holding errors: the cross, the general error text
    // after its explanation, and expanded.
    void ExpandNode(CheckNode& node) const;

    // The angle of a plane from the horizontal, 0 to 90 degrees (not a number
    // for a plane without a normal).
    static double PlaneInclination(const PLANE& plane);
    // Steeper than the limit (or without a normal). A plane at the limit
    // passes, even when rounding carries its angle a hair above it.
    static bool bPlaneTooSteep(const PLANE& plane);

    // The subsystems this one works with.
    CReservoirGeometry& objGeometry;
    CHitTests& objHitTests;
    CLayers& objLayers;
    CWell& objWell;
    CMaterials& objMaterials;

  private:
    std::string Text(const char* key) const;
    // A message with its placeholders {0}, {1} ... replaced by numbers.
    template <typename... Numbers> std::string Text(const char* key, Numbers... numbers) const
    {
        return vn::FormatText(Text(key), {std::string_view(std::to_string(numbers))...});
    }
    // A failed leaf: the cross, its explanation and the hint of where it is
    // mended, and where a double click leads.
    bool Fail(CheckNode& node, const std::string& text, const char* hintKey,
              CheckTarget target) const;
    bool Pass(CheckNode& node, std::string text) const;
    // Marks a failed item with ExpandNode; returns whether it passed.
    bool Marked(CheckNode& node, bool passed) const;
    // The planes of sub-layer tops (and the base) lie strictly one below the
    // other at every node, each with a usable normal.
    bool PlanesInOrder() const;
    bool RadialZoneExists() const;
};
