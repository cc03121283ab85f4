/*
 * Tests for sub-layer geometry and the layer bookkeeping around it. objLayers.CalculatePlanes fits
 * the interface planes in model.IFPlanes through exactly three selected nodes, then rewrites every
 * node's depth and sub-layer thicknesses from those planes. InsertLayer and RemoveLayer shift all
 * per-layer data in step: thicknesses, regional and wellbore materials, refinement flags and
 * region widths. objWell reads the planes for dip, strike and the reference layer at the well
 * position. All state lives in the CFrmMainStatics singletons that the fixture references, so each
 * test builds its nodes with MakeNodes before fitting.
 */
#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
// The fixture exposes the global engine, model and run-time data, and builds node sets for the
// plane fit.
class LayersTest : public ModelFixture {
  protected:
    // Nodes at the given positions with tops (depths) and sub-layer
    // thicknesses; the first three are selected for the plane fit.
    void MakeNodes(std::initializer_list<std::array<double, 3>> nodes,
                   std::initializer_list<double> thicknesses)
    {
        VORONEL_GEOMETRY& g = model.ResGeometry;
        // One region, so that the outline counts as closed for the layer code.
        model.ReservoirAreal.iNumRegions = 1; // the closed outline
        g.iNumNodes = static_cast<int>(nodes.size());
        g.iNumSubLayers = static_cast<int>(thicknesses.size());
        int i = 0;
        // Every node gets the same thickness list, so the fitted sub-layer planes are parallel to
        // the top.
        for (const auto& [x, y, depth] : nodes) {
            NODE& node = g.Area[i];
            node.iType = 2;
            node.id = i + 1;
            node.x = x;
            node.y = y;
            node.SetZ(depth);
            // Only the first three nodes are selected, which is the count the fit accepts.
            node.selected = i < 3;
            int k = 0;
            for (double t : thicknesses)
                node.thickness[k++] = t;
            ++i;
        }
    }

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
};
} // namespace

// All three chosen nodes lie at depth 1000. The top plane is therefore z - 1000 = 0, and the base
// sits 50 lower at d = -1050.
TEST_F(LayersTest, ThreeNodeFitGivesHorizontalPlanesAndThicknesses)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}, {60, 70, 0}}, {50});
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(1));

    const PLANE& top = model.IFPlanes[0];
    EXPECT_DOUBLE_EQ(top.a, 0.0);
    EXPECT_DOUBLE_EQ(top.b, 0.0);
    EXPECT_DOUBLE_EQ(top.c, 1.0);
    EXPECT_DOUBLE_EQ(top.d, -1000.0);
    EXPECT_DOUBLE_EQ(model.IFPlanes[1].d, -1050.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].thickness[0], 50.0) << "node " << i;
        // Node 3 was given depth 0 and is rewritten onto the fitted top.
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].z, 1000.0) << "node " << i;
    }
    // The planes are parallel, so a point outside the nodes still gets 50.
    EXPECT_DOUBLE_EQ(engine.objLayers.DetermineThicknessAtPoint(500.0, -300.0), 50.0);
}

// Four selected nodes, and then two, are both refused without a message. The first refusal also
// clears every selection.
TEST_F(LayersTest, FitNeedsExactlyThreeSelectedNodes)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}, {60, 70, 900}}, {50});
    model.ResGeometry.Area[3].selected = true;
    EXPECT_FALSE(engine.objLayers.CalculatePlanes(1));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(model.ResGeometry.Area[i].selected);
    EXPECT_TRUE(platform.messages.empty());

    model.ResGeometry.Area[0].selected = true;
    model.ResGeometry.Area[1].selected = true;
    EXPECT_FALSE(engine.objLayers.CalculatePlanes(1));
    // The failed fit leaves the unselected node's depth at 900.
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].z, 900.0);
}

