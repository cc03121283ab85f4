/*
 * Drives the view's paint preparation against the fixture's panel, which starts at 800 x 400.
 * PreparePaint takes the panel's current size and refits the zoom window to it unless
 * bSetZoomWindow is cleared. It then writes screen pixels for the nodes within the node count and
 * for the well's entry and drawn end, which the well hit test then finds. A template preview makes
 * it return false without taking the size or placing nodes, and DoPaint only asks an attached
 * panel for a refresh.
 */
#include "ViewFixture.h"

namespace {
class PaintCycleTest : public ViewFixture {
  protected:
    void SetUpNodes()
    {
        model.ResGeometry.iNumNodes = 2;
        model.ResGeometry.Area[0].x = 1000.0;
        model.ResGeometry.Area[0].y = -500.0;
        model.ResGeometry.Area[1].x = -2000.0;
        model.ResGeometry.Area[1].y = 1000.0;
        // A slot beyond the count is not touched.
        model.ResGeometry.Area[2].x = 1000.0;
        // Slot 2 lies past the count of 2 and carries a marker pixel, so any write beyond the
        // count would show.
        model.ResGeometry.Area[2].ptScreen = IPOINT{-7, -7};
    }
};
} // namespace

TEST_F(PaintCycleTest, APaintTakesThePanelSizeRefitsAndRefreshesNodePixels)
{
    SetUpNodes();
    engine.objView.rScreen = IRECT{}; // stale
    // The window spans x -2000..2000 and y -1000..1000, which is 5 units per pixel on 800 x 400.
    // Node 0 at (1000, -500) lands at (3000/5, 1500/5) = (600, 300), and node 1 lands on the
    // top-left corner.
    engine.objView.rCurrentZoomRectangle = DRECT{-1000.0, -2000.0, 1000.0, 2000.0};
    ASSERT_TRUE(engine.objView.PreparePaint());
    EXPECT_EQ(engine.objView.ScreenWidth(), 800);
    EXPECT_EQ(engine.objView.ScreenHeight(), 400);
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_EQ(model.ResGeometry.Area[0].ptScreen, (IPOINT{600, 300}));
    EXPECT_EQ(model.ResGeometry.Area[1].ptScreen, (IPOINT{0, 0}));
    EXPECT_EQ(model.ResGeometry.Area[2].ptScreen, (IPOINT{-7, -7}));

    // The panel grows: the next paint fits the same window to it.
    panel.width = 1600;
    panel.height = 800;
    ASSERT_TRUE(engine.objView.PreparePaint());
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 2.5);
    EXPECT_EQ(model.ResGeometry.Area[0].ptScreen, (IPOINT{1200, 600}));
}

TEST_F(PaintCycleTest, APaintPlacesTheWellForThePointerBeforeAnyFrameIsDrawn)
{
    // A vertical well deviated 90 degrees towards the east lies flat: its
    // drawn end is the end of its last open interval, 500 ft east.
    WELL_CONFIG& well = model.WellConfig;
    well.iOrientation = 0;
    well.dXPosition = 1000.0;
    well.dYPosition = -500.0;
    well.dDeviation = 90.0;
    well.dAzimuth = 90.0;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{100.0, 200.0};
    well.perforations[1] = PERFORATION{300.0, 500.0};
    model.ResGeometry.bDrawn = true;
    engine.objView.rCurrentZoomRectangle = DRECT{-1000.0, -2000.0, 1000.0, 2000.0};
    ASSERT_TRUE(engine.objView.PreparePaint());
    // The entry at (1000, -500) is panel (600, 300). The end lies 500 east at x 1500, which gives
    // (3500/5, 300) = (700, 300).
    EXPECT_EQ((IPOINT{well.iXPosition, well.iYPosition}), (IPOINT{600, 300}));
    EXPECT_EQ((IPOINT{well.iXPositionEnd, well.iYPositionEnd}), (IPOINT{700, 300}));

    // The pointer finds the well where it is, and nowhere else.
    rt.ptStart = IPOINT{650, 300};
    // Panel point (650, 300) lies midway along the drawn segment.
    EXPECT_TRUE(engine.objHitTests.bCheckIfWell());
    rt.ptStart = IPOINT{2, 2};
    EXPECT_FALSE(engine.objHitTests.bCheckIfWell());

    // Without open intervals the well is its entry point alone.
    well.iNumPerforations = 0;
    ASSERT_TRUE(engine.objView.PreparePaint());
    EXPECT_EQ((IPOINT{well.iXPositionEnd, well.iYPositionEnd}), (IPOINT{600, 300}));
}

TEST_F(PaintCycleTest, WithoutRefittingTheWindowStays)
{
    SetUpNodes();
    engine.objView.rCurrentZoomRectangle = DRECT{-1000.0, -2000.0, 1000.0, 2000.0};
    engine.objView.PreparePaint();
    engine.objView.bSetZoomWindow = false;
    // With refitting off, the new window is ignored: the scale stays 5 and the node pixels keep
    // their first-paint values.
    engine.objView.rCurrentZoomRectangle = DRECT{-10.0, -20.0, 10.0, 20.0};
    engine.objView.PreparePaint();
    EXPECT_DOUBLE_EQ(engine.objView.CurrentScaleX, 5.0);
    EXPECT_EQ(model.ResGeometry.Area[0].ptScreen, (IPOINT{600, 300}));
}

TEST_F(PaintCycleTest, ATemplatePreviewPaintsNothing)
{
    SetUpNodes();
    rt.bTemplatePreview = true;
    engine.objView.rScreen = IRECT{};
    // The preview returns false; it neither takes the panel size nor sets node pixels.
    EXPECT_FALSE(engine.objView.PreparePaint());
    EXPECT_EQ(engine.objView.ScreenWidth(), 0);
    EXPECT_EQ(model.ResGeometry.Area[0].ptScreen, (IPOINT{}));
}

TEST_F(PaintCycleTest, PointerModeQueries)
{
    EXPECT_FALSE(engine.objView.IsZooming());
    EXPECT_FALSE(engine.objView.IsPanning());
    rt.bZooming = true;
    EXPECT_TRUE(engine.objView.IsZooming());
    rt.bPanning = true;
    EXPECT_TRUE(engine.objView.IsPanning());
}

TEST_F(PaintCycleTest, DoPaintAsksThePanelForANewFrame)
{
    engine.objView.DoPaint();
    EXPECT_EQ(panel.refreshes, 1);
    engine.SetDrawingPanel(nullptr);
    engine.objView.DoPaint(); // without a panel nothing happens
    EXPECT_EQ(panel.refreshes, 1);
}
