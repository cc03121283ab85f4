// Stretching the model along one axis and scaling it as the model scale
// dialog asks: around the well, with the control points following, and only
// for values that can be applied.
#include "MoveScaleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Fixture for the scaling tests; Xs and Ys list node coordinates in node index order, which lets
// whole outlines be compared at once.
class ModelScaleTest : public MoveScaleFixture {
  protected:
    std::vector<double> Xs() const
    {
        std::vector<double> xs;
        for (int i = 0; i < model.ResGeometry.iNumNodes; ++i)
            xs.push_back(model.ResGeometry.Area[i].x);
        return xs;
    }
    std::vector<double> Ys() const
    {
        std::vector<double> ys;
        for (int i = 0; i < model.ResGeometry.iNumNodes; ++i)
            ys.push_back(model.ResGeometry.Area[i].y);
        return ys;
    }
    // Flat planes 100 apart under one sub-layer and nodes 0, 2 and 3 chosen
    // for them: the thickness at the well is 100.
    void ThreePlaneNodes()
    {
        model.ResGeometry.iNumSubLayers = 1;
        // The planes read z = 1000 and z = 1100, so one sub-layer 100 thick lies between them.
        model.IFPlanes[0] = PLANE{0.0, 0.0, 1.0, -1000.0};
        model.IFPlanes[1] = PLANE{0.0, 0.0, 1.0, -1100.0};
        for (int i = 0; i < model.ResGeometry.iNumNodes; ++i)
            model.ResGeometry.Area[i].selected = i == 0 || i == 2 || i == 3;
        engine.objLayers.DetermineThicknesses(1);
    }
};
} // namespace

TEST_F(ModelScaleTest, AnAxisStretchesAboutItsOrigin)
{
    // A rectangle from x = 50 to 150 and y = 0 to 100 with the well at its
    // centre (100, 50).
    engine.InitialiseReservoir();
    // Nodes in order (50,0), (150,0), (150,100), (50,100); the expected xs and ys below follow
    // this order.
    Outline({{50, 0}, {150, 0}, {150, 100}, {50, 100}});
    engine.objWell.SetWellPosition(100.0, 50.0);
    // Scaling around the well keeps its coordinate fixed: x by 2 about 100 sends 50 to 0 and 150
    // to 200, and y by 0.5 about 50 sends 0 to 25 and 100 to 75. A NaN factor leaves every node
    // unchanged.
    const struct {
        const char* name;
        bool alongX;
        double factor;
        std::vector<double> xs;
        std::vector<double> ys;
    } aroundWell[] = {
        {"x by 2 around the well", true, 2.0, {0, 200, 200, 0}, {0, 0, 100, 100}},
        {"y by a half around the well", false, 0.5, {50, 150, 150, 50}, {25, 25, 75, 75}},
        {"a factor that is no number", true, NAN, {50, 150, 150, 50}, {0, 0, 100, 100}},
    };
    const VNResData start = model;
    for (const auto& c : aroundWell) {
        // Each case starts again from the same rectangle, so the scales do not compound.
        model = start;
        if (c.alongX)
            moving.ScaleReservoirXDimensionAroundWell(c.factor);
        else
            moving.ScaleReservoirYDimensionAroundWell(c.factor);
        EXPECT_EQ(Xs(), c.xs) << c.name;
        EXPECT_EQ(Ys(), c.ys) << c.name;
        EXPECT_EQ(model.WellConfig.dXPosition, 100.0) << c.name;
        EXPECT_EQ(model.WellConfig.dYPosition, 50.0) << c.name;
    }

    model = start;
    // Scaling x by 3 about 0 sends 50 to 150 and 150 to 450; then y by 0.5 about 100 sends 0 to 50
    // and leaves 100 in place.
    moving.ScaleReservoirXDimension(3.0, 0.0);
    EXPECT_EQ(Xs(), (std::vector<double>{150, 450, 450, 150}));
    moving.ScaleReservoirYDimension(0.5, 100.0);
    EXPECT_EQ(Ys(), (std::vector<double>{50, 50, 100, 100}));
}

