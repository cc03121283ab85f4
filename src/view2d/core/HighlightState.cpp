// What the plan view marks: the object being moved, the object under the
// pointer and the selection. The drawing reads these flags.
#include "engine/C2DCalculation.h"

void C2DCalculation::MovingWell(bool b)
{
    bMovingWell = b;
    if (b) {
        bMovingNode = false;
        bMovingEdge = false;
        bMovingLine = false;
        bMovingSomething = true;
    }
    HighLightWell(b);
}

void C2DCalculation::MovingNode(bool b, int i)
{
    bMovingNode = b;
    if (b) {
        iMovingNode = i;
        bMovingWell = false;
        bMovingEdge = false;
        bMovingLine = false;
        bMovingSomething = true;
    }
    HighLightNode(b, i);
}

void C2DCalculation::MovingLine(bool b, int i)
{
    bMovingLine = b;
    if (b) {
        iMovingLine = i;
        bMovingWell = false;
        bMovingNode = false;
        bMovingEdge = false;
        bMovingSomething = true;
    }
    HighLightLine(b, i);
}

void C2DCalculation::MovingEdge(bool b, int i)
{
    bMovingEdge = b;
    if (b) {
        iMovingEdge = i;
        bMovingRes = false;
        bMovingWell = false;
        bMovingNode = false;
        bMovingLine = false;
        bMovingSomething = true;
    }
    HighLightEdge(b, i);
}

void C2DCalculation::MovingReservoir(bool b, int i)
{
    bMovingRes = b;
    if (b) {
        iMovingEdge = i;
        bMovingWell = false;
        bMovingNode = false;
        bMovingEdge = false;
        bMovingLine = false;
        bMovingSomething = true;
    }
    HighLightReservoirOutline(b);
}

void C2DCalculation::HighLightWell(bool b)
{
    bHighlightWell = b;
    if (b) {
        bHighlightNode = false;
        bHighlightEdge = false;
        bHighlightLine = false;
        bSomethingWasHighlighted = true;
    }
}

void C2DCalculation::HighLightNode(bool b, int i)
{
    bHighlightNode = b;
    if (b) {
        iHighlightNode = i;
        bHighlightWell = false;
        bHighlightEdge = false;
        bHighlightLine = false;
        bSomethingWasHighlighted = true;
    }
}

void C2DCalculation::HighLightLine(bool b, int i)
{
    bHighlightLine = b;
    if (b) {
        iHighlightLine = i;
        bHighlightWell = false;
        bHighlightNode = false;
        bHighlightEdge = false;
        bSomethingWasHighlighted = true;
    }
}

void C2DCalculation::HighLightEdge(bool b, int i)
{
    bHighlightEdge = b;
    if (b) {
        iHighlightEdge = i;
        bHighlightWell = false;
        bHighlightNode = false;
        bHighlightLine = false;
        bSomethingWasHighlighted = true;
    }
}

void C2DCalculation::HighLightReservoirOutline(bool b)
{
    bHighlightAllEdges = b;
    if (b) {
        bHighlightWell = false;
        bHighlightNode = false;
        bHighlightEdge = false;
        bHighlightLine = false;
        bSomethingWasHighlighted = true;
    }
}

void C2DCalculation::NoHighLight()
{
    bHighlightWell = false;
    bHighlightNode = false;
    bHighlightEdge = false;
    bHighlightLine = false;
    bHighlightAllEdges = false;
    bSomethingWasHighlighted = false;
}

void C2DCalculation::UnSelectAll()
{
    bSomethingSelected = false;
    iSelectedNode = -1;
    iSelectedEdge = -1;
    iSelectedLine = -1;
    iSelectedWell = -1;
}
