/*
 * Tests CModelCheck::CheckGeometry on the fixture's model. Each geometry fault must return its own
 * code. A missing thickness must stop the check before the planes are refitted, and the elevation
 * view must stay off until thicknesses exist. Each table row first restores the valid model with
 * Rebuild and then applies its own change, so the rows cannot affect one another.
 */
#include "ModelCheckFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
using QuickGeometryCheckTest = ModelCheckFixture;
} // namespace

// Each condition gives its code; the codes come in the order of the tests,
// so every model below fails only the one it is built for.
TEST_F(QuickGeometryCheckTest, EachConditionGivesItsCode)
{
    const struct {
        const char* name;
        std::function<void(QuickGeometryCheckTest&)> arrange;
        int code;
    } cases[] = {
        {"valid model", [](QuickGeometryCheckTest&) {}, CModelCheck::kGeometryValid},
        {"one sub-layer", [](QuickGeometryCheckTest& t) { t.MakeModel({80}); },
         CModelCheck::kGeometryValid},
        {"zero thickness at a plane node",
         [](QuickGeometryCheckTest& t) { t.geometry.Area[2].thickness[1] = 0.0; },
         CModelCheck::kMissingThickness},
        {"negative thickness at a plane node",
         [](QuickGeometryCheckTest& t) { t.geometry.Area[0].thickness[0] = -5.0; },
         CModelCheck::kMissingThickness},
        // Positive at the three plane nodes, the second sub-layer thins out
        // to below nothing at node 6 (0, 1000): 10 + 10 - 100 = -80.
        {"planes crossing at another node",
         [](QuickGeometryCheckTest& t) {
             t.SetThicknesses(0, 50.0, 10.0);
             t.SetThicknesses(2, 50.0, 100.0);
             t.SetThicknesses(3, 50.0, 10.0);
         },
         CModelCheck::kPlanesOutOfOrder},
        {"base tilted 46 degrees", [](QuickGeometryCheckTest& t) { t.TiltBase(46.0); },
         CModelCheck::kSteepPlane},
        {"base tilted 45 degrees", [](QuickGeometryCheckTest& t) { t.TiltBase(45.0); },
         CModelCheck::kGeometryValid},
        {"concave region", [](QuickGeometryCheckTest& t) { t.PullInNode3(); },
         CModelCheck::kConcaveRegion},
        {"damage zone as wide as the radial zone",
         [](QuickGeometryCheckTest& t) {
             // A damage radius equal to the radial zone's radius of 100 already fails, so equality
             // counts as beyond.
             t.RadialZone(100.0);
             t.model.MaterialProperties.Well[1].dDamageRadius = 100.0;
         },
         CModelCheck::kDamageBeyondRadialZone},
        {"radial zone beyond the well's region",
         [](QuickGeometryCheckTest& t) { t.RadialZone(300.0); },
         CModelCheck::kRadialZoneOutsideRegion},
        {"radial zone that fits", [](QuickGeometryCheckTest& t) { t.RadialZone(100.0); },
         CModelCheck::kGeometryValid},
        {"horizontal well with a wide radial zone",
         [](QuickGeometryCheckTest& t) {
             // The same 300 radial zone that fails for the vertical well passes for this
             // horizontal well.
             t.HorizontalWell(200, 500, 1025.0);
             t.RadialZone(300.0);
         },
         CModelCheck::kGeometryValid},
    };
    for (const auto& c : cases) {
        QuickGeometryCheckTest& t = *this;
        // Without the rebuild, one row's change would carry into the next and mask its code.
        Rebuild();
        c.arrange(t);
        std::string errors;
        EXPECT_EQ(engine.objModelCheck.CheckGeometry(errors), c.code) << c.name;
        // The concave region is the only case here that writes text into errors; every other code,
        // success included, leaves it empty.
        EXPECT_EQ(errors.empty(), c.code != CModelCheck::kConcaveRegion) << c.name;
    }
}

// The planes are in the upward frame: a correctly ordered stack lies lower
// with every plane, and the top plane has no plane above it to compare with.
TEST_F(QuickGeometryCheckTest, FullStackOfOrderedPlanesPasses)
{
    // Fills all sub-layers at every node with a thickness of 2, the deepest stack the model
    // allows.
    const std::vector<double> thicknesses(vn::kMaxSubLayers, 2.0);
    geometry.iNumSubLayers = vn::kMaxSubLayers;
    for (int i = 0; i < geometry.iNumNodes; ++i)
        std::copy(thicknesses.begin(), thicknesses.end(), geometry.Area[i].thickness.begin());
    std::string errors;
    EXPECT_EQ(engine.objModelCheck.CheckGeometry(errors), CModelCheck::kGeometryValid);
    // The stack has kMaxSubLayers + 1 planes. The d/c ratio of the last plane must be below that
    // of plane 0, which holds only if the planes were refitted in order.
    EXPECT_LT(model.IFPlanes[vn::kMaxSubLayers].d / model.IFPlanes[vn::kMaxSubLayers].c,
              model.IFPlanes[0].d / model.IFPlanes[0].c);
}

TEST_F(QuickGeometryCheckTest, MissingThicknessLeavesThePlanesAsTheyWere)
{
    const PLANE before = model.IFPlanes[1];
    geometry.Area[2].thickness[0] = 0.0;
    geometry.Area[3].thickness[0] = 500.0; // would move plane 1 if the planes were refitted
    std::string errors;
    // Plane 1's coefficients are compared for exact equality, which holds only if the check
    // returns before any refit.
    EXPECT_EQ(engine.objModelCheck.CheckGeometry(errors), CModelCheck::kMissingThickness);
    EXPECT_EQ(model.IFPlanes[1].a, before.a);
    EXPECT_EQ(model.IFPlanes[1].b, before.b);
    EXPECT_EQ(model.IFPlanes[1].c, before.c);
    EXPECT_EQ(model.IFPlanes[1].d, before.d);
}

TEST_F(QuickGeometryCheckTest, ElevationViewIsRefusedWithoutThicknesses)
{
    geometry.Area[0].thickness[1] = 0.0;
    // Asking for view 3 should set bElevation. With a zero thickness it stays off and a single
    // information message is shown.
    engine.SetView(3);
    EXPECT_FALSE(rt.bElevation);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Must define reservoir thicknesses for elevation view");
    EXPECT_EQ(platform.messages[0].caption, "Information");

    geometry.Area[0].thickness[1] = 50.0;
    engine.SetView(3);
    EXPECT_TRUE(rt.bElevation);
    // Once the thickness is positive, the view switches on and no second message is added.
    EXPECT_EQ(platform.messages.size(), 1u);
}