TEST_F(LayersTest, AlignedNodesAreRefusedAndChangeNothing)
{
    const struct {
        const char* name;
        std::array<double, 3> third;
    } cases[] = {{"aligned in space", {200, 0, 1000}},
                 {"aligned in plan view only", {200, 0, 1300}},
                 {"coincident", {0, 0, 1000}}};
    // Each case rebuilds the nodes and plants 123 in a plane. This proves that a refused fit
    // writes nothing, and that it shows exactly one information message.
    for (const auto& c : cases) {
        platform.messages.clear();
        // The three cases are points on one line in space, points on one line only in plan view at
        // different depths, and a repeated point. All three are refused.
        MakeNodes({{0, 0, 1000}, {100, 0, 1000}, c.third, {60, 70, 900}}, {50, 20});
        model.IFPlanes[1].d = 123.0;
        EXPECT_FALSE(engine.objLayers.CalculatePlanes(1)) << c.name;
        ASSERT_EQ(platform.messages.size(), 1u) << c.name;
        EXPECT_EQ(platform.messages[0].text,
                  "The selected points are in a straight line. Choose a different node.");
        EXPECT_EQ(platform.messages[0].caption, "Information");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Information);
        EXPECT_DOUBLE_EQ(model.IFPlanes[1].d, 123.0) << c.name;
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].z, 900.0) << c.name;
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].thickness[1], 20.0) << c.name;
    }
    // Planes that cannot give a height (vertical, or never fitted) leave the
    // nodes as they are instead of filling them with NaN.
    model.IFPlanes[0] = PLANE{0.0, 0.0, 1.0, -1000.0};
    // A plane with c = 0 cannot be solved for depth at any x and y.
    model.IFPlanes[1] = PLANE{1.0, 0.0, 0.0, 10.0};
    model.IFPlanes[2] = PLANE{0.0, 0.0, 1.0, -1100.0};
    engine.objLayers.DetermineThicknesses(1);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].z, 900.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].thickness[0], 50.0);
}

TEST_F(LayersTest, SilentFitRefusesAlignedNodesWithoutAMessage)
{
    // The refill after every change fits quietly; a fit through good nodes
    // is the same either way.
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {200, 0, 1300}, {60, 70, 900}}, {50});
    model.IFPlanes[1].d = 123.0;
    // The silent mode refuses the same collinear nodes but posts no message.
    EXPECT_FALSE(engine.objLayers.CalculatePlanes(1, CLayers::FitReport::Silent));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_DOUBLE_EQ(model.IFPlanes[1].d, 123.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].z, 900.0);

    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}, {60, 70, 0}}, {50});
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(1, CLayers::FitReport::Silent));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_DOUBLE_EQ(model.IFPlanes[1].d, -1050.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[3].z, 1000.0);
}

// Fitting again with argument 2 must give the same values at every node as the first fit. Nodes 3
// and 4 lie off the chosen ones and off any axis.
TEST_F(LayersTest, WritingModeDerivesAtEachNodesOwnPosition)
{
    // Planes that tilt in x and in y: a mirrored point would give other values.
    MakeNodes({{0, 0, 1000}, {400, 0, 1040}, {0, 300, 1090}, {250, 180, 0}, {-80, 220, 0}},
              {30, 45});
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(1));
    // A heap copy of the geometry as it stood after the first fit.
    const auto before = std::make_unique<VORONEL_GEOMETRY>(model.ResGeometry);

    ASSERT_TRUE(engine.objLayers.CalculatePlanes(2));

    for (int i = 0; i < 5; ++i) {
        const NODE& now = model.ResGeometry.Area[i];
        const NODE& was = before->Area[i];
        EXPECT_NEAR(now.z, was.z, 1e-9) << "node " << i;
        EXPECT_NEAR(now.thickness[0], was.thickness[0], 1e-9) << "node " << i;
        EXPECT_NEAR(now.thickness[1], was.thickness[1], 1e-9) << "node " << i;
    }
    // The derived nodes lie on the planes through the chosen ones: depth
    // 1000 + 0.1 x + 0.3 y at the top.
    EXPECT_NEAR(model.ResGeometry.Area[3].z, 1000.0 + 25.0 + 54.0, 1e-9);
    EXPECT_NEAR(model.ResGeometry.Area[4].thickness[1], 45.0, 1e-9);
}

