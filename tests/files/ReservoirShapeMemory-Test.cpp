// The reservoir shape the host keeps and puts back, and the line tables after
// it came back.
#include "InterfaceFileFixture.h"

#include <memory>

namespace {

using ReservoirShapeMemoryTest = InterfaceFileFixture;

// Keeps the shape with mode 1, then clears the reservoir, changes every kept setting and a
// porosity, and puts the shape back with mode 2. Geometry, regions and well must equal the copy
// taken before keeping. The runtime, engine and file-manager settings must be back at their kept
// values. The porosity keeps its changed value.
TEST_F(ReservoirShapeMemoryTest, PutsBackTheShapeAndItsEditingStateButNotTheMaterials)
{
    SplitSquareModel();
    rt.dXMin = -123.0;
    rt.iCurrentRegion = 1;
    rt.bBatchMode = true;
    engine.dSTDRadius = 77.0;
    engine.objLayers.bVerticalMeshRefinement[3] = true;
    files.dSTDAngle = 30.0;
    // A heap copy of the whole model taken before the keep, so the comparisons below see the state
    // the shape was kept from.
    const auto before = std::make_unique<VNResData>(model);
    files.SaveRestoreReservoirShape(1);

    // Clearing the reservoir and then giving each kept setting another value means every later
    // equality shows a restore, not a value that merely survived.
    engine.ClearReservoir(true);
    model.MaterialProperties.Regional(0, 0).dPorosity = 0.44;
    rt.dXMin = 5.0;
    rt.iCurrentRegion = 0;
    rt.bBatchMode = false;
    engine.dSTDRadius = 1.0;
    engine.objLayers.bVerticalMeshRefinement[3] = false;
    files.dSTDAngle = 0.0;
    files.SaveRestoreReservoirShape(2);

    EXPECT_EQ(model.ResGeometry.iNumNodes, before->ResGeometry.iNumNodes);
    EXPECT_TRUE(model.ResGeometry.Area == before->ResGeometry.Area);
    EXPECT_EQ(model.ResGeometry.iDirection, before->ResGeometry.iDirection);
    // bDrawn is checked as true rather than against the copy.
    EXPECT_TRUE(model.ResGeometry.bDrawn);
    EXPECT_TRUE(model.ResGeometry.ArealConfig == before->ResGeometry.ArealConfig);
    // An assertion rather than an expectation, so the loop below never indexes regions the
    // restored model lacks.
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, before->ReservoirAreal.iNumRegions);
    for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r) {
        EXPECT_EQ(model.ReservoirAreal.Regions[r].iNumNodes,
                  before->ReservoirAreal.Regions[r].iNumNodes);
        EXPECT_TRUE(model.ReservoirAreal.Regions[r].Nodes ==
                    before->ReservoirAreal.Regions[r].Nodes);
    }
    EXPECT_DOUBLE_EQ(model.WellConfig.dXPosition, before->WellConfig.dXPosition);
    EXPECT_EQ(model.WellConfig.iNumPerforations, before->WellConfig.iNumPerforations);
    EXPECT_DOUBLE_EQ(rt.dXMin, -123.0);
    EXPECT_EQ(rt.iCurrentRegion, 1);
    EXPECT_TRUE(rt.bBatchMode);
    EXPECT_DOUBLE_EQ(engine.dSTDRadius, 77.0);
    EXPECT_TRUE(engine.objLayers.bVerticalMeshRefinement[3]);
    EXPECT_DOUBLE_EQ(files.dSTDAngle, 30.0);
    // Materials are not part of the shape.
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(0, 0).dPorosity, 0.44);
    // The restored model must still write out as an interface file.
    EXPECT_TRUE(files.WriteInterfaceFile(0));
}

// Mode 2 with nothing kept by mode 1 must leave the model equal to its copy as operator== compares
// it.
TEST_F(ReservoirShapeMemoryTest, NothingComesBackWithoutAKeptShape)
{
    SplitSquareModel();
    const auto before = std::make_unique<VNResData>(model);
    files.SaveRestoreReservoirShape(2);
    EXPECT_TRUE(model == *before);
}

} // namespace
