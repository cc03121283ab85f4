// The 3D view's scene data: prisms, windings, normals, colours, the gaps of
// inactive materials, the well's values and the clip planes.
#include "DemoModels.h"
#include "SceneFixture.h"

#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>

namespace {

using Polygon = const POLYGON*;

// The centre of a polygon's vertices.
VERTEX Centre(const POLYGON& p)
{
    VERTEX c;
    for (const VERTEX& v : p.pVertices) {
        c.x += v.x / p.iNoVertices;
        c.y += v.y / p.iNoVertices;
        c.z += v.z / p.iNoVertices;
    }
    return c;
}

// The scene point of a polygon's region centre for a square split at 500.
VERTEX RegionCentre(int region, double y)
{
    return {region == 0 ? 250.0 : 750.0, y, -500.0};
}

class C3DSceneTest : public SceneFixture {};

TEST_F(C3DSceneTest, EveryPrismHasATopItsSidesAndABottomWithOutwardNormals)
{
    for (const int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        BuildSquare(2, direction);
        scene.CsGLSetScene(engine, 0);
        const std::vector<Polygon> list = Polygons();
        // Per sub-layer and region: top, four sides, bottom.
        ASSERT_EQ(list.size(), 2u * 2u * 6u);
        ASSERT_EQ(scene.PolygonCount(), 24);
        const int32_t top = direction == 1 ? C3DScene::kClockwise : C3DScene::kCounterClockwise;
        const int32_t other = direction == 1 ? C3DScene::kCounterClockwise : C3DScene::kClockwise;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const POLYGON& p = *list[i];
            const int layer = static_cast<int>(i / 12);
            const int region = static_cast<int>(i / 6 % 2);
            const std::size_t part = i % 6;
            SCOPED_TRACE(testing::Message()
                         << "layer " << layer << " region " << region << " part " << part);
            const double topY = -100.0 * layer;
            const VERTEX centre = Centre(p);
            if (part == 0) {
                EXPECT_EQ(p.iOrientation, top);
                EXPECT_NEAR(p.Normal.y, 1.0, 1e-12);
                EXPECT_NEAR(centre.y, topY, 1e-9);
            } else if (part == 5) {
                EXPECT_EQ(p.iOrientation, other);
                EXPECT_NEAR(p.Normal.y, -1.0, 1e-12);
                EXPECT_NEAR(centre.y, topY - 100.0, 1e-9);
            } else {
                EXPECT_EQ(p.iOrientation, other);
                EXPECT_EQ(p.iNoVertices, 4);
                // A side's normal is level and points away from its region.
                const VERTEX inside = RegionCentre(region, topY - 50.0);
                EXPECT_NEAR(p.Normal.y, 0.0, 1e-12);
                EXPECT_GT(p.Normal.x * (centre.x - inside.x) + p.Normal.z * (centre.z - inside.z),
                          0.0);
            }
        }
    }
}

TEST_F(C3DSceneTest, ModelPointsStandOnTheirPlanesWithNorthAlongMinusZ)
{
    BuildSquare(1);
    model.IFPlanes[0] = PLANE{0.1, -0.2, 2.0, 50.0};
    scene.CsGLSetScene(engine, 0);
    const POLYGON& top = *scene.Polygons();
    // Region 0's first vertex is node 0 at (0, 0); its second node 1 at (500, 0).
    EXPECT_DOUBLE_EQ(top.pVertices[1].x, 500.0);
    EXPECT_DOUBLE_EQ(top.pVertices[1].y, (50.0 - 0.1 * 500.0) / 2.0);
    EXPECT_DOUBLE_EQ(top.pVertices[2].z, -1000.0);
    EXPECT_DOUBLE_EQ(top.pVertices[2].y, (50.0 - 0.1 * 500.0 + 0.2 * 1000.0) / 2.0);
    EXPECT_DOUBLE_EQ(scene.dMinX, 0.0);
    EXPECT_DOUBLE_EQ(scene.dMaxX, 1000.0);
    EXPECT_DOUBLE_EQ(scene.dMinZ, -1000.0);
    EXPECT_DOUBLE_EQ(scene.dMaxZ, 0.0);
    EXPECT_DOUBLE_EQ(scene.dMinY, -100.0);
    EXPECT_DOUBLE_EQ(scene.dMaxY, (50.0 + 0.2 * 1000.0) / 2.0);
}

