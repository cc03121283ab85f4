#pragma once

#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// A fresh model with helpers that lay out nodes, regions and internal lines
// directly. Pixel positions are set by hand, as the view would have computed
// them.
class GeometryFixture : public ModelFixture {
  protected:
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    VORONEL_GEOMETRY& geometry = CFrmMainStatics::VNData->ResGeometry;

    // Appends a node at a world position and a pixel; returns its index.
    int AddNode(double x, double y, IPOINT screen = {}, int type = 2)
    {
        const int index = geometry.iNumNodes++;
        NODE& node = geometry.Area[index];
        node.iType = type;
        node.id = index + 1;
        node.x = x;
        node.y = y;
        node.ptScreen = screen;
        if (type == 1)
            ++geometry.iNumInternalNodes;
        return index;
    }

    // Appends a region with the given vertex list; returns its index.
    int AddRegion(std::initializer_list<int> nodes) { return AddRegion(std::vector<int>(nodes)); }
    int AddRegion(const std::vector<int>& nodes)
    {
        RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
        const int index = areal.iNumRegions++;
        RESERVOIR_REGION& region = areal.Regions[index];
        region.id = index + geometry.iNumRadialRegions;
        region.iNumNodes = static_cast<int>(nodes.size());
        for (std::size_t k = 0; k < nodes.size(); ++k)
            region.Nodes[k] = nodes[k];
        return index;
    }

    // Appends an internal line; returns its index.
    int AddLine(int pt1, int pt2)
    {
        AREAL_CONFIG& config = geometry.ArealConfig;
        const int index = config.iNoLines++;
        config.Lines[index].pt1 = pt1;
        config.Lines[index].pt2 = pt2;
        return index;
    }

    // A closed outline of world positions (pixels left at the origin) forming
    // region 0 over all of its nodes.
    void Outline(const std::vector<std::pair<double, double>>& points, bool closed = true)
    {
        std::vector<int> nodes;
        for (const auto& [x, y] : points)
            nodes.push_back(AddNode(x, y));
        AddRegion(nodes);
        geometry.bDrawn = closed;
    }

    // A closed outline of pixel positions forming region 0.
    void PixelOutline(const std::vector<IPOINT>& pixels, bool closed = true)
    {
        std::vector<int> nodes;
        for (const IPOINT& p : pixels)
            nodes.push_back(AddNode(p.x, -p.y, p));
        AddRegion(nodes);
        geometry.bDrawn = closed;
    }
};
