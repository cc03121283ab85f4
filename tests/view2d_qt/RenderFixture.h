#pragma once

#include "ModelFixture.h"
#include "TestPanel.h"
#include "engine/C2DCalculation.h"
#include "session/ModuleState.h"
#include "view2d/PlanViewRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

// The Qt application of the rendering tests (offscreen platform): fonts need
// one.
inline QGuiApplication& GuiApplication()
{
    static int argc = 1;
    static char name[] = "view2d_qt_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// A colour compared channel by channel, within a tolerance for the rounding
// of alpha blending.
inline ::testing::AssertionResult ColourNear(QRgb actual, QColor expected, int tolerance = 1)
{
    const int dr = std::abs(qRed(actual) - expected.red());
    const int dg = std::abs(qGreen(actual) - expected.green());
    const int db = std::abs(qBlue(actual) - expected.blue());
    if (dr <= tolerance && dg <= tolerance && db <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual)
           << ") is not (" << expected.red() << "," << expected.green() << "," << expected.blue()
           << ")";
}

// A colour c drawn at alpha a over white.
inline QColor OverWhite(QColor c, int alpha)
{
    const auto blend = [alpha](int v) { return (v * alpha + 255 * (255 - alpha) + 127) / 255; };
    return QColor(blend(c.red()), blend(c.green()), blend(c.blue()));
}

// A fresh model drawn by a renderer on a panel of 500 x 500 pixels showing
// the world from -1250 to 1250 in x and y (5 world units per pixel, so world
// (x, y) is pixel ((x + 1250) / 5, (1250 - y) / 5)).
//
// The standard test model is a 2000 x 2000 square (outline nodes 0..5
// counter-clockwise from (-1000, -1000), with nodes 1 and 4 at the middle of
// the bottom and top edges) split by the internal line 1-4 (x = 0) into
// region 0 (left, palette entry 0) and region 1 (right, palette entry 1).
class RenderFixture : public ModelFixture {
  protected:
    RenderFixture()
    {
        GuiApplication();
        engine.SetDrawingPanel(&panel);
        engine.objView.bSetZoomWindow = true;
        engine.objView.rCurrentZoomRectangle = DRECT{-1250.0, -1250.0, 1250.0, 1250.0};
        engine.objView.SetZoomWindow();
        renderer = std::make_unique<CPlanViewRenderer>(engine);
        rt.bUsingDirectDraw = renderer->InitializeDrawingBuffer(panel.width, panel.height);
    }
    ~RenderFixture() override { engine.SetDrawingPanel(nullptr); }

    // One repaint onto a panel image after the test changed the model: the
    // view follows the change (as the engine's DoPaint makes it) and the
    // paint draws it.
    QImage Render()
    {
        engine.objView.PreparePaint();
        QImage screen(panel.width, panel.height, QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::magenta);
        QPainter painter(&screen);
        renderer->DoPaint(painter);
        painter.end();
        return screen;
    }

    QPoint Pixel(double x, double y) const
    {
        int px = 0;
        int py = 0;
        engine.objView.Trans2Screen(x, y, px, py);
        return QPoint(px, py);
    }

    void SetNode(int i, double x, double y, int type = 2)
    {
        NODE& node = model.ResGeometry.Area[i];
        node.iType = type;
        node.id = i + 1;
        node.x = x;
        node.y = y;
        node.selected = false;
        node.flow = false;
    }

    void SetRegion(int r, const std::vector<int>& vertices)
    {
        RESERVOIR_REGION& region = model.ReservoirAreal.Regions[r];
        region.iNumNodes = static_cast<int>(vertices.size());
        std::copy(vertices.begin(), vertices.end(), region.Nodes.begin());
    }

    void BuildSquareModel()
    {
        for (NODE& node : model.ResGeometry.Area)
            node.selected = false;
        SetNode(0, -1000.0, -1000.0);
        SetNode(1, 0.0, -1000.0);
        SetNode(2, 1000.0, -1000.0);
        SetNode(3, 1000.0, 1000.0);
        SetNode(4, 0.0, 1000.0);
        SetNode(5, -1000.0, 1000.0);
        model.ResGeometry.iNumNodes = 6;
        model.ResGeometry.bDrawn = true;
        AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[0];
        line.pt1 = 1;
        line.pt2 = 4;
        model.ResGeometry.ArealConfig.iNoLines = 1;
        SetRegion(0, {0, 1, 4, 5});
        SetRegion(1, {1, 2, 3, 4});
        model.ReservoirAreal.iNumRegions = 2;
        engine.objView.AssignColoursToRegionsByIndex();
        // The well in region 0, away from the test points.
        model.WellConfig.dXPosition = -500.0;
        model.WellConfig.dYPosition = 500.0;
        model.WellConfig.dWellBoreRadius = 0.3;
        model.WellConfig.iNumPerforations = 1;
        model.WellConfig.perforations[0] = PERFORATION{0.0, 50.0};
    }

    TestPanel panel{500, 500};
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    std::unique_ptr<CPlanViewRenderer> renderer;
};

// Test points of the square model off the grid lines (multiples of 200
// world units), the axes and the well.
inline constexpr double kLeftX = -700.0;
inline constexpr double kRightX = 500.0;
inline constexpr double kPointY = -300.0;
