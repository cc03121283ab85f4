#include "ViewFixture.h"

namespace {
// The movement and highlight flags of the engine as one comparable value.
struct Flags {
    bool movingRes, movingNode, movingEdge, movingLine, movingWell, movingSomething;
    bool hlNode, hlEdge, hlLine, hlWell, hlAll, somethingHighlighted;
    bool operator==(const Flags&) const = default;
};

Flags Read(const C2DCalculation& e)
{
    return Flags{e.bMovingRes,     e.bMovingNode,        e.bMovingEdge,
                 e.bMovingLine,    e.bMovingWell,        e.bMovingSomething,
                 e.bHighlightNode, e.bHighlightEdge,     e.bHighlightLine,
                 e.bHighlightWell, e.bHighlightAllEdges, e.bSomethingWasHighlighted};
}

void SetAll(C2DCalculation& e, bool value)
{
    e.bMovingRes = e.bMovingNode = e.bMovingEdge = e.bMovingLine = e.bMovingWell = value;
    e.bMovingSomething = value;
    e.bHighlightNode = e.bHighlightEdge = e.bHighlightLine = e.bHighlightWell = value;
    e.bHighlightAllEdges = e.bSomethingWasHighlighted = value;
}

class HighlightStateTest : public ViewFixture {};
} // namespace

TEST_F(HighlightStateTest, SwitchingOnAMovementClearsTheOthersAndHighlightsItsObject)
{
    // From everything set: what each setter leaves on.
    const struct {
        const char* name;
        void (*set)(C2DCalculation&);
        Flags expected;
    } cases[] = {
        {"well", [](C2DCalculation& e) { e.MovingWell(true); },
         // movingRes, node, edge, line, well, something; hl node, edge, line, well, all, was
         Flags{true, false, false, false, true, true, false, false, false, true, true, true}},
        {"node", [](C2DCalculation& e) { e.MovingNode(true, 4); },
         Flags{true, true, false, false, false, true, true, false, false, false, true, true}},
        {"line", [](C2DCalculation& e) { e.MovingLine(true, 5); },
         Flags{true, false, false, true, false, true, false, false, true, false, true, true}},
        {"edge", [](C2DCalculation& e) { e.MovingEdge(true, 6); },
         Flags{false, false, true, false, false, true, false, true, false, false, true, true}},
        {"reservoir", [](C2DCalculation& e) { e.MovingReservoir(true, 7); },
         Flags{true, false, false, false, false, true, false, false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SetAll(engine, true);
        c.set(engine);
        EXPECT_TRUE(Read(engine) == c.expected) << c.name;
    }
    EXPECT_EQ(engine.iMovingNode, 4);
    EXPECT_EQ(engine.iHighlightNode, 4);
    EXPECT_EQ(engine.iMovingLine, 5);
    EXPECT_EQ(engine.iHighlightLine, 5);
    EXPECT_EQ(engine.iMovingEdge, 7); // the reservoir keeps its grabbed edge here
    EXPECT_EQ(engine.iHighlightEdge, 6);
}

TEST_F(HighlightStateTest, SwitchingOffClearsOnlyThatMovementAndHighlight)
{
    const struct {
        const char* name;
        void (*set)(C2DCalculation&);
        bool C2DCalculation::*moving;
        bool C2DCalculation::*highlight;
    } cases[] = {
        {"well", [](C2DCalculation& e) { e.MovingWell(false); }, &C2DCalculation::bMovingWell,
         &C2DCalculation::bHighlightWell},
        {"node", [](C2DCalculation& e) { e.MovingNode(false, 1); }, &C2DCalculation::bMovingNode,
         &C2DCalculation::bHighlightNode},
        {"line", [](C2DCalculation& e) { e.MovingLine(false, 1); }, &C2DCalculation::bMovingLine,
         &C2DCalculation::bHighlightLine},
        {"edge", [](C2DCalculation& e) { e.MovingEdge(false, 1); }, &C2DCalculation::bMovingEdge,
         &C2DCalculation::bHighlightEdge},
        {"reservoir", [](C2DCalculation& e) { e.MovingReservoir(false, 1); },
         &C2DCalculation::bMovingRes, &C2DCalculation::bHighlightAllEdges},
    };
    const Flags allSet{true, true, true, true, true, true, true, true, true, true, true, true};
    for (const auto& c : cases) {
        SetAll(engine, true);
        c.set(engine);
        EXPECT_FALSE(engine.*(c.moving)) << c.name;
        EXPECT_FALSE(engine.*(c.highlight)) << c.name;
        // Everything else stays as it was, bMovingSomething included.
        engine.*(c.moving) = true;
        engine.*(c.highlight) = true;
        EXPECT_TRUE(Read(engine) == allSet) << c.name;
    }
}

TEST_F(HighlightStateTest, HighlightsExcludeEachOther)
{
    SetAll(engine, false);
    engine.HighLightNode(true, 3);
    engine.HighLightEdge(true, 2);
    EXPECT_FALSE(engine.bHighlightNode);
    EXPECT_TRUE(engine.bHighlightEdge);
    EXPECT_EQ(engine.iHighlightEdge, 2);
    engine.HighLightLine(true, 1);
    EXPECT_FALSE(engine.bHighlightEdge);
    engine.HighLightWell(true);
    EXPECT_FALSE(engine.bHighlightLine);
    engine.HighLightReservoirOutline(true);
    EXPECT_FALSE(engine.bHighlightWell);
    EXPECT_TRUE(engine.bHighlightAllEdges);
    EXPECT_TRUE(engine.bSomethingWasHighlighted);

    // The outline highlight survives a highlight of one object.
    engine.HighLightNode(true, 0);
    EXPECT_TRUE(engine.bHighlightAllEdges);

    engine.NoHighLight();
    const Flags none = Read(engine);
    EXPECT_FALSE(none.hlNode || none.hlEdge || none.hlLine || none.hlWell || none.hlAll ||
                 none.somethingHighlighted);
}

TEST_F(HighlightStateTest, UnselectingClearsTheSelection)
{
    engine.bSomethingSelected = true;
    engine.iSelectedNode = 1;
    engine.iSelectedEdge = 2;
    engine.iSelectedLine = 3;
    engine.iSelectedWell = 0;
    engine.UnSelectAll();
    EXPECT_FALSE(engine.bSomethingSelected);
    EXPECT_EQ(engine.iSelectedNode, -1);
    EXPECT_EQ(engine.iSelectedEdge, -1);
    EXPECT_EQ(engine.iSelectedLine, -1);
    EXPECT_EQ(engine.iSelectedWell, -1);
}