TEST_F(C3DSceneTest, NeighbouringSubLayersUseTheTwoHalvesOfTheColourTable)
{
    BuildSquare(3);
    struct Case {
        int region;
        int layer;
        int colourIndex;
        int colour;
    };
    const Case cases[] = {
        {0, 0, 0, 1},   {1, 0, 7, 8},  {0, 1, 0, 21},
        {1, 1, 19, 40}, {0, 2, 25, 6}, {1, 2, -3, 18}, // taken modulo 20, never below the half
    };
    for (const Case& c : cases)
        model.ReservoirAreal.Regions[c.region].iColourIndex[c.layer] = c.colourIndex;
    scene.CsGLSetScene(engine, 0);
    const std::vector<Polygon> list = Polygons();
    for (const Case& c : cases) {
        const std::size_t first = static_cast<std::size_t>((c.layer * 2 + c.region) * 6);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(list[first + k]->iColour, c.colour)
                << "region " << c.region << " layer " << c.layer;
    }
}

TEST_F(C3DSceneTest, AnInactiveMaterialMarksItsPrismAndOnlyThat)
{
    struct Case {
        const char* name;
        int radialRegions;
        int column; // the material column switched off in sub-layer 1
        int region; // the region whose prism is marked
    };
    const Case cases[] = {
        {"no composite zone", 0, 1, 1},
        // With a radial composite zone region r takes column r + 1.
        {"composite zone", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSquare(2);
        model.ResGeometry.iNumRadialRegions = c.radialRegions;
        model.ReservoirAreal.Regions[c.region].iColourIndex[1] = 4;
        model.MaterialProperties.Regional(1, c.column).bActive = false;
        scene.CsGLSetScene(engine, 0);
        const std::vector<Polygon> list = Polygons();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool marked = i / 12 == 1 && static_cast<int>(i / 6 % 2) == c.region;
            EXPECT_EQ(list[i]->bActive, !marked) << i;
            // The colour still comes from the region itself.
            if (marked) {
                EXPECT_EQ(list[i]->iColour, 25);
            }
        }
    }
}

TEST_F(C3DSceneTest, FacesTwoActivePrismsShareAreInnerAndALaterTwinIsShadowed)
{
    // The list of the two-sub-layer square: per sub-layer 12 polygons, region
    // 0's top, sides and bottom at 0..5, region 1's at 6..11. Region 0's
    // side 1 and region 1's side 3 run along the split line either way.
    const auto sharedSide = [](int layer, int region) {
        return 12 * layer + 6 * region + 2 + 2 * region;
    };
    struct Case {
        const char* name;
        int type;
        bool regionOneLowerOff; // material of region 1 in sub-layer 1 switched off
    };
    for (const Case c : {Case{"opaque", 3, false}, Case{"transparent", 4, false},
                         Case{"wire frame", 2, false}, Case{"opaque, a gap", 0, true}}) {
        SCOPED_TRACE(c.name);
        BuildSquare(2);
        model.MaterialProperties.Regional(1, 1).bActive = !c.regionOneLowerOff;
        scene.CsGLSetScene(engine, c.type);
        // The split line's sides, where both prisms are there.
        std::set<int> inner{sharedSide(0, 0), sharedSide(0, 1)};
        if (!c.regionOneLowerOff)
            inner.insert({sharedSide(1, 0), sharedSide(1, 1)});
        std::set<int> shadowed;
        for (int region = 0; region < 2; ++region) {
            if (region == 1 && c.regionOneLowerOff)
                continue;
            // The bottom of the upper prism and the top of the lower one: the
            // same corners in the same order, enclosed unless the sides are
            // see-through.
            const int bottom = 6 * region + 5;
            const int top = 12 + 6 * region;
            shadowed.insert(top);
            if (c.type != 4) {
                inner.insert(bottom);
                inner.insert(top);
            }
        }
        const std::vector<Polygon> list = Polygons();
        ASSERT_EQ(list.size(), 24u);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(list[static_cast<std::size_t>(i)]->bInner, inner.count(i) == 1) << i;
            EXPECT_EQ(list[static_cast<std::size_t>(i)]->bShadowed, shadowed.count(i) == 1) << i;
        }
    }
}

