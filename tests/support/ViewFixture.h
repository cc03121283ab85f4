#pragma once

#include "ModelFixture.h"
#include "TestPanel.h"
#include "session/ModuleState.h"

// A fresh model whose engine draws on a test panel of 800 x 400 pixels.
class ViewFixture : public ModelFixture {
  protected:
    ViewFixture() { engine.SetDrawingPanel(&panel); }
    ~ViewFixture() override { engine.SetDrawingPanel(nullptr); }

    // A panel of another size, as the engine sees it at the next paint.
    void ResizePanel(int width, int height)
    {
        panel.width = width;
        panel.height = height;
        engine.objView.rScreen = panel.Bounds();
    }

    // Asks for a world window and fits it, as a paint does.
    void ShowWindow(double left, double right, double bottom, double top)
    {
        engine.objView.rCurrentZoomRectangle = DRECT{bottom, left, top, right};
        engine.objView.SetZoomWindow();
    }

    TestPanel panel{800, 400};
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
};
