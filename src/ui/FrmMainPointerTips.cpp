// What the pointer is over in the drawing panel: the highlight, the tooltip
// and the hint of each mode. Hit tests read the pointer from ptStart, which
// holds it only while they run.
#include "base/MessageTable.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/PointerNumbers.h"

#include <cmath>
#include <tuple>

namespace {
// Everything the plan view highlights.
auto HighlightState(const CReservoirData& rt)
{
    // Comparing this tuple before and after the hit tests asks for a repaint only when a flag or
    // index really changed; moving within one node gives equal tuples and no new frame.
    return std::make_tuple(rt.bHighlightNode, rt.iHighlightNode, rt.bHighlightEdge,
                           rt.iHighlightEdge, rt.bHighlightLine, rt.iHighlightLine,
                           rt.bHighlightWell, rt.bHighlightAllEdges);
}

// Puts the pointer in ptStart for the hit tests and the press point back
// afterwards.
class PointerAsStart {
  public:
    // The press point is saved and the pointer takes its place; the destructor puts it back, so a
    // press point stored on a button press outlives hover tests during the drag.
    PointerAsStart(CReservoirData& rt, IPOINT pointer) : m_rt(rt), m_saved(rt.ptStart)
    {
        rt.ptStart = pointer;
    }
    ~PointerAsStart() { m_rt.ptStart = m_saved; }
    // Copying is deleted so the saved press point is restored exactly once.
    PointerAsStart(const PointerAsStart&) = delete;
    PointerAsStart& operator=(const PointerAsStart&) = delete;

  private:
    CReservoirData& m_rt;
    IPOINT m_saved;
};
} // namespace

// A negative index means the radial zone, number 1; with more than one radial region the areal
// regions shift by 2, so index 0 shows as 2, otherwise index 0 shows as 1.
int CFrmMain::RegionNumber(int iRegion) const
{
    // The radial zone is region 1 and the areal regions follow it.
    if (iRegion < 0)
        return 1;
    return iRegion + (VNData->ResGeometry.iNumRadialRegions > 1 ? 2 : 1);
}

void CFrmMain::ProcessDrawTooltip_MouseMove(IPOINT pt)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (rt.bElevation)
        return;
    bool onNode = false;
    {
        // The scope ends right after the node test, restoring ptStart before anything reads it
        // again.
        const PointerAsStart pointer(rt, pt);
        onNode = engine.objHitTests.bCheckIfNode();
    }
    const auto before = HighlightState(rt);
    if (onNode && !rt.bZooming) {
        engine.objView.NoHighLight();
        engine.objView.HighLightNode(true, rt.iCurrentNode);
        const bool drawing = rt.bDrawing || rt.bDrawingLine;
        // Nodes are shown counted from 1; the TO text appears while a stroke is running, the FROM
        // text otherwise.
        strToolTipString = vn::FormatText(
            rt.resManager.Text(drawing ? "ST_PANEL_TIP_TO_NODE" : "ST_PANEL_TIP_FROM_NODE"),
            {std::to_string(rt.iCurrentNode + 1)});
        // The flag keeps ProcessDrawingLine_MouseMove from replacing this node tip with the line's
        // length.
        bToolTipStringSet = true;
    } else {
        engine.objView.NoHighLight();
        strToolTipString.clear();
    }
    if (HighlightState(rt) != before)
        bRedraw = true;
}

void CFrmMain::ProcessMoveTooltip_MouseMove(IPOINT pt, Qt::KeyboardModifiers modifiers)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    const bool moving = rt.MovingAnObject();
    // While something moves, the drag step tells where it is.
    if (moving)
        return;
    if (!VNData->ResGeometry.bDrawn || rt.bDrawingLine || rt.bMovingXAxis || rt.bMovingYAxis)
        return;
    strToolTipString.clear();
    if (rt.bElevation)
        return;

    const CResourceManager& texts = rt.resManager;
    const auto numbered = [&](const char* key, int index) {
        return vn::FormatText(texts.Text(key), {std::to_string(index + 1)});
    };
    CHitTests& hits = engine.objHitTests;
    CViewWindow& view = engine.objView;
    const auto before = HighlightState(rt);
    view.NoHighLight();
    // The pointer stands in ptStart until the method ends, so every hit test below sees it.
    const PointerAsStart pointer(rt, pt);
    // During a zoom drag only region numbers are offered: nothing is highlighted and no repaint is
    // asked for.
    const bool zooming = rt.bZooming;
    int line = -1;
    // The order of the tests sets which object wins where several overlap: node, line, well,
    // region, edge, then the radial zone.
    if (!zooming && hits.bCheckIfNode()) {
        if (modifiers.testFlag(Qt::ControlModifier)) {
            view.HighLightReservoirOutline(true);
            strToolTipString = texts.Text("ST_PANEL_TIP_DRAG_RESERVOIR");
            // With Ctrl held the outline is highlighted and the hint line is blanked; without Ctrl
            // the node alone is highlighted and the hint names the Ctrl gesture.
            m_gestureHint = std::string();
        } else {
            view.HighLightNode(true, rt.iCurrentNode);
            strToolTipString = numbered("ST_PANEL_TIP_DRAG_NODE", rt.iCurrentNode);
            m_gestureHint = texts.Text("ST_PANEL_HINT_CTRL_RESERVOIR");
        }
    } else if (!zooming && hits.bCheckIfRegionLine(pt, line)) {
        view.HighLightLine(true, line);
        strToolTipString = numbered("ST_PANEL_TIP_DRAG_LINE", line);
    } else if (!zooming && hits.bCheckIfWell()) {
        view.HighLightWell(true);
        strToolTipString = texts.Text("ST_PANEL_TIP_DRAG_WELL");
    } else if (hits.bCheckIfInRegion()) {
        // Regions come before edges: from inside the outline an edge is not
        // offered for dragging.
        strToolTipString = vn::FormatText(texts.Text("ST_REGION_NUM"),
                                          {std::to_string(RegionNumber(rt.iCurrentRegion))});
    } else if (!zooming && hits.bCheckIfEdge()) {
        view.HighLightEdge(true, rt.iCurrentNode);
        strToolTipString = numbered("ST_PANEL_TIP_DRAG_EDGE", rt.iCurrentNode);
    } else if (hits.bCheckIfInRadial()) {
        // The radial zone is always numbered 1, as RegionNumber numbers it.
        strToolTipString = vn::FormatText(texts.Text("ST_REGION_NUM"), {"1"});
    }
    if (!zooming && HighlightState(rt) != before)
        bRedraw = true;
}

