#pragma once

#include "HandBuiltModel.h"
#include "ModelFixture.h"
#include "session/ModuleState.h"
#include "view3d/C3DScene.h"

#include <vector>

// A fresh model laid out in the records: a 1000 x 1000 square split at
// x = 500 into region 0 (left) and region 1 (right), drawn clockwise or
// counter-clockwise, over flat sub-layers 100 thick (plane k at height
// -100 k), with the well in region 0.
class SceneFixture : public ModelFixture {
  protected:
    void BuildSquare(int layers, int direction = 2)
    {
        engine.InitialiseReservoir();
        handbuilt::SetNodes(
            model,
            {{0, 0, 2}, {500, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {500, 1000, 2}, {0, 1000, 2}});
        model.ResGeometry.bDrawn = true;
        model.ResGeometry.iDirection = direction;
        handbuilt::AddLine(model, 1, 4);
        if (direction == 2)
            handbuilt::SetRegions(model, {{0, 1, 4, 5}, {1, 2, 3, 4}});
        else
            handbuilt::SetRegions(model, {{5, 4, 1, 0}, {4, 3, 2, 1}});
        model.ResGeometry.iNumSubLayers = layers;
        for (int k = 0; k <= layers; ++k)
            model.IFPlanes[static_cast<std::size_t>(k)] = PLANE{0.0, 0.0, 1.0, -100.0 * k};
        model.MaterialProperties.Regional.Allocate(vn::kMaxRegions);
        model.WellConfig.dXPosition = 250.0;
        model.WellConfig.dYPosition = 500.0;
        model.WellConfig.dWellBoreRadius = 0.35;
    }

    // The polygons of the scene in list order.
    std::vector<const POLYGON*> Polygons() const
    {
        std::vector<const POLYGON*> list;
        for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get())
            list.push_back(p);
        return list;
    }

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    C3DScene scene;
};
