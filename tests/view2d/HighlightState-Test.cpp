/*
 * Checks how the view's movement and highlight setters change the shared flags in the engine's
 * RTData, and how UnSelectAll resets the selection. Flags gathers the twelve flags into one
 * comparable value; Read copies them out and SetAll sets every one, so each case starts from a
 * known state. Switching a movement on clears the other movements and single-object highlights and
 * highlights its own object; switching one off clears only its own pair. The highlight setters
 * exclude one another except for the outline highlight, which NoHighLight clears along with the
 * rest.
 */
#include "ViewFixture.h"

namespace {
// The movement and highlight flags of the engine as one comparable value.
struct Flags {
    // The member order must match Read's initializer and the expected values in the case tables,
    // since aggregate initialisation is positional.
    bool movingRes, movingNode, movingEdge, movingLine, movingWell, movingSomething;
    bool hlNode, hlEdge, hlLine, hlWell, hlAll, somethingHighlighted;
    // The defaulted operator compares all twelve members one by one.
    bool operator==(const Flags&) const = default;
};

Flags Read(const C2DCalculation& e)
{
    return Flags{
        e.RTData->bMovingRes,     e.RTData->bMovingNode,        e.RTData->bMovingEdge,
        e.RTData->bMovingLine,    e.RTData->bMovingWell,        e.RTData->bMovingSomething,
        e.RTData->bHighlightNode, e.RTData->bHighlightEdge,     e.RTData->bHighlightLine,
        e.RTData->bHighlightWell, e.RTData->bHighlightAllEdges, e.RTData->bSomethingWasHighlighted};
}

void SetAll(C2DCalculation& e, bool value)
{
    e.RTData->bMovingRes = e.RTData->bMovingNode = e.RTData->bMovingEdge = e.RTData->bMovingLine =
        e.RTData->bMovingWell = value;
    e.RTData->bMovingSomething = value;
    e.RTData->bHighlightNode = e.RTData->bHighlightEdge = e.RTData->bHighlightLine =
        e.RTData->bHighlightWell = value;
    // Both highlight summary flags are set as well, so every case starts with all twelve flags
    // true.
    e.RTData->bHighlightAllEdges = e.RTData->bSomethingWasHighlighted = value;
}

class HighlightStateTest : public ViewFixture {};
} // namespace