// The select mode's hover, unlike the move mode's, is not held back by a zoom drag, a drawn line
// or an axis drag, and it tests edges last.
void CFrmMain::ProcessSelectTooltip_MouseMove(IPOINT pt)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (!VNData->ResGeometry.bDrawn)
        return;
    CViewWindow& view = engine.objView;
    const auto before = HighlightState(rt);
    view.NoHighLight();
    strToolTipString.clear();
    if (rt.bElevation)
        return;
    const CResourceManager& texts = rt.resManager;
    const auto numbered = [&](const char* key, int number) {
        return vn::FormatText(texts.Text(key), {std::to_string(number)});
    };
    CHitTests& hits = engine.objHitTests;
    const PointerAsStart pointer(rt, pt);
    int line = -1;
    if (hits.bCheckIfNode()) {
        view.HighLightNode(true, rt.iCurrentNode);
        // The lambda takes a number rather than an index, so node and edge indices get their 1
        // here.
        strToolTipString = numbered("ST_PANEL_TIP_EDIT_NODE", rt.iCurrentNode + 1);
        m_gestureHint = numbered("ST_PANEL_HINT_CLICK_NODE", rt.iCurrentNode + 1);
    } else if (hits.bCheckIfRegionLine(pt, line)) {
        view.HighLightLine(true, line);
        strToolTipString = numbered("ST_PANEL_TIP_EDIT_LINE", line + 1);
    } else if (hits.bCheckIfWell()) {
        view.HighLightWell(true);
        strToolTipString = texts.Text("ST_PANEL_TIP_EDIT_WELL");
    } else if (hits.bCheckIfInRegion()) {
        strToolTipString = numbered("ST_PANEL_TIP_EDIT_REGION", RegionNumber(rt.iCurrentRegion));
    } else if (hits.bCheckIfEdge()) {
        view.HighLightEdge(true, rt.iCurrentNode);
        strToolTipString = numbered("ST_PANEL_TIP_EDIT_EDGE", rt.iCurrentNode + 1);
    }
    if (HighlightState(rt) != before)
        bRedraw = true;
}

// The position shown is that of the object being dragged, in world units: the grabbed node for a
// reservoir drag, the node, the well, or an edge's or line's midpoint; it stays 0, 0 for an index
// out of range or when nothing moves.
std::string CFrmMain::MovingTooltip() const
{
    const C2DCalculation& engine = *objC2DCalculation;
    const CReservoirData& rt = *RTData;
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = VNData->NodesInUse();
    double x = 0.0;
    double y = 0.0;
    const auto nodePosition = [&](int node) {
        if (node >= 0 && node < nodes) {
            x = geometry.Area[node].x;
            y = geometry.Area[node].y;
        }
    };
    if (rt.bMovingRes) {
        nodePosition(rt.iCurrentNode);
    } else if (rt.bMovingNode) {
        nodePosition(rt.iMovingNode);
    } else if (rt.bMovingWell) {
        x = VNData->WellConfig.dXPosition;
        y = VNData->WellConfig.dYPosition;
    } else if (rt.bMovingEdge) {
        engine.objMoveScale.GetEdgeMidPoint(rt.iMovingEdge, x, y);
    } else if (rt.bMovingLine) {
        engine.objMoveScale.GetLineMidPoint(rt.iMovingLine, x, y);
    }
    // The distance is the length of the total drag offset; offsets of 3 and 4 give 5.
    const double distance = std::hypot(rt.dXFull, rt.dYFull);
    using vn::ui::ShortDisplayValue;
    // The text reads x, y on the first line and the distance label with its value on the second.
    return ShortDisplayValue(vn::kTitleLength, x) + ", " + ShortDisplayValue(vn::kTitleLength, y) +
           "\n" + rt.resManager.Text("ST_PANEL_TIP_DISTANCE") +
           ShortDisplayValue(vn::kTitleLength, distance);
}
