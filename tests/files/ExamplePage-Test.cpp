// The example page that `make run` opens: its settings file reads completely
// into the faulted reservoir it describes.
#include "SettingsFileFixture.h"

#include <cmath>

namespace {
class ExamplePageTest : public SettingsFileFixture {
  protected:
    // The signed area of a polygon of world points (positive when
    // counter-clockwise).
    static double Area(const std::vector<std::pair<double, double>>& points)
    {
        double twice = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            const auto& b = points[(i + 1) % points.size()];
            twice += a.first * b.second - b.first * a.second;
        }
        return twice / 2.0;
    }
};
} // namespace

TEST_F(ExamplePageTest, ReadsIntoAFaultedReservoirOfFourRegions)
{
    WritePageFile("voronel.set", ReadWholeFile(SourcePath("examples/page/voronel.set")));
    engine().InitialiseReservoir();
    ASSERT_TRUE(files().ReadVoronelIniFile());
    EXPECT_TRUE(platform.messages.empty());

    const VORONEL_GEOMETRY& g = model().ResGeometry;
    const int outline = g.iNumNodes - g.iNumInternalNodes;
    EXPECT_GE(outline, 3);
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 4);
    EXPECT_GE(g.ArealConfig.iNoLines, 2);

    // The regions tile the outline: their areas add up to the outline's.
    std::vector<std::pair<double, double>> boundary;
    for (int i = 0; i < outline; ++i)
        boundary.emplace_back(g.Area[i].x, g.Area[i].y);
    double regions = 0.0;
    REGION_VERTICES vertices;
    for (int r = 0; r < 4; ++r) {
        ASSERT_TRUE(engine().objHitTests.MakeAReservoirRegion(vertices, r)) << r;
        std::vector<std::pair<double, double>> polygon;
        for (int k = 0; k < vertices.iNumNodes; ++k)
            polygon.emplace_back(vertices.Area[k].x, vertices.Area[k].y);
        EXPECT_GT(Area(polygon), 0.0) << r;
        regions += Area(polygon);
    }
    EXPECT_NEAR(regions, Area(boundary), 1e-6 * std::fabs(Area(boundary)));

    // Three sub-layers of different thickness.
    ASSERT_EQ(g.iNumSubLayers, 3);
    const NODE& node = g.Area[0];
    EXPECT_NE(node.thickness[0], node.thickness[1]);
    EXPECT_NE(node.thickness[1], node.thickness[2]);
    EXPECT_NE(node.thickness[0], node.thickness[2]);

    // A deviated well with two open intervals, inside the reservoir, and a
    // damage zone in some sub-layer.
    const WELL_CONFIG& well = model().WellConfig;
    EXPECT_EQ(well.iOrientation, 0);
    EXPECT_GT(well.dDeviation, 0.0);
    EXPECT_EQ(well.iNumPerforations, 2);
    int region = -1;
    EXPECT_TRUE(
        engine().objHitTests.bCheckIfInReservoir(well.dXPosition, well.dYPosition, 0, region));
    bool damage = false;
    for (int s = 0; s < 3; ++s)
        damage = damage || model().MaterialProperties.Well[s].dDamageRadius > 0.0;
    EXPECT_TRUE(damage);

    // Some internal line carries no-flow segments.
    bool noFlow = false;
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l)
        for (bool flag : g.ArealConfig.Lines[l].Flags)
            noFlow = noFlow || flag;
    EXPECT_TRUE(noFlow);
}