// From all twelve set: each setter turns off the other single movements and highlights, sets its
// own pair, and leaves bMovingSomething, the outline highlight and bSomethingWasHighlighted on.
// movingRes stays on except in the edge case, and the reservoir setter turns on no single
// highlight.
TEST_F(HighlightStateTest, SwitchingOnAMovementClearsTheOthersAndHighlightsItsObject)
{
    // From everything set: what each setter leaves on.
    const struct {
        const char* name;
        void (*set)(C2DCalculation&);
        Flags expected;
    } cases[] = {
        {"well", [](C2DCalculation& e) { e.objView.MovingWell(true); },
         // movingRes, node, edge, line, well, something; hl node, edge, line, well, all, was
         Flags{true, false, false, false, true, true, false, false, false, true, true, true}},
        {"node", [](C2DCalculation& e) { e.objView.MovingNode(true, 4); },
         Flags{true, true, false, false, false, true, true, false, false, false, true, true}},
        {"line", [](C2DCalculation& e) { e.objView.MovingLine(true, 5); },
         Flags{true, false, false, true, false, true, false, false, true, false, true, true}},
        {"edge", [](C2DCalculation& e) { e.objView.MovingEdge(true, 6); },
         Flags{false, false, true, false, false, true, false, true, false, false, true, true}},
        {"reservoir", [](C2DCalculation& e) { e.objView.MovingReservoir(true, 7); },
         Flags{true, false, false, false, false, true, false, false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SetAll(engine, true);
        c.set(engine);
        EXPECT_TRUE(Read(engine) == c.expected) << c.name;
    }
    // The indices reflect the last setter that wrote each: MovingReservoir(true, 7) writes the
    // moving edge index but leaves the highlight edge index at 6 from the edge case.
    EXPECT_EQ(engine.RTData->iMovingNode, 4);
    EXPECT_EQ(engine.RTData->iHighlightNode, 4);
    EXPECT_EQ(engine.RTData->iMovingLine, 5);
    EXPECT_EQ(engine.RTData->iHighlightLine, 5);
    EXPECT_EQ(engine.RTData->iMovingEdge, 7); // the reservoir keeps its grabbed edge here
    EXPECT_EQ(engine.RTData->iHighlightEdge, 6);
}

// For the reservoir, the pair cleared is bMovingRes with bHighlightAllEdges.
TEST_F(HighlightStateTest, SwitchingOffClearsOnlyThatMovementAndHighlight)
{
    const struct {
        const char* name;
        void (*set)(C2DCalculation&);
        bool CReservoirData::*moving;
        bool CReservoirData::*highlight;
    } cases[] = {
        {"well", [](C2DCalculation& e) { e.objView.MovingWell(false); },
         &CReservoirData::bMovingWell, &CReservoirData::bHighlightWell},
        {"node", [](C2DCalculation& e) { e.objView.MovingNode(false, 1); },
         &CReservoirData::bMovingNode, &CReservoirData::bHighlightNode},
        {"line", [](C2DCalculation& e) { e.objView.MovingLine(false, 1); },
         &CReservoirData::bMovingLine, &CReservoirData::bHighlightLine},
        {"edge", [](C2DCalculation& e) { e.objView.MovingEdge(false, 1); },
         &CReservoirData::bMovingEdge, &CReservoirData::bHighlightEdge},
        {"reservoir", [](C2DCalculation& e) { e.objView.MovingReservoir(false, 1); },
         &CReservoirData::bMovingRes, &CReservoirData::bHighlightAllEdges},
    };
    const Flags allSet{true, true, true, true, true, true, true, true, true, true, true, true};
    for (const auto& c : cases) {
        SetAll(engine, true);
        c.set(engine);
        EXPECT_FALSE(engine.RTData->*(c.moving)) << c.name;
        EXPECT_FALSE(engine.RTData->*(c.highlight)) << c.name;
        // Everything else stays as it was, RTData->bMovingSomething included.
        engine.RTData->*(c.moving) = true;
        engine.RTData->*(c.highlight) = true;
        EXPECT_TRUE(Read(engine) == allSet) << c.name;
    }
}

// Each single highlight clears the one before it, and the outline highlight also clears the well
// highlight.
TEST_F(HighlightStateTest, HighlightsExcludeEachOther)
{
    SetAll(engine, false);
    engine.objView.HighLightNode(true, 3);
    engine.objView.HighLightEdge(true, 2);
    EXPECT_FALSE(engine.RTData->bHighlightNode);
    EXPECT_TRUE(engine.RTData->bHighlightEdge);
    EXPECT_EQ(engine.RTData->iHighlightEdge, 2);
    engine.objView.HighLightLine(true, 1);
    EXPECT_FALSE(engine.RTData->bHighlightEdge);
    engine.objView.HighLightWell(true);
    EXPECT_FALSE(engine.RTData->bHighlightLine);
    engine.objView.HighLightReservoirOutline(true);
    EXPECT_FALSE(engine.RTData->bHighlightWell);
    EXPECT_TRUE(engine.RTData->bHighlightAllEdges);
    EXPECT_TRUE(engine.RTData->bSomethingWasHighlighted);

    // The outline highlight survives a highlight of one object.
    engine.objView.HighLightNode(true, 0);
    EXPECT_TRUE(engine.RTData->bHighlightAllEdges);

    // NoHighLight must clear all six highlight flags, bSomethingWasHighlighted included.
    engine.objView.NoHighLight();
    const Flags none = Read(engine);
    EXPECT_FALSE(none.hlNode || none.hlEdge || none.hlLine || none.hlWell || none.hlAll ||
                 none.somethingHighlighted);
}

TEST_F(HighlightStateTest, UnselectingClearsTheSelection)
{
    engine.RTData->bSomethingSelected = true;
    engine.RTData->iSelectedNode = 1;
    engine.RTData->iSelectedEdge = 2;
    engine.RTData->iSelectedLine = 3;
    // The well index starts at 0, so the test shows that index 0 is reset to -1 like the others.
    engine.RTData->iSelectedWell = 0;
    engine.objView.UnSelectAll();
    EXPECT_FALSE(engine.RTData->bSomethingSelected);
    EXPECT_EQ(engine.RTData->iSelectedNode, -1);
    EXPECT_EQ(engine.RTData->iSelectedEdge, -1);
    EXPECT_EQ(engine.RTData->iSelectedLine, -1);
    EXPECT_EQ(engine.RTData->iSelectedWell, -1);
}
