// The planes item of the geometry branch: the three nodes the planes are
// fitted through, the sub-layer thicknesses at every node and the slope of
// every bounding plane.
#include "editing/CModelCheck.h"

bool CModelCheck::bCheckPlanes(CheckNode& node)
{
    // The items are filled through references: their room is made first.
    node.children.reserve(3);
    CheckNode& threeNodes = node.AddChild(Text("ST_CHK_THREE_NODES"));
    CheckNode& thickness = node.AddChild(Text("ST_CHK_LAYER_THICKNESS"));
    thickness.toolTip = Text("ST_CHK_LAYER_THICKNESS_TIP");
    CheckNode& inclinations = node.AddChild(Text("ST_CHK_INCLINATIONS"));
    inclinations.toolTip = Text("ST_VORONEL_GEO_CHK_1_1_3", kMaxPlaneInclination);

    bool passed = true;
    // Exactly three selected nodes pass this item. Any other count fails it and leaves it
    // expanded.
    if (objGeometry.GetNumberOfSelectedNodes() == 3) {
        Pass(threeNodes, Text("ST_CHK_THREE_NODES_OK"));
    } else {
        Fail(threeNodes, Text("ST_VORONEL_GEO_CHK_1_1_1_ERR"), "ST_OPEN_NODELAYER",
             CheckTarget::NodeLayerDialog);
        threeNodes.expanded = true;
        passed = false;
    }
    // The check call sits to the left of && so that both the thickness and slope items are always
    // filled, even after an earlier failure.
    passed = Marked(thickness, bCheckLayers(thickness)) && passed;
    return Marked(inclinations, bCheckPlaneInclinations(inclinations)) && passed;
}

bool CModelCheck::bCheckLayers(CheckNode& node)
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int layers = VNData->SubLayersInUse();
    const int nodes = VNData->NodesInUse();
    // With a single sub-layer, at least one selected node must have a positive thickness.
    // Otherwise the item gets a tool tip and a target instead of per-node children.
    if (layers == 1) {
        bool anyDepth = false;
        for (int i = 0; i < nodes; ++i)
            anyDepth =
                anyDepth || (geometry.Area[i].selected && geometry.Area[i].thickness[0] > 0.0);
        if (!anyDepth) {
            node.toolTip = Text("ST_CHK_NO_DEPTH");
            node.target = CheckTarget::NodeLayerDialog;
            return false;
        }
    }
    bool passed = true;
    // Every node, selected or not, gets a child. The room is reserved up front, as in
    // bCheckPlanes.
    node.children.reserve(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        CheckNode& item = node.AddChild(Text("ST_CHK_NODE_NUM", i + 1));
        const NODE& vertex = geometry.Area[i];
        int missing = -1;
        // Finds the first sub-layer whose thickness is not above zero. Because the test is written
        // as !(t > 0.0), a NaN also counts as missing. It is reported 1-based, so missing 0 shows
        // as layer 1.
        for (int s = 0; s < layers && missing < 0; ++s)
            if (!(vertex.thickness[s] > 0.0))
                missing = s;
        if (missing < 0) {
            Pass(item, Text("ST_CHK_NODE_DEPTH_OK"));
            continue;
        }
        passed = Fail(item, Text("ST_NODE_DEPTH_ERR", missing + 1), "ST_OPEN_NODELAYER",
                      CheckTarget::NodeLayerDialog);
    }
    return passed;
}

bool CModelCheck::bCheckPlaneInclinations(CheckNode& node)
{
    const int layers = VNData->SubLayersInUse();
    bool passed = true;
    // There are layers + 1 bounding planes: k < layers is the top of sub-layer k + 1, and k ==
    // layers is the bottom, labelled with k. With 2 sub-layers this gives the tops of 1 and 2,
    // then the bottom of 2.
    for (int k = 0; k <= layers; ++k) {
        const bool base = k == layers;
        CheckNode& item = node.AddChild(base ? Text("ST_CHK_BOTTOM_SURFACE", k)
                                             : Text("ST_CHK_TOP_SURFACE", k + 1));
        if (!bPlaneTooSteep(VNData->IFPlanes[k])) {
            Pass(item, base ? Text("ST_CHK_BOTTOM_INC_OK", k) : Text("ST_CHK_TOP_INC_OK", k + 1));
            continue;
        }
        passed = Fail(item,
                      base ? Text("ST_PLANE_INC_ERR2", k, kMaxPlaneInclination)
                           : Text("ST_PLANE_INC_ERR1", k + 1, kMaxPlaneInclination),
                      "ST_OPEN_NODELAYER", CheckTarget::NodeLayerDialog);
    }
    return passed;
}
