#pragma once

#include "WellFixture.h"
#include "editing/CModelCheck.h"

#include <cmath>

// The two-region fixture with two 50-thick sub-layers under a flat top and a
// vertical well in the west region: a model that passes every check.
class ModelCheckFixture : public WellFixture {
  public: // the tables of cases arrange their models through the fixture
    ModelCheckFixture() { Rebuild(); }

    // The valid model again, without a radial composite zone.
    void Rebuild()
    {
        geometry.iNumRadialRegions = 1;
        geometry.dRegionWidths.fill(0.0);
        MakeModel({50, 50});
        VerticalWell(200, 500);
    }

    ModelCheckTree Run()
    {
        ModelCheckTree tree;
        valid = engine.objModelCheck.RunModelCheck(tree);
        return tree;
    }

    // The thicknesses of the two sub-layers at one node; the planes stay.
    void SetThicknesses(int node, double first, double second)
    {
        geometry.Area[node].thickness[0] = first;
        geometry.Area[node].thickness[1] = second;
    }

    // The base plane dips along x at the given angle; the top and the plane
    // between the sub-layers stay flat.
    void TiltBase(double degrees)
    {
        const double drop = 1000.0 * std::tan(degrees * M_PI / 180.0);
        SetThicknesses(2, 50.0, 50.0 + drop);
        SetThicknesses(3, 50.0, 50.0 + drop);
        FitPlanes();
    }

    // A radial composite zone of the given radius around the well.
    void RadialZone(double radius)
    {
        geometry.iNumRadialRegions = 2;
        for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r)
            model.ReservoirAreal.Regions[r].id = r + 2;
        geometry.dRegionWidths.fill(radius);
    }

    // East region 1 made concave: its corner at node 4 (index 3) pulled in.
    void PullInNode3()
    {
        geometry.Area[3].x = 550.0;
        geometry.Area[3].y = 500.0;
    }

    bool valid = false;
};