// Inserting at index 0 pushes every per-layer value up by one and leaves a zero-thickness
// sub-layer at 0. The new layer's materials equal the old layer 0's.
TEST_F(LayersTest, InsertingMovesThicknessesMaterialsAndLayerFlags)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {10, 20});
    auto& regional = model.MaterialProperties.Regional;
    regional(0, 0).dPorosity = 0.10;
    regional(1, 0).dPorosity = 0.20;
    regional(1, 0).bActive = false;
    model.MaterialProperties.Well[1].dMechSkin = 3.0;
    engine.objLayers.bVerticalMeshRefinement[1] = true;
    model.ResGeometry.dRegionWidths[0] = 40.0;

    ASSERT_TRUE(engine.objLayers.InsertLayer(0));

    EXPECT_EQ(model.ResGeometry.iNumSubLayers, 3);
    for (int i = 0; i < 3; ++i) {
        const auto& t = model.ResGeometry.Area[i].thickness;
        EXPECT_DOUBLE_EQ(t[0], 0.0);
        EXPECT_DOUBLE_EQ(t[1], 10.0);
        EXPECT_DOUBLE_EQ(t[2], 20.0);
    }
    EXPECT_DOUBLE_EQ(regional(0, 0).dPorosity, 0.10);
    EXPECT_DOUBLE_EQ(regional(1, 0).dPorosity, 0.10);
    EXPECT_DOUBLE_EQ(regional(2, 0).dPorosity, 0.20);
    // The inactive flag travels with its layer from index 1 to 2.
    EXPECT_FALSE(regional(2, 0).bActive);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Well[2].dMechSkin, 3.0);
    EXPECT_TRUE(engine.objLayers.bVerticalMeshRefinement[2]);
    // The flag now at index 1 came from old layer 0, which was never set.
    EXPECT_FALSE(engine.objLayers.bVerticalMeshRefinement[1]);
    EXPECT_DOUBLE_EQ(model.ResGeometry.dRegionWidths[1], 40.0);
}

// Removing the middle sub-layer moves the upper one down and zeroes the freed top slot.
TEST_F(LayersTest, RemovingCloses)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {10, 20, 30});
    model.MaterialProperties.Regional(2, 0).dXPerm = 7.0;
    engine.objLayers.bVerticalMeshRefinement[2] = true;
    ASSERT_TRUE(engine.objLayers.RemoveLayer(1));
    EXPECT_EQ(model.ResGeometry.iNumSubLayers, 2);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[1].thickness[0], 10.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[1].thickness[1], 30.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[1].thickness[2], 0.0);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(1, 0).dXPerm, 7.0);
    EXPECT_TRUE(engine.objLayers.bVerticalMeshRefinement[1]);
    EXPECT_FALSE(engine.objLayers.bVerticalMeshRefinement[2]);
}

// Insert followed by remove at the same index restores thicknesses, widths, flags and every
// regional value across three regions.
TEST_F(LayersTest, InsertThenRemoveGivesBackTheSameModel)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {10, 20, 30});
    model.ReservoirAreal.iNumRegions = 3;
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r) {
            model.MaterialProperties.Regional(k, r).dXPerm = 10.0 * k + r;
            model.MaterialProperties.Regional(k, r).bActive = (k + r) % 2 == 0;
        }
    engine.objLayers.bVerticalMeshRefinement = {true, false, true};
    model.ResGeometry.dRegionWidths[2] = 15.0;
    // The whole model is copied to the heap before the round trip.
    const auto before = std::make_unique<VNResData>(model);
    const auto flagsBefore = engine.objLayers.bVerticalMeshRefinement;

    ASSERT_TRUE(engine.objLayers.InsertLayer(1));
    ASSERT_TRUE(engine.objLayers.RemoveLayer(1));

    EXPECT_EQ(model.ResGeometry.iNumSubLayers, 3);
    EXPECT_EQ(engine.objLayers.bVerticalMeshRefinement, flagsBefore);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(model.ResGeometry.dRegionWidths[k], before->ResGeometry.dRegionWidths[k]);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].thickness[k],
                             before->ResGeometry.Area[i].thickness[k]);
        for (int r = 0; r < 3; ++r) {
            EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(k, r).dXPerm,
                             before->MaterialProperties.Regional(k, r).dXPerm);
            EXPECT_EQ(model.MaterialProperties.Regional(k, r).bActive,
                      before->MaterialProperties.Regional(k, r).bActive);
        }
    }
}

