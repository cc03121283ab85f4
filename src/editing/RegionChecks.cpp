// The convexity and radial-region items of the geometry branch.
#include "editing/CModelCheck.h"

bool CModelCheck::bCheckForConvexity(CheckNode& node)
{
    const int regions = VNData->RegionsInUse();
    // Shown region numbers start at 2 when a radial zone exists, else at 1.
    const int firstNumber = RadialZoneExists() ? 2 : 1;
    REGION_VERTICES vertices;
    bool passed = true;
    for (int region = 0; region < regions; ++region) {
        // A region whose vertices cannot be built, or that has fewer than three, gets no item and
        // does not fail the branch.
        if (!objGeometry.MakeAReservoirRegion(vertices, region) || vertices.iNumNodes < 3)
            continue;
        const int number = region + firstNumber;
        CheckNode& item = node.AddChild(Text("ST_REGION_NUM", number));
        const int corner = objHitTests.FindConcaveCorner(vertices);
        if (corner < 0) {
            Pass(item, Text("ST_CHK_REGION_CONVEX"));
            continue;
        }
        // The last concave region found becomes the current region.
        RTData->iCurrentRegion = region;
        const RESERVOIR_REGION& entries = VNData->ReservoirAreal.Regions[region];
        const int n = vertices.iNumNodes;
        // The message names the corner's node and the next one, both 1-based: corner 1 of entries
        // [0, 3, 7, 5] gives nodes 4 and 8.
        passed = Fail(item,
                      Text("ST_VORONEL_RES_ERR_7", number, entries.Nodes[corner] + 1,
                           entries.Nodes[(corner + 1) % n] + 1),
                      "ST_OPEN_RES_GEO", CheckTarget::GeometryTab);
    }
    return passed;
}

bool CModelCheck::bCheckRadialRegion(CheckNode& node)
{
    // With no radial zone, the item passes and carries only a tool tip.
    if (!RadialZoneExists()) {
        node.toolTip = Text("ST_CHK_NO_RADIAL");
        return true;
    }
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const WELL_CONFIG& well = VNData->WellConfig;
    const int layers = VNData->SubLayersInUse();
    bool passed = true;
    // One containment item plus one item per sub-layer.
    node.children.reserve(static_cast<std::size_t>(layers) + 1);

    CheckNode& within = node.AddChild(Text("ST_CHK_WITHIN_ONE_REGION"));
    double exitX = 0.0;
    double exitY = 0.0;
    bool fitsAtTop = true;
    bool fitsAtBottom = true;
    // If the slant check fails, both ends count as fitting.
    if (objWell.bCheckVertWellSlant(exitX, exitY)) {
        fitsAtTop = objWell.bCheckRadialComposite(well.dXPosition, well.dYPosition, 0);
        fitsAtBottom = objWell.bCheckRadialComposite(exitX, exitY, layers - 1);
    }
    // Picks the message by which end does not fit: both ends, the top only, or the bottom only.
    const char* tooBig = !fitsAtTop && !fitsAtBottom ? "ST_RADIALREGION_TOOBIG1"
                         : !fitsAtTop                ? "ST_RADIALREGION_TOOBIG2"
                         : !fitsAtBottom             ? "ST_RADIALREGION_TOOBIG3"
                                                     : nullptr;
    if (tooBig != nullptr)
        passed =
            Fail(within, Text(tooBig), "ST_OPEN_RADIALREGION", CheckTarget::RadialRegionDialog);
    else
        Pass(within, Text("ST_CHK_WITHIN_ONE_REGION_OK"));

    for (int s = 0; s < layers; ++s) {
        CheckNode& item = node.AddChild(Text("ST_CHK_DAMAGE_RADIUS_LAYER", s + 1));
        // Each sub-layer's damage radius must be strictly less than the first region width, so a
        // radius equal to the width fails.
        if (VNData->MaterialProperties.Well[s].dDamageRadius < geometry.dRegionWidths[0]) {
            Pass(item, Text("ST_CHK_DAMAGE_RADIUS_OK"));
            continue;
        }
        passed = Fail(item, Text("ST_CHK_DAMAGE_RADIUS_ERR"), "ST_OPEN_RADIALREGION",
                      CheckTarget::RadialRegionDialog);
    }
    return passed;
}
