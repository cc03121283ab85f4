// Undo after each kind of edit gives back the four records of the model as
// they were before it, and redo the ones after it.
#include "EditingFixture.h"

#include <functional>
#include <memory>

namespace {

// The records an undo state holds (the layer planes are not part of it).
struct Records {
    explicit Records(const VNResData& m)
        : areal(m.ReservoirAreal), geometry(m.ResGeometry), well(m.WellConfig),
          materials(m.MaterialProperties)
    {
    }
    bool operator==(const Records&) const = default;
    RESERVOIR_AREAL_REGIONS areal;
    VORONEL_GEOMETRY geometry;
    WELL_CONFIG well;
    MATERIAL_PROPERTIES materials;
};

struct Edit {
    const char* name;
    std::function<bool(C2DCalculation&)> apply;
};

class UndoAfterEdit : public EditingFixture, public ::testing::WithParamInterface<Edit> {};

TEST_P(UndoAfterEdit, GivesBackTheModelBeforeAndRedoTheOneAfter)
{
    // Two halves of a square, the west one with its own porosity.
    Square();
    ASSERT_TRUE(Stroke(500, -100, 500, 1100));
    model.MaterialProperties.Regional(0, 0).dPorosity = 0.3;
    ASSERT_TRUE(engine.objUndo.SaveCurrentModel());
    const auto before = std::make_unique<Records>(model);

    ASSERT_TRUE(GetParam().apply(engine));
    ASSERT_TRUE(engine.objUndo.SaveCurrentModel());
    const auto after = std::make_unique<Records>(model);
    ASSERT_FALSE(*after == *before) << "the edit changed nothing";

    ASSERT_TRUE(engine.objUndo.GetLastModel());
    EXPECT_TRUE(Records(model) == *before);
    ASSERT_TRUE(engine.objUndo.GetNextModel());
    EXPECT_TRUE(Records(model) == *after);
}

const Edit kEdits[] = {
    {"Split",
     [](C2DCalculation& e) { return e.objRegionEditing.AddArealDefinition(-100, 300, 1100, 300); }},
    {"DeleteNode", [](C2DCalculation& e) { return e.objRegionEditing.DeleteNode(0); }},
    {"DeleteRegion", [](C2DCalculation& e) { return e.objRegionEditing.DeleteRegion(0, 1); }},
    {"MaterialChange",
     [](C2DCalculation& e) {
         e.objMaterials.CopyRegionMaterials(0, 0, 1);
         return true;
     }},
    {"MoveNode",
     [](C2DCalculation& e) {
         // A drag of the north-east corner by (20, 10) pixels.
         e.objView.ReCalcScreenCoords();
         const IPOINT press = e.VNData->ResGeometry.Area[2].ptScreen;
         if (!e.objMoveScale.StartMovement(CMoveScale::MovedObject::Node, 2, press))
             return false;
         e.objMoveScale.MoveObject(IPOINT{press.x - 20, press.y + 10});
         return e.objMoveScale.EndMovement();
     }},
    {"LayerInsert", [](C2DCalculation& e) { return e.objLayers.InsertLayer(0); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, UndoAfterEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