// An edge (a, b) either way round, for comparing lines.
std::pair<std::array<double, 3>, std::array<double, 3>> Line(const VERTEX& a, const VERTEX& b)
{
    std::array<double, 3> p{a.x, a.y, a.z};
    std::array<double, 3> q{b.x, b.y, b.z};
    return p < q ? std::pair(p, q) : std::pair(q, p);
}

using LineSet = std::set<std::pair<std::array<double, 3>, std::array<double, 3>>>;

// The scene's wire-frame lines, checked: each once, every edge of an active
// face among them, an outer one where the face shows from outside, nothing
// else; and no inner line touching a corner of a face that shows.
void CheckWireFrameLines(const C3DScene& scene, LineSet& outer, LineSet& inner)
{
    std::set<std::array<double, 3>> surface;
    for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get()) {
        if (p->bActive && !p->bInner)
            for (const VERTEX& v : p->pVertices)
                surface.insert({v.x, v.y, v.z});
    }
    for (const auto& [a, b] : scene.OuterWireEdges)
        EXPECT_TRUE(outer.insert(Line(a, b)).second) << "a line twice";
    for (const auto& [a, b] : scene.InnerWireEdges) {
        EXPECT_TRUE(inner.insert(Line(a, b)).second) << "a line twice";
        EXPECT_EQ(outer.count(Line(a, b)), 0u) << "a line in both sets";
        EXPECT_EQ(surface.count({a.x, a.y, a.z}) + surface.count({b.x, b.y, b.z}), 0u)
            << "an inner line reaching the surface";
    }
    LineSet edges;
    for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get()) {
        if (!p->bActive)
            continue;
        for (std::size_t k = 0; k < p->pVertices.size(); ++k) {
            const auto line = Line(p->pVertices[k], p->pVertices[(k + 1) % p->pVertices.size()]);
            EXPECT_TRUE(outer.count(line) == 1 || (p->bInner && inner.count(line) == 1));
            edges.insert(line);
        }
    }
    EXPECT_EQ(edges.size(), outer.size() + inner.size());
}

TEST_F(C3DSceneTest, TheWireFrameHoldsEveryEdgeOfTheActiveFacesOnce)
{
    for (const bool gap : {false, true}) {
        SCOPED_TRACE(gap ? "region 1 off in sub-layer 0" : "all active");
        BuildSquare(2);
        model.MaterialProperties.Regional(0, 1).bActive = !gap;
        scene.CsGLSetScene(engine, 2);
        LineSet outer;
        LineSet inner;
        CheckWireFrameLines(scene, outer, inner);
        // The split line on the middle plane lies inside, but both its ends
        // are on the surface, where they show.
        EXPECT_EQ(outer.count(Line({500.0, -100.0, 0.0}, {500.0, -100.0, -1000.0})), 1u);
        EXPECT_TRUE(inner.empty());
        // 7 edges on 3 planes, 6 nodes through 2 sub-layers; the gap takes
        // region 1's three top edges of its own and the lines down at its
        // two far corners through sub-layer 0.
        EXPECT_EQ(outer.size(), gap ? 28u : 33u);
    }

    // The largest model has nodes inside: lines between them on inner planes
    // stay inside.
    demo::BuildMaximalModel(engine);
    model.ResGeometry.iNumSubLayers = 3;
    for (int k = 0; k <= 3; ++k)
        model.IFPlanes[static_cast<std::size_t>(k)] = PLANE{0.0, 0.0, 1.0, -10.0 * k};
    scene.CsGLSetScene(engine, 2);
    LineSet outer;
    LineSet inner;
    CheckWireFrameLines(scene, outer, inner);
    EXPECT_FALSE(inner.empty());

    // Only the wire frame needs lines.
    scene.CsGLSetScene(engine, 3);
    EXPECT_TRUE(scene.OuterWireEdges.empty());
    EXPECT_TRUE(scene.InnerWireEdges.empty());
}

