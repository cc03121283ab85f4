// The demo model drawn at a common panel size, written to a PNG in the build
// tree so that the plan view can be looked at.
#include "DemoModels.h"
#include "RenderFixture.h"

#include <QDir>

namespace {
class DemoScreenshotTest : public RenderFixture {
  protected:
    DemoScreenshotTest()
    {
        panel.width = 1280;
        panel.height = 800;
        rt.bUsingDirectDraw = renderer->InitializeDrawingBuffer(panel.width, panel.height);
        demo::BuildDemoModel(engine);
        engine.objView.ZoomExtents();
    }
};
} // namespace

TEST_F(DemoScreenshotTest, TheDemoModelIsDrawnAndSavedAsAPicture)
{
    const QImage frame = Render();
    ASSERT_EQ(frame.size(), QSize(1280, 800));

    // Each region in its palette colour (region r takes record r + 1 with the
    // composite zone; colours by index) at the fill alpha.
    for (int r = 0; r < demo::DemoFacts::kRegions; ++r) {
        const auto& point = demo::DemoFacts::kRegionPoints[r];
        const QColor colour = CPlanViewRenderer::PaletteColour(r + 1, 255);
        EXPECT_TRUE(ColourNear(frame.pixel(Pixel(point[0], point[1])), OverWhite(colour, 200)))
            << "region " << r;
    }
    // The composite zone around the well shows white (its region is cut).
    const QPoint well = Pixel(demo::DemoFacts::kWellX, demo::DemoFacts::kWellY);
    const int zoneRadius = engine.objView.WLength2DLengthY(demo::DemoFacts::kCompositeRadius);
    EXPECT_EQ(frame.pixel(well + QPoint(0, zoneRadius / 2)), qRgb(255, 255, 255));
    EXPECT_EQ(model.WellConfig.iXPosition, well.x());
    // The deviated well's trajectory leaves towards its exit point.
    EXPECT_NE(model.WellConfig.iXPositionEnd, model.WellConfig.iXPosition);

    const QString folder = QStringLiteral(VN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/plan-view-demo.png";
    ASSERT_TRUE(frame.save(path, "PNG")) << path.toStdString();
    std::printf("plan view written to %s\n", path.toStdString().c_str());
}

TEST_F(DemoScreenshotTest, TheThirdSubLayerLeavesTheInactiveRegionUnfilled)
{
    rt.iCurrentSubLayer = 2;
    const QImage frame = Render();
    const auto& inactive = demo::DemoFacts::kRegionPoints[2];
    EXPECT_EQ(frame.pixel(Pixel(inactive[0], inactive[1])), qRgb(255, 255, 255));
    const auto& active = demo::DemoFacts::kRegionPoints[1];
    EXPECT_NE(frame.pixel(Pixel(active[0], active[1])), qRgb(255, 255, 255));
}

TEST_F(DemoScreenshotTest, TheDemoModelsVertexListsResolve)
{
    // The same vertex lists serve the pointer tests.
    engine.objView.PreparePaint();
    REGION_VERTICES vertices;
    for (int r = 0; r < demo::DemoFacts::kRegions; ++r)
        EXPECT_TRUE(engine.objHitTests.MakeAReservoirRegion(vertices, r)) << r;
}

TEST_F(DemoScreenshotTest, TheLargestModelIsDrawnWithEveryRegionInItsColour)
{
    demo::BuildMaximalModel(engine);
    engine.objView.ZoomExtents();
    const QImage frame = Render();
    EXPECT_EQ(model.ResGeometry.iNumNodes, 1000);
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 99);
    // A point in each of the 9 x 11 cells (1000 x 800 units), clear of its
    // sides, labels and grid lines.
    for (int r = 0; r < 99; ++r) {
        const double x = (r % 9 + 0.5) * 1000.0;
        const double y = (r / 9 + 0.4) * 800.0;
        const QColor colour = CPlanViewRenderer::PaletteColour(r % 50, 255);
        EXPECT_TRUE(ColourNear(frame.pixel(Pixel(x, y)), OverWhite(colour, 200))) << "region " << r;
    }
    const QString folder = QStringLiteral(VN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(frame.save(folder + "/plan-view-largest.png", "PNG"));
}
