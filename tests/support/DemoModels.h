#pragma once

#include "VNNumDataPrep.h"
#include "model/DrawingPanel.h"

class C2DCalculation;

// Models built in code for the rendering tests, the screenshot and the
// benchmark. Each replaces the engine's model (nodes, lines, regions, layers,
// materials and well) and leaves the view window as it was; call
// ZoomExtents() to see the whole model.
namespace demo {

// A realistic model: an irregular nine-node outline split by four internal
// lines meeting at an internal node into four regions, with control points
// on two lines (one of them with a no-flow middle segment), a whole no-flow
// line, two constant-pressure edges, three sub-layers (one region inactive
// in the third), a well deviated 45 degrees towards azimuth 60 with two open
// intervals, a damage zone and a radial composite zone.
void BuildDemoModel(C2DCalculation& engine);

// Facts about the demo model that tests check pixels against (world units).
struct DemoFacts {
    static constexpr double kWellX = -700.0;
    static constexpr double kWellY = -300.0;
    static constexpr double kCompositeRadius = 200.0;
    static constexpr double kDamageRadius = 60.0;
    // A point well inside each region, away from lines, axes, grid lines
    // (multiples of 500 at the screenshot's size) and the well.
    static constexpr double kRegionPoints[4][2] = {
        {-1100.0, -700.0}, {900.0, -600.0}, {1100.0, 700.0}, {-700.0, 800.0}};
    // The constant-pressure edges start at these outline nodes.
    static constexpr int kFlowNodes[2] = {2, 5};
    static constexpr int kNodes = 10;
    static constexpr int kRegions = 4;
};

// The largest model the editor makes: 99 regions in a 9 x 11 grid of cells,
// 1000 nodes (742 on the outline, 258 inside), 356 internal lines of which
// 178 carry two control points, no-flow segments, constant-pressure edges
// and a vertical well with a damage zone.
void BuildMaximalModel(C2DCalculation& engine);

// The module's model built as a host's first window builds it (the stand-in
// host's unit titles, its reservoir record, a drawing panel), holding the
// largest model; for the benchmarks.
C2DCalculation& ConstructWithMaximalModel(RESERVOIR_COPY1& record, IDrawingPanel& panel);

} // namespace demo