TEST_F(C3DSceneTest, TheTransparentTypeStipplesTheSidesOnly)
{
    BuildSquare(1);
    for (const int type : {0, 2, 3, 4}) {
        scene.CsGLSetScene(engine, type);
        const std::vector<Polygon> list = Polygons();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool side = i % 6 != 0 && i % 6 != 5;
            EXPECT_EQ(list[i]->iType,
                      side && type == 4 ? C3DScene::kStippledFace : C3DScene::kNormalFace)
                << "type " << type << " polygon " << i;
        }
    }
}

TEST_F(C3DSceneTest, TheWellTakesItsValuesFromTheModel)
{
    BuildSquare(2);
    model.IFPlanes[0] = PLANE{0.0, 0.1, 1.0, 20.0};
    WELL_CONFIG& well = model.WellConfig;
    well.dAzimuth = 60.0;
    well.dDeviation = 30.0;
    model.ResGeometry.dRegionWidths[0] = 40.0;
    model.MaterialProperties.Well[0].dDamageRadius = 3.0;

    // Without open intervals the well has no length.
    well.iNumPerforations = 0;
    scene.CsGLSetScene(engine, 0);
    EXPECT_DOUBLE_EQ(scene.dWellLength, 0.0);
    EXPECT_TRUE(scene.OpenIntervals.empty());
    EXPECT_DOUBLE_EQ(scene.dWellX, 250.0);
    EXPECT_DOUBLE_EQ(scene.dWellZ, -500.0);
    EXPECT_DOUBLE_EQ(scene.dWellY, 20.0 - 0.1 * 500.0); // on the top plane
    EXPECT_DOUBLE_EQ(scene.dWellRadius, 0.35);
    EXPECT_DOUBLE_EQ(scene.dRadialComposite, 40.0);
    EXPECT_DOUBLE_EQ(scene.dDamageRadius, 3.0);
    EXPECT_DOUBLE_EQ(scene.dWellAzimuth, 60.0);
    EXPECT_DOUBLE_EQ(scene.dWellDeviation, 30.0);

    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{10.0, 40.0};
    well.perforations[1] = PERFORATION{70.0, 120.0};
    scene.CsGLSetScene(engine, 0);
    EXPECT_DOUBLE_EQ(scene.dWellLength, 120.0);
    ASSERT_EQ(scene.OpenIntervals.size(), 2u);
    EXPECT_DOUBLE_EQ(scene.OpenIntervals[1][0], 70.0);
    EXPECT_DOUBLE_EQ(scene.OpenIntervals[1][1], 50.0);

    // A horizontal well stands at its own depth.
    well.iOrientation = 1;
    well.dZPosition = 150.0;
    scene.CsGLSetScene(engine, 0);
    EXPECT_DOUBLE_EQ(scene.dWellY, -150.0);
    EXPECT_EQ(scene.iWellOrientation, 1);
}