TEST_F(ModelScaleTest, ControlPointsKeepTheirFractionsAfterAScale)
{
    moving.ScaleReservoirXDimensionAroundWell(1.7);
    moving.ScaleReservoirYDimension(0.3, -40.0);
    EXPECT_EQ(ControlPointsOffTheirFractions(), "");
    const AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[0];
    EXPECT_EQ(line.ControlPoints[0].z, 0.25);
    EXPECT_EQ(line.ControlPoints[1].z, 0.5);
    EXPECT_EQ(Violations(), "");
}

TEST_F(ModelScaleTest, TheDialogsRequestScalesTheChangedValuesThatApply)
{
    // The extents are 200 by 200, the well at (50, 100).
    ASSERT_EQ(engine.objGeometry.GetMaxReservoirXDimension(), 200.0);
    ASSERT_EQ(engine.objGeometry.GetMaxReservoirYDimension(), 200.0);
    const struct {
        const char* name;
        std::optional<double> x;
        std::optional<double> y;
        bool changes;
        double xMax; // the largest x afterwards
        double yMin; // the smallest y afterwards
    } cases[] = {
        {"x doubled around the well", 400.0, std::nullopt, true, 350.0, 0.0},
        {"y halved around the well", std::nullopt, 100.0, true, 200.0, 50.0},
        {"both", 400.0, 100.0, true, 350.0, 50.0},
        {"nothing asked", std::nullopt, std::nullopt, false, 200.0, 0.0},
        {"zero", 0.0, std::nullopt, false, 200.0, 0.0},
        {"negative", std::nullopt, -50.0, false, 200.0, 0.0},
        {"the extent it has", 200.0, 200.0, false, 200.0, 0.0},
    };
    const VNResData start = model;
    for (const auto& c : cases) {
        model = start;
        const int refreshes = panel.refreshes;
        EXPECT_EQ(moving.ScaleModel({c.x, c.y, std::nullopt}), c.changes) << c.name;
        // The panel repaints only when the model changed.
        EXPECT_EQ(panel.refreshes, refreshes + (c.changes ? 1 : 0)) << c.name;
        const std::vector<double> xs = Xs();
        const std::vector<double> ys = Ys();
        EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), c.xMax) << c.name;
        EXPECT_DOUBLE_EQ(*std::min_element(ys.begin(), ys.end()), c.yMin) << c.name;
        EXPECT_EQ(model.WellConfig.dXPosition, 50.0) << c.name;
        EXPECT_EQ(model.WellConfig.dYPosition, 100.0) << c.name;
        EXPECT_EQ(ControlPointsOffTheirFractions(), "") << c.name;
        if (!c.changes) {
            EXPECT_TRUE(model == start) << c.name;
        }
    }
    // None of these cases shows a message.
    EXPECT_TRUE(platform.messages.empty());

    // A model without nodes has no extent to scale.
    engine.InitialiseReservoir();
    // An emptied reservoir has no extent, so even valid sizes report no change.
    EXPECT_FALSE(moving.ScaleModel({400.0, 400.0, std::nullopt}));
}

TEST_F(ModelScaleTest, TheThicknessScalesOnlyWithThreePlaneNodes)
{
    // No nodes chosen for the planes.
    for (NODE& node : model.ResGeometry.Area)
        node.selected = false;
    const VNResData start = model;
    // Without three selected plane nodes, scaling the thickness shows one message and leaves the
    // model as it was.
    EXPECT_FALSE(moving.ScaleModel({std::nullopt, std::nullopt, 150.0}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The reservoir thickness cannot be scaled for the horizontal wellbore case because "
              "3 points have not been selected for plane and thickness calculations.");
    EXPECT_EQ(platform.messages[0].caption, "");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::None);
    EXPECT_TRUE(model == start);

    ThreePlaneNodes();
    // With the three plane nodes in place the thickness at the well is 100, so asking for 150 sets
    // every node's single thickness to 150.
    ASSERT_DOUBLE_EQ(engine.objLayers.DetermineThicknessAtWellbore(), 100.0);
    EXPECT_TRUE(moving.ScaleModel({std::nullopt, std::nullopt, 150.0}));
    for (int i = 0; i < model.ResGeometry.iNumNodes; ++i)
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].thickness[0], 150.0) << i;
    // The message count stays at one, so the successful scale adds no message.
    EXPECT_EQ(platform.messages.size(), 1u);
}