// At least one sub-layer must remain, an insert index must lie within the current count, and the
// count never reaches 32.
TEST_F(LayersTest, LayerCountStaysWithinItsRoom)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {10});
    EXPECT_FALSE(engine.objLayers.RemoveLayer(0)); // the only sub-layer
    EXPECT_FALSE(engine.objLayers.InsertLayer(1));
    EXPECT_FALSE(engine.objLayers.InsertLayer(-1));
    model.ResGeometry.iNumSubLayers = 31;
    // Thickness 5 in every slot shows that the refused insert shifted nothing.
    model.ResGeometry.Area[0].thickness.fill(5.0);
    EXPECT_FALSE(engine.objLayers.InsertLayer(0)); // no room for a 32nd
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].thickness[0], 5.0);
    ASSERT_TRUE(engine.objLayers.RemoveLayer(30));
    EXPECT_EQ(model.ResGeometry.iNumSubLayers, 30);
    // Removing the last of 31 sub-layers clears its thickness slot.
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].thickness[30], 0.0);
}

// Copying between layers goes straight from slot to slot, so neither paste buffer changes.
TEST_F(LayersTest, CopyingBetweenLayersLeavesTheUsersClipboardAlone)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {10, 20});
    model.ReservoirAreal.iNumRegions = 2;
    engine.objMaterials.PasteBuf.dPorosity = 0.33;
    engine.objMaterials.Paste2Buf.dMechSkin = 4.0;
    model.MaterialProperties.Regional(0, 1).dPorosity = 0.12;
    model.MaterialProperties.Regional(0, 1).dXPrincipalDir = 30.0;
    model.MaterialProperties.Regional(0, 1).bActive = false;
    // Layer 0 region 1 is copied to layer 1 region 1, including its direction and its inactive
    // flag.
    engine.objLayers.CopyAllPropertiesToLayer(0, 1);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(1, 1).dPorosity, 0.12);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(1, 1).dXPrincipalDir, 30.0);
    EXPECT_FALSE(model.MaterialProperties.Regional(1, 1).bActive);
    EXPECT_DOUBLE_EQ(engine.objMaterials.PasteBuf.dPorosity, 0.33);
    EXPECT_DOUBLE_EQ(engine.objMaterials.Paste2Buf.dMechSkin, 4.0);

    // The new last layer takes the current one's values but keeps its flag.
    model.MaterialProperties.Regional(1, 0).bActive = false;
    rt.iCurrentSubLayer = 0;
    // The last layer, index 1, takes layer 0's values while its region 0 stays inactive.
    engine.objLayers.ApplyMaterialsToNewLayer();
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(1, 1).dPorosity, 0.12);
    EXPECT_FALSE(model.MaterialProperties.Regional(1, 0).bActive);
    EXPECT_TRUE(model.MaterialProperties.Regional(0, 0).bActive);
}

// The plane normal gives the dip as its angle from vertical and the strike from its horizontal
// bearing. For example, normal (1, 0, 1) is 45 degrees from vertical and gives strike 270.
TEST_F(LayersTest, DipAndStrikeOfTheBasePlane)
{
    const struct {
        PLANE plane;
        double dip;
        double strike;
    } cases[] = {
        {{1, 0, 1, 0}, 45.0, 270.0},                // bearing 90
        {{0, 0, 1, -50}, 0.0, 180.0},               // horizontal
        {{0, -1, 1, 0}, 45.0, 180.0},               // bearing 0 (north)
        {{0, 0, -1, 0}, 0.0, 180.0},                // normal pointing down folds to 0
        {{-1, -1, std::sqrt(2.0), 0}, 45.0, 135.0}, // bearing 315
        {{0, 0, 0, 0}, 0.0, 180.0},                 // no normal
    };
    for (const auto& c : cases) {
        model.IFPlanes[3] = c.plane;
        // Both are preset to -1 so that the test sees each one written.
        double dip = -1.0, strike = -1.0;
        // Argument 2 reads IFPlanes[3], the plane each case sets.
        engine.objWell.GetDipAndStrike(dip, strike, 2);
        EXPECT_NEAR(dip, c.dip, 1e-9) << c.plane.a << "," << c.plane.b << "," << c.plane.c;
        EXPECT_NEAR(strike, c.strike, 1e-9) << c.plane.a << "," << c.plane.b << "," << c.plane.c;
    }
}

