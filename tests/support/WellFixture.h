#pragma once

#include "ModelFixture.h"
#include "model/records/CheckNode.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// A closed 1000 x 1000 outline split by an internal line at x = 500 into a
// west region 0 and an east region 1, with flat layers under a top at depth
// 1000 (planes fitted through three corners), no damage zones and no radial
// composite zone; the wells below have a wellbore radius of 0.25.
class WellFixture : public ModelFixture {
  public: // the table-driven tests arrange their cases through a fixture reference
    // Corner and line nodes: 0 (0, 0), 1 (500, 0), 2 (1000, 0),
    // 3 (1000, 1000), 4 (500, 1000), 5 (0, 1000). Nodes 0, 2 and 3 carry
    // the planes.
    void MakeModel(std::initializer_list<double> thicknesses)
    {
        const double corners[6][2] = {{0, 0},       {500, 0},    {1000, 0},
                                      {1000, 1000}, {500, 1000}, {0, 1000}};
        geometry.iNumNodes = 6;
        geometry.iNumSubLayers = static_cast<int>(thicknesses.size());
        for (int i = 0; i < 6; ++i) {
            NODE& node = geometry.Area[i];
            node.iType = 2;
            node.id = i + 1;
            node.x = corners[i][0];
            node.y = corners[i][1];
            node.SetZ(1000.0);
            node.selected = i == 0 || i == 2 || i == 3;
            int k = 0;
            for (double t : thicknesses)
                node.thickness[k++] = t;
        }
        geometry.ArealConfig.iNoLines = 1;
        geometry.ArealConfig.Lines[0].pt1 = 1;
        geometry.ArealConfig.Lines[0].pt2 = 4;
        SetRegion(0, {0, 1, 4, 5});
        SetRegion(1, {1, 2, 3, 4});
        model.ReservoirAreal.iNumRegions = 2;
        geometry.bDrawn = true;
        geometry.iNumRadialRegions = 1;
        model.MaterialProperties.Well = {}; // no damage zones
        FitPlanes();
    }

    // Refits the planes after thicknesses of the plane nodes were changed.
    void FitPlanes() { ASSERT_TRUE(engine.objLayers.CalculatePlanes(1)); }

    void SetRegion(int index, std::initializer_list<int> nodes)
    {
        RESERVOIR_REGION& region = model.ReservoirAreal.Regions[index];
        region.id = index + geometry.iNumRadialRegions;
        region.iNumNodes = static_cast<int>(nodes.size());
        int k = 0;
        for (int n : nodes)
            region.Nodes[k++] = n;
    }

    // A vertical (possibly deviated) well entering the top at (x, y) with one
    // open interval [0, 10] below the top.
    void VerticalWell(double x, double y, double deviation = 0.0, double azimuth = 0.0)
    {
        well.iOrientation = 0;
        well.dXPosition = x;
        well.dYPosition = y;
        well.dZPosition = 0.0;
        well.dDeviation = deviation;
        well.dAzimuth = azimuth;
        well.dDip = 0.0;
        well.dWellBoreRadius = 0.25;
        Intervals({{0.0, 10.0}});
    }

    // A horizontal well with its heel at (x, y) and depth, one open interval
    // [0, 100] from the heel.
    void HorizontalWell(double x, double y, double depth, double dip = 0.0, double azimuth = 90.0)
    {
        well.iOrientation = 1;
        well.dXPosition = x;
        well.dYPosition = y;
        well.dZPosition = depth;
        well.dDeviation = 0.0;
        well.dDip = dip;
        well.dAzimuth = azimuth;
        well.dWellBoreRadius = 0.25;
        Intervals({{0.0, 100.0}});
    }

    void Intervals(std::initializer_list<PERFORATION> intervals)
    {
        well.iNumPerforations = static_cast<int>(intervals.size());
        int i = 0;
        for (const PERFORATION& p : intervals)
            well.perforations[i++] = p;
    }

    // Runs the well check into a fresh well item.
    CheckNode RunCheck(bool& passed)
    {
        CheckNode wellNode;
        wellNode.text = "Well Configuration";
        passed = engine.objWell.bCheckWellConfiguration(wellNode);
        return wellNode;
    }

    // The child with the given text; fails the test when there is none.
    static const CheckNode& Child(const CheckNode& parent, const std::string& text)
    {
        for (const CheckNode& child : parent.children)
            if (child.text == text)
                return child;
        ADD_FAILURE() << "no entry \"" << text << "\" under \"" << parent.text << "\"";
        static const CheckNode none;
        return none;
    }

    static std::string WithHint(const std::string& text)
    {
        return text + "\r\n\r\nDblClk or press Enter to go to the Well Configuration Tab.";
    }

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    VORONEL_GEOMETRY& geometry = CFrmMainStatics::VNData->ResGeometry;
    WELL_CONFIG& well = CFrmMainStatics::VNData->WellConfig;
};
