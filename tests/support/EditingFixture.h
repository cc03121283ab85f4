#pragma once

#include "ViewFixture.h"
#include "model/geometry/ModelInvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// A fresh model on a panel that shows the world from -200 to 1200 on both
// axes (about 0.29 pixels per unit, so a node's square reaches about 20
// units around it), with helpers that draw an outline at exact world points,
// draw strokes between world points and describe the whole areal model as
// one line of text.
class EditingFixture : public ViewFixture {
  protected:
    EditingFixture()
    {
        engine.InitialiseReservoir();
        ShowWindow(-200.0, 1200.0, -200.0, 1200.0);
    }

    void Outline(const std::vector<VECTOR2D>& points)
    {
        ASSERT_TRUE(engine.CreateOutline(points));
        engine.objView.ReCalcScreenCoords();
    }
    // The unit square of side 1000, counter-clockwise from the origin.
    void Square() { Outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}); }

    bool Stroke(double x1, double y1, double x2, double y2)
    {
        return editing.AddArealDefinition(x1, y1, x2, y2);
    }

    // "nodes 0(0,0) 1(500,0)* 2(500,500)i | lines 1-4 | regions [0 1 4 5] [1 2 3 4]":
    // '*' marks a constant-pressure node, 'i' an internal node; positions
    // rounded to whole units.
    std::string Describe() const
    {
        std::ostringstream text;
        const VORONEL_GEOMETRY& g = model.ResGeometry;
        text << "nodes";
        for (int i = 0; i < g.iNumNodes; ++i) {
            const NODE& n = g.Area[i];
            text << ' ' << i << '(' << std::lround(n.x) << ',' << std::lround(n.y) << ')'
                 << (n.iType == 1 ? "i" : "") << (n.flow ? "*" : "");
        }
        text << " | lines";
        for (int l = 0; l < g.ArealConfig.iNoLines; ++l) {
            const AREAL_LINE& line = g.ArealConfig.Lines[l];
            text << ' ' << line.pt1 << '-' << line.pt2 << (line.Flags[0] ? "!" : "");
        }
        text << " | regions";
        for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r) {
            const RESERVOIR_REGION& region = model.ReservoirAreal.Regions[r];
            text << " [";
            for (int k = 0; k < region.iNumNodes; ++k)
                text << (k == 0 ? "" : " ") << region.Nodes[k];
            text << ']';
        }
        return text.str();
    }

    // The invariant checker's findings, one per line; empty when sound.
    std::string Violations() const
    {
        std::string text;
        for (const std::string& v : vn::CheckModelInvariants(model, rt))
            text += v + "\n";
        return text;
    }

    CRegionEditing& editing = engine.objRegionEditing;
};