TEST_F(LayersTest, ReferenceLayerFollowsTheWell)
{
    // Three sub-layers 50 thick under a top that deepens eastwards (0.5 per ft).
    MakeNodes({{0, 0, 1000}, {200, 0, 1100}, {0, 400, 1000}}, {50, 50, 50});
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(1));
    WELL_CONFIG& well = model.WellConfig;

    // A horizontal well at (100, 300): top there at depth 1050, sub-layer 2
    // (the third) spans 1150-1200.
    well.iOrientation = 1;
    well.dXPosition = 100.0;
    well.dYPosition = 300.0;
    well.dZPosition = 1170.0;
    // Depth 1170 falls in the third sub-layer, and layers are returned counted from 1.
    EXPECT_EQ(engine.objWell.GetReferenceLayer(), 3);
    well.dZPosition = 1060.0;
    EXPECT_EQ(engine.objWell.GetReferenceLayer(), 1);

    // A vertical well's intervals are measured from the top at the well.
    well.iOrientation = 0;
    well.dZPosition = 0.0;
    well.iNumPerforations = 1;
    const struct {
        double start;
        int layer;
    } cases[] = {{10.0, 1}, {60.0, 2}, {120.0, 3}, {200.0, 1}};
    for (const auto& c : cases) {
        well.perforations[0].dStart = c.start;
        EXPECT_EQ(engine.objWell.GetReferenceLayer(), c.layer) << "start " << c.start;
    }
    well.iNumPerforations = 0;
    // With no perforation, the answer is sub-layer 1.
    EXPECT_EQ(engine.objWell.GetReferenceLayer(), 1);

    double x = 0, y = 0, z = 0;
    well.iNumPerforations = 1;
    well.perforations[0].dStart = 60.0;
    well.dDeviation = 60.0;
    well.dAzimuth = 90.0;
    // 60 along a well deviated 60 degrees towards azimuth 90 moves 60 sin 60, about 51.96, east
    // and 30 down. Depth 1080 comes back as z = -1080.
    engine.objWell.GetWellReferencePosition(x, y, z);
    EXPECT_NEAR(x, 100.0 + 60.0 * std::sin(M_PI / 3), 1e-9);
    EXPECT_NEAR(y, 300.0, 1e-9);
    EXPECT_NEAR(z, -1050.0 - 30.0, 1e-9);
}

// A layer the user picks sticks through updates, and is dropped only by a default reset or by a
// layer count too small for it.
TEST_F(LayersTest, UserChosenReferenceLayerIsKeptUntilDefault)
{
    MakeNodes({{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}, {50, 50});
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(1));
    rt.iWellRegion = 4;
    engine.objWell.SetReferenceLayerByUser(2);
    EXPECT_TRUE(engine.objWell.bReferenceLayerSetByUser);
    engine.objWell.UpdateReferenceLayerAndRegion();
    EXPECT_EQ(rt.iProductionLayer, 2);
    // The production region is iWellRegion plus 1, so 4 becomes 5.
    EXPECT_EQ(rt.iProductionRegion, 5);

    engine.objWell.SetDefaultReferenceLayer();
    EXPECT_FALSE(engine.objWell.bReferenceLayerSetByUser);
    EXPECT_EQ(rt.iProductionLayer, 1);

    engine.objWell.SetReferenceLayerByUser(2);
    ASSERT_TRUE(engine.objLayers.RemoveLayer(1));
    // With only one sub-layer left, choice 2 is invalid and falls back to 1, no longer marked as
    // the user's.
    engine.objWell.ValidateReferenceLayer();
    EXPECT_EQ(engine.objWell.iProductionLayer, 1);
    EXPECT_FALSE(engine.objWell.bReferenceLayerSetByUser);
}