TEST_F(C3DSceneTest, TheClipPlanesKeepWhatLiesBetweenTheTopAndTheBase)
{
    BuildSquare(2);
    const auto side = [](const std::array<double, 4>& plane, const VERTEX& v) {
        return plane[0] * v.x + plane[1] * v.y + plane[2] * v.z + plane[3];
    };
    struct Case {
        const char* name;
        PLANE top;
        PLANE base;
    };
    const Case cases[] = {
        {"flat", PLANE{0, 0, 1, 0}, PLANE{0, 0, 1, -200}},
        {"tilted", PLANE{0.2, -0.1, 1, 30}, PLANE{0.2, -0.1, 1, -170}},
        {"written upside down", PLANE{0, 0, -1, 0}, PLANE{0, 0, -2, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.IFPlanes[0] = c.top;
        model.IFPlanes[2] = c.base;
        scene.CsGLSetScene(engine, 0);
        for (const double x : {100.0, 900.0}) {
            for (const double y : {100.0, 900.0}) {
                const double top = scene.dGetY(model, x, y, 0);
                const double base = scene.dGetY(model, x, y, 2);
                const VERTEX middle{x, (top + base) / 2.0, -y};
                const VERTEX above{x, top + 1.0, -y};
                const VERTEX below{x, base - 1.0, -y};
                EXPECT_GT(side(scene.dClipPlane0, middle), 0.0);
                EXPECT_GT(side(scene.dClipPlane1, middle), 0.0);
                EXPECT_LT(side(scene.dClipPlane0, above), 0.0);
                EXPECT_LT(side(scene.dClipPlane1, below), 0.0);
            }
        }
    }
}

TEST(C3DSceneNormals, TheNormalIsTheUnitCrossProductTimesTheDirection)
{
    struct Case {
        std::vector<VERTEX> vertices;
        int direction;
        VERTEX normal;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, 1, {0, 0, 1}},
        {{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, -1, {0, 0, -1}},
        {{{0, 0, 0}, {0, 0, 5}, {4, 0, 0}}, 1, {0, 1, 0}},
        // Three points on a line have no normal: the zero vector stays.
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 1, {0, 0, 0}},
        // A straight first corner (a node on an edge) still has its face's
        // normal.
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, -2}, {0, 0, -2}}, 1, {0, 1, 0}},
    };
    C3DScene scene;
    for (const Case& c : cases) {
        POLYGON& p = scene.CsGLAddPolygon(3, C3DScene::kClockwise, c.vertices, true, 1);
        C3DScene::CsGLAddNormal(p, c.direction);
        EXPECT_DOUBLE_EQ(p.Normal.x, c.normal.x);
        EXPECT_DOUBLE_EQ(p.Normal.y, c.normal.y);
        EXPECT_DOUBLE_EQ(p.Normal.z, c.normal.z);
    }
    // Appended in order, the vertices copied.
    EXPECT_EQ(scene.PolygonCount(), 5);
    EXPECT_EQ(scene.Polygons()->next->pVertices[1].x, 2.0);
    scene.CsGLRemovePolygons();
    EXPECT_EQ(scene.Polygons(), nullptr);
    EXPECT_EQ(scene.PolygonCount(), 0);
}

TEST_F(C3DSceneTest, TheLargestModelBuildsAndFreesItsWholeList)
{
    demo::BuildMaximalModel(engine);
    model.ResGeometry.iNumSubLayers = vn::kMaxSubLayers;
    for (int k = 0; k <= vn::kMaxSubLayers; ++k)
        model.IFPlanes[static_cast<std::size_t>(k)] = PLANE{0.0, 0.0, 1.0, -10.0 * k};
    scene.CsGLSetScene(engine, 4);
    int expected = 0;
    for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r)
        expected += model.ReservoirAreal.Regions[r].iNumNodes + 2;
    EXPECT_EQ(scene.PolygonCount(), expected * vn::kMaxSubLayers);
    EXPECT_DOUBLE_EQ(scene.dMinY, -10.0 * vn::kMaxSubLayers);
    // Rebuilding drops the old list first.
    scene.CsGLSetScene(engine, 4);
    EXPECT_EQ(scene.PolygonCount(), expected * vn::kMaxSubLayers);
    scene.CsGLRemovePolygons();
    EXPECT_EQ(scene.PolygonCount(), 0);
}

} // namespace
