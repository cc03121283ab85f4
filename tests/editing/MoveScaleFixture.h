#pragma once

#include "EditingFixture.h"
#include "editing/CMoveScale.h"
#include "model/records/ArealLine.h"

#include <string>

// A model of two regions on a panel that shows one world unit per pixel:
// pixel (px, py) is the world point (px - 100, 300 - py). The outline runs
// (3, 4), (100, ~2), (200, 0), (200, 200), (100, 200), (0, 200): nodes 0 to
// 5, the closing edge from node 5 back to node 0. Line 0 joins nodes 1 and
// 4 with control points at a quarter and at half its length; the well is at
// (50, 100); the snap grid has a spacing of 10 and is off.
class MoveScaleFixture : public EditingFixture {
  protected:
    using MovedObject = CMoveScale::MovedObject;

    MoveScaleFixture()
    {
        ShowWindow(-100.0, 700.0, -100.0, 300.0);
        engine.objView.dSnapGridSpacing = 10.0;
        engine.objView.bSnapToGrid = false;
        Outline({{3, 4}, {200, 0}, {200, 200}, {0, 200}});
        EXPECT_TRUE(Stroke(100, -50, 100, 250));
        editing.DeleteCPPoints();
        AREAL_CONFIG& lines = model.ResGeometry.ArealConfig;
        lines.Lines[0] = MakeArealLine(model.ResGeometry, lines.Lines[0].pt1, lines.Lines[0].pt2,
                                       {0.25, 0.5}, {true, false, true});
        editing.MakeRegions();
        engine.objWell.SetWellPosition(50.0, 100.0);
        engine.objView.ReCalcScreenCoords();
        EXPECT_EQ(Violations(), "");
    }

    // The pixel of a world point (whole units only).
    static IPOINT Pixel(double x, double y)
    {
        return IPOINT{static_cast<int>(x) + 100, 300 - static_cast<int>(y)};
    }
    // A pixel moved by a world displacement (pixel rows grow downwards).
    static IPOINT Moved(IPOINT from, double dx, double dy)
    {
        return IPOINT{from.x + static_cast<int>(dx), from.y - static_cast<int>(dy)};
    }

    // Every control point at its fraction of its line, within a rounding.
    std::string ControlPointsOffTheirFractions() const
    {
        std::string faults;
        const VORONEL_GEOMETRY& g = model.ResGeometry;
        for (int l = 0; l < g.ArealConfig.iNoLines; ++l) {
            const AREAL_LINE& line = g.ArealConfig.Lines[l];
            const NODE& a = g.Area[line.pt1];
            const NODE& b = g.Area[line.pt2];
            for (int c = 0; c < line.iNumControlPoints; ++c) {
                const DPOINT& p = line.ControlPoints[c];
                if (std::fabs(p.x - (a.x + p.z * (b.x - a.x))) > 1e-9 ||
                    std::fabs(p.y - (a.y + p.z * (b.y - a.y))) > 1e-9)
                    faults += "line " + std::to_string(l) + " point " + std::to_string(c) + "\n";
            }
        }
        return faults;
    }

    CMoveScale& moving = engine.objMoveScale;
};
