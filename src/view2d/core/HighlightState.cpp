// What the plan view marks: the object being moved, the object under the
// pointer and the selection. The drawing reads these flags.
#include "view2d/core/CViewWindow.h"

// Starting a well move clears the node, edge and line move flags, so only one of those moves is
// active at a time. Stopping (false) clears only bMovingWell; bMovingSomething stays raised.
// Either way, the highlight follows.
void CViewWindow::MovingWell(bool b)
{
    RTData->bMovingWell = b;
    if (b) {
        RTData->bMovingNode = false;
        RTData->bMovingEdge = false;
        RTData->bMovingLine = false;
        RTData->bMovingSomething = true;
    }
    HighLightWell(b);
}

// The index i is stored only when the move starts; stopping leaves iMovingNode at the last node
// moved.
void CViewWindow::MovingNode(bool b, int i)
{
    RTData->bMovingNode = b;
    if (b) {
        RTData->iMovingNode = i;
        RTData->bMovingWell = false;
        RTData->bMovingEdge = false;
        RTData->bMovingLine = false;
        RTData->bMovingSomething = true;
    }
    HighLightNode(b, i);
}

void CViewWindow::MovingLine(bool b, int i)
{
    RTData->bMovingLine = b;
    if (b) {
        RTData->iMovingLine = i;
        RTData->bMovingWell = false;
        RTData->bMovingNode = false;
        RTData->bMovingEdge = false;
        RTData->bMovingSomething = true;
    }
    HighLightLine(b, i);
}

// Unlike the well, node and line moves, starting an edge move also clears bMovingRes, so an edge
// move and a reservoir move exclude each other.
void CViewWindow::MovingEdge(bool b, int i)
{
    RTData->bMovingEdge = b;
    if (b) {
        RTData->iMovingEdge = i;
        RTData->bMovingRes = false;
        RTData->bMovingWell = false;
        RTData->bMovingNode = false;
        RTData->bMovingLine = false;
        RTData->bMovingSomething = true;
    }
    HighLightEdge(b, i);
}

// The reservoir's highlight is the whole outline, so HighLightReservoirOutline takes no index.
void CViewWindow::MovingReservoir(bool b, int i)
{
    RTData->bMovingRes = b;
    if (b) {
        RTData->iMovingEdge = i;
        RTData->bMovingWell = false;
        RTData->bMovingNode = false;
        RTData->bMovingEdge = false;
        RTData->bMovingLine = false;
        RTData->bMovingSomething = true;
    }
    HighLightReservoirOutline(b);
}

// Each single-object highlight setter works the same way. True clears the other single highlights
// and raises bSomethingWasHighlighted. False clears only its own flag, so bSomethingWasHighlighted
// stays up until NoHighLight.
void CViewWindow::HighLightWell(bool b)
{
    RTData->bHighlightWell = b;
    if (b) {
        RTData->bHighlightNode = false;
        RTData->bHighlightEdge = false;
        RTData->bHighlightLine = false;
        RTData->bSomethingWasHighlighted = true;
    }
}

void CViewWindow::HighLightNode(bool b, int i)
{
    RTData->bHighlightNode = b;
    if (b) {
        RTData->iHighlightNode = i;
        RTData->bHighlightWell = false;
        RTData->bHighlightEdge = false;
        RTData->bHighlightLine = false;
        RTData->bSomethingWasHighlighted = true;
    }
}

void CViewWindow::HighLightLine(bool b, int i)
{
    RTData->bHighlightLine = b;
    if (b) {
        RTData->iHighlightLine = i;
        RTData->bHighlightWell = false;
        RTData->bHighlightNode = false;
        RTData->bHighlightEdge = false;
        RTData->bSomethingWasHighlighted = true;
    }
}

void CViewWindow::HighLightEdge(bool b, int i)
{
    RTData->bHighlightEdge = b;
    if (b) {
        RTData->iHighlightEdge = i;
        RTData->bHighlightWell = false;
        RTData->bHighlightNode = false;
        RTData->bHighlightLine = false;
        RTData->bSomethingWasHighlighted = true;
    }
}

// The outline has its own flag, bHighlightAllEdges, which true sets alongside clearing the
// single-object highlights.
void CViewWindow::HighLightReservoirOutline(bool b)
{
    RTData->bHighlightAllEdges = b;
    if (b) {
        RTData->bHighlightWell = false;
        RTData->bHighlightNode = false;
        RTData->bHighlightEdge = false;
        RTData->bHighlightLine = false;
        RTData->bSomethingWasHighlighted = true;
    }
}

// This is the only setter that lowers bSomethingWasHighlighted and bHighlightAllEdges.
void CViewWindow::NoHighLight()
{
    RTData->bHighlightWell = false;
    RTData->bHighlightNode = false;
    RTData->bHighlightEdge = false;
    RTData->bHighlightLine = false;
    RTData->bHighlightAllEdges = false;
    RTData->bSomethingWasHighlighted = false;
}

// An index of -1 means nothing of that kind is selected. Highlight and movement flags are left
// alone.
void CViewWindow::UnSelectAll()
{
    RTData->bSomethingSelected = false;
    RTData->iSelectedNode = -1;
    RTData->iSelectedEdge = -1;
    RTData->iSelectedLine = -1;
    RTData->iSelectedWell = -1;
}
