// The map backdrop in the frame: the visible part of the image, where the
// mapping puts it, behind the model; only the map while it awaits its
// georeference; nothing when it lies outside the window.
#include "RenderFixture.h"

#include <memory>

namespace {
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kMinor = qRgb(0, 128, 0);

// A 100 x 50 image, red on the left half and blue on the right, mapped to x
// -1000..1000 and y -500..500 (20 world units per pixel): panel columns
// 50..450 and rows 150..350. Grid lines lie on columns 10, 50, 90 ... and rows
// 210, 250, 290 ...; row 230 and columns 20, 100, 400 miss them.
class MapDrawingTest : public RenderFixture {
  protected:
    MapDrawingTest()
    {
        MapBitmap image;
        image.width = 100;
        image.height = 50;
        image.pixels.resize(100 * 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                image.pixels[static_cast<std::size_t>(y) * 100 + x] =
                    x < 50 ? 0xFFFF0000u : 0xFF0000FFu;
        rt.objMapBitmap = std::make_shared<const MapBitmap>(std::move(image));
        rt.lMapWidth = 100;
        rt.lMapHeight = 50;
        rt.bMapPorted = true;
        rt.bMapCoordsInit = true;
        rt.bUsingMap = true;
        rt.bShowMap = true;
        engine.objView.BMP_WOriginX = -1000.0;
        engine.objView.BMP_WOriginY = 500.0;
        engine.objView.BMP_ScaleX = 20.0;
        engine.objView.BMP_ScaleY = 20.0;
    }
    QImage RenderWithoutMap()
    {
        rt.bShowMap = false;
        const QImage frame = Render();
        rt.bShowMap = true;
        return frame;
    }
};
} // namespace

TEST_F(MapDrawingTest, TheMapLiesWhereTheMappingPutsItBehindTheGridAndTheModel)
{
    BuildSquareModel();
    rt.bShowRegionColours = false;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(100, 230), kRed);
    EXPECT_EQ(frame.pixel(400, 230), kBlue);
    // Outside the image: the background, as without a map.
    const QImage bare = RenderWithoutMap();
    EXPECT_EQ(frame.pixel(20, 230), bare.pixel(20, 230));
    EXPECT_EQ(frame.pixel(100, 100), bare.pixel(100, 100));
    // The grid and the outline are drawn over it.
    EXPECT_EQ(frame.pixel(90, 230), kMinor);
    const QPoint corner = Pixel(-1000.0, 0.0);
    EXPECT_NE(frame.pixel(corner), kRed);
    EXPECT_EQ(frame.pixel(corner), bare.pixel(corner));
}

TEST_F(MapDrawingTest, AMapAwaitingItsGeoreferenceIsTheWholeFrame)
{
    BuildSquareModel();
    rt.bMapCoordsInit = false;
    const QImage frame = Render();
    // No grid line and no outline over the map, and none beside it.
    EXPECT_EQ(frame.pixel(90, 230), kRed);
    EXPECT_EQ(frame.pixel(Pixel(-1000.0, 0.0)), kRed);
    EXPECT_NE(frame.pixel(10, 230), kMinor);
}

TEST_F(MapDrawingTest, TheMapFollowsAChangeOfTheView)
{
    const QImage before = Render();
    EXPECT_NE(before.pixel(20, 230), kRed);
    // The window moves 250 units (50 pixels) to the right.
    engine.objView.rCurrentZoomRectangle = DRECT{-1250.0, -1000.0, 1250.0, 1500.0};
    const QImage after = Render();
    EXPECT_EQ(after.pixel(20, 230), kRed);
    EXPECT_EQ(after.pixel(350, 230), kBlue);
    EXPECT_NE(after.pixel(420, 230), kBlue);
}

TEST_F(MapDrawingTest, AWindowThatMissesTheImageDrawsNoMap)
{
    const struct {
        const char* what;
        double originX, originY;
    } cases[] = {
        {"image right of the window", 2000.0, 500.0},
        {"image left of the window", -4000.0, 500.0},
        {"image above the window", -1000.0, 3000.0},
        {"image below the window", -1000.0, -1300.0},
    };
    const QImage bare = RenderWithoutMap();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.objView.BMP_WOriginX = c.originX;
        engine.objView.BMP_WOriginY = c.originY;
        EXPECT_TRUE(Render() == bare);
        EXPECT_TRUE(engine.objView.MapNotInDrawingWindow);
    }
}

TEST_F(MapDrawingTest, ADeepZoomDrawsOnlyThePanelsPixels)
{
    // One image pixel spans a million panel pixels: the map is still drawn,
    // from the one pixel under the window, everywhere between the grid lines.
    const auto share = [](const QImage& frame, QRgb colour) {
        int n = 0;
        for (int x = 0; x < frame.width(); ++x)
            n += frame.pixel(x, 230) == colour ? 1 : 0;
        return n * 100 / frame.width();
    };
    engine.objView.rCurrentZoomRectangle = DRECT{-0.0025, -500.0025, 0.0025, -499.9975};
    EXPECT_GT(share(Render(), kRed), 80);
    engine.objView.rCurrentZoomRectangle = DRECT{-0.0025, 499.9975, 0.0025, 500.0025};
    EXPECT_GT(share(Render(), kBlue), 80);
}
