/*
 * Fills the model records, the run-time record and the engine's view state with three fixed test
 * models, all reached through the context's references. Node, region and material helpers derive
 * each field from its index, so neighbouring entries differ and a swapped entry would show. Each
 * builder sets a count before or beside the array entries it covers. Each builder ends in
 * FinishView, which sets the axis shifts and zooms the view to the extents of the geometry just
 * filled.
 */
#include "TestModels.h"

#include "model/records/ArealLine.h"

namespace {
// Derives every node field from its index so no two nodes match: for index 3, z is 5031.5, the
// screen point is (121, 391) and id is 4.
void SetNode(NODE& node, int index, double x, double y, int type)
{
    node.x = x;
    node.y = y;
    node.z = 5000.0 + 10.5 * index;
    node.ptScreen = IPOINT{100 + 7 * index, 400 - 3 * index};
    node.id = index + 1;
    node.iType = type;
    // flow starts false here, and the builders set it on chosen nodes only after this call, so
    // calling SetNode afterwards would clear that flag.
    node.flow = false;
    // Three plane nodes that are not on one line in every test model.
    node.selected = index == 0 || index == 2 || index == 3;
}

// Copies the vertex indices into Nodes in list order and sets iNumNodes to their count; the caller
// keeps the list within the capacity of Nodes.
void SetRegion(RESERVOIR_REGION& region, int id, std::initializer_list<int> vertices)
{
    region.id = id;
    region.iNumNodes = static_cast<int>(vertices.size());
    int k = 0;
    for (int v : vertices)
        region.Nodes[k++] = v;
}

// Sets the regional properties for each sub-layer s and material column m below the given counts,
// plus the wellbore properties of each sub-layer: for s = 1, m = 2 the X permeability is 121 and
// the porosity 0.25, and only sub-layer 1 gets a zero damage radius, the others 2.5.
void SetMaterials(VNResData& model, int subLayers, int materials)
{
    for (int s = 0; s < subLayers; ++s) {
        for (int m = 0; m < materials; ++m) {
            REGIONAL_MATERIAL_PROPS& p = model.MaterialProperties.Regional(s, m);
            p.dXPrincipalDir = 10.0 * m + s;
            p.dXPerm = 100.0 + 10 * m + s;
            p.dYPerm = 50.5 + m;
            p.dZPerm = 5.25 + s;
            p.dPorosity = 0.125 + 0.0625 * m;
            p.dViscosity = 0.75;
            p.dCompressibility = 3.5e-6 * (m + 1);
            p.dFVF = 1.25;
            p.dTemperature = 180.5;
            p.dPressure = 4500.25 + s;
            p.bActive = true;
        }
        WELLBORE_MATERIAL_PROPS& w = model.MaterialProperties.Well[s];
        w.dDamageRadius = s == 1 ? 0.0 : 2.5;
        w.dDamagePerm = 12.5;
        w.dMechSkin = 3.0 + s;
        w.dRateSkin = 0.015625;
        w.dDamagePermX = 11.5 + s;
        w.dDamagePermY = 10.5;
        w.dDamagePermZ = 1.25;
    }
}

// The view as the reader leaves it: zoomed to the model's extents.
void FinishView(const TestModelContext& c)
{
    c.rt.iXAxisShift = 366;
    c.rt.iYAxisShift = 300;
    c.rt.bElevation = false;
    c.engine.objView.ZoomExtents();
}
} // namespace

void BuildCompositeModel(const TestModelContext& c, const std::string& mapPath)
{
    VNResData& model = c.model;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = 6;
    g.iNumInternalNodes = 0;
    g.iDirection = 2;
    const double xy[6][2] = {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {0, 1000}};
    for (int i = 0; i < 6; ++i) {
        SetNode(g.Area[i], i, xy[i][0], xy[i][1], 2);
        g.Area[i].thickness[0] = 20.25 + i;
        g.Area[i].thickness[1] = 30.5;
        g.Area[i].thickness[2] = 15.125 + 2 * i;
    }
    // Node 2 is the only flow node here, because SetNode cleared the flag on all six.
    g.Area[2].flow = true;
    g.bDrawn = true;
    g.iStandardShape = 0;
    g.iNumSubLayers = 3;
    g.iNumRadialRegions = 2;
    for (int s = 0; s < 3; ++s)
        g.dRegionWidths[s] = 50.0 + s;
    g.bTopFlow = true;
    g.bBotFlow = false;

    g.ArealConfig.iNoLines = 2;
    g.ArealConfig.Lines[0] = MakeArealLine(g, 1, 4, {0.25, 0.75}, {true, false, true});
    g.ArealConfig.Lines[1] = MakeArealLine(g, 4, 2, {0.5}, {false, true});

    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    areal.iNumRegions = 3;
    // Region ids start at 2 in this model, not at 1.
    SetRegion(areal.Regions[0], 2, {0, 1, 6, 7, 4, 5});
    SetRegion(areal.Regions[1], 3, {1, 2, 8, 4, 7, 6});
    SetRegion(areal.Regions[2], 4, {2, 3, 4, 8});

    SetMaterials(model, 3, 4);
    // Entry (1, 2) is made inactive after SetMaterials, so the model holds both states of bActive.
    model.MaterialProperties.Regional(1, 2).bActive = false;

    WELL_CONFIG& well = model.WellConfig;
    well.dWellBoreRadius = 0.354;
    well.dXPosition = 250.5;
    well.dYPosition = 400.25;
    well.dZPosition = 5100.75;
    well.dAzimuth = 45.0;
    well.dDeviation = 30.0;
    well.dDip = 0.0;
    well.iOrientation = 0;
    well.iNumPerforations = 3;
    well.perforations[0] = PERFORATION{10.0, 20.0};
    well.perforations[1] = PERFORATION{30.5, 40.0};
    well.perforations[2] = PERFORATION{50.0, 60.25};
    well.dCompletionsOffset = 5.0;
    c.rt.iSTDXCentre = 300;
    c.rt.iSTDYCentre = 200;
    c.engine.dSTDRadius = 150.5;

    c.rt.szMapFileName = mapPath;
    c.rt.bUsingMap = true;
    c.rt.bUsingUTM = true;
    c.rt.bShowMap = true;
    c.rt.bMapPorted = true;
    c.rt.bMapCoordsInit = true;
    c.engine.objView.BMP_WOriginX = -100.5;
    c.engine.objView.BMP_WOriginY = 1200.25;
    c.engine.objView.BMP_ScaleX = 2.5;
    c.engine.objView.BMP_ScaleY = 2.5;

    c.rt.bUsingTemplate = true;
    c.rt.bUsingInternalRegions = true;
    c.rt.iFlip = 1;
    c.rt.iNumTemplateControlPoints = 2;
    // The pair count is kept equal to the vector's size.
    c.rt.EliminatedNodes = {{7, 2}, {9, 5}};
    c.rt.iEliminatedNodes = 2;
    // The flags are cleared first so only sub-layers 0 and 2 are refined, whatever an earlier
    // model left.
    c.engine.objLayers.bVerticalMeshRefinement.fill(false);
    c.engine.objLayers.bVerticalMeshRefinement[0] = true;
    c.engine.objLayers.bVerticalMeshRefinement[2] = true;
    c.rt.iWellRegion = 0;
    FinishView(c);
}

void BuildSimpleModel(const TestModelContext& c)
{
    VNResData& model = c.model;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = 4;
    // The one internal node is node 3, which gets type 1 while the three outline nodes get type 2.
    g.iNumInternalNodes = 1;
    g.iDirection = 1;
    const double xy[4][2] = {{0, 0}, {0, 800}, {600, 0}, {150, 200}};
    for (int i = 0; i < 4; ++i) {
        // y is negated, so the outline is (0, 0), (0, -800), (600, 0) and the internal node sits
        // at (150, -200), the well position set below.
        SetNode(g.Area[i], i, xy[i][0], -xy[i][1], i < 3 ? 2 : 1);
        g.Area[i].thickness[0] = 40.0;
    }
    g.Area[0].flow = true;
    g.bDrawn = true;
    g.iStandardShape = 1;
    g.iNumSubLayers = 1;
    g.iNumRadialRegions = 1;
    g.dRegionWidths[0] = 0.0;
    g.bTopFlow = false;
    g.bBotFlow = true;
    g.ArealConfig.iNoLines = 0;
    model.ReservoirAreal.iNumRegions = 1;
    SetRegion(model.ReservoirAreal.Regions[0], 1, {0, 1, 2});
    SetMaterials(model, 1, 1);
    model.MaterialProperties.Well[0].dDamageRadius = 0.0;
    // The well record goes back to its defaults first, so nothing from an earlier model remains in
    // fields not set here.
    model.WellConfig = WELL_CONFIG{};
    model.WellConfig.dWellBoreRadius = 0.25;
    model.WellConfig.dXPosition = 150.0;
    model.WellConfig.dYPosition = -200.0;
    model.WellConfig.dZPosition = 4000.0;
    model.WellConfig.iOrientation = 1;
    model.WellConfig.dDip = 2.5;
    model.WellConfig.iNumPerforations = 0;
    c.rt.szMapFileName = "No-map-file";
    c.rt.bUsingMap = false;
    c.rt.bShowMap = false;
    c.rt.bUsingUTM = false;
    c.rt.bMapCoordsInit = false;
    // The vector and its count are cleared together so they stay equal.
    c.rt.EliminatedNodes.clear();
    c.rt.iEliminatedNodes = 0;
    c.engine.objLayers.bVerticalMeshRefinement.fill(false);
    c.engine.objLayers.bVerticalMeshRefinement[0] = true;
    c.rt.iWellRegion = 0;
    FinishView(c);
}

void BuildManyLayersModel(const TestModelContext& c)
{
    VNResData& model = c.model;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = 4;
    g.iNumInternalNodes = 0;
    g.iDirection = 2;
    const double xy[4][2] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}};
    for (int i = 0; i < 4; ++i) {
        SetNode(g.Area[i], i, xy[i][0], xy[i][1], 2);
        // Sub-layer k of node i is 1 + k + 0.5i thick: node 2, sub-layer 4 gives 6.0.
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            g.Area[i].thickness[k] = 1.0 + k + 0.5 * i;
    }
    g.bDrawn = true;
    g.iNumSubLayers = vn::kMaxSubLayers;
    g.iNumRadialRegions = 1;
    g.ArealConfig.iNoLines = 1;
    // Ten fractions between 0 and 1 go with eleven segment flags on the line from node 0 to node
    // 2.
    std::initializer_list<double> fractions = {0.0625, 0.125, 0.25, 0.3125, 0.375,
                                               0.5,    0.625, 0.75, 0.875,  0.9375};
    g.ArealConfig.Lines[0] = MakeArealLine(
        g, 0, 2, fractions, {true, false, true, true, false, true, false, true, true, false, true});
    model.ReservoirAreal.iNumRegions = 2;
    // Both regions run through nodes 0 and 2 and vertices 4 to 13, the second region in the
    // opposite order.
    SetRegion(model.ReservoirAreal.Regions[0], 1, {0, 1, 2, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4});
    SetRegion(model.ReservoirAreal.Regions[1], 2, {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 3});
    SetMaterials(model, vn::kMaxSubLayers, 2);
    // Column 1 is inactive on every third sub-layer, starting at sub-layer 0.
    for (int s = 0; s < vn::kMaxSubLayers; s += 3)
        model.MaterialProperties.Regional(s, 1).bActive = false;
    model.WellConfig.dWellBoreRadius = 0.5;
    model.WellConfig.iNumPerforations = vn::kMaxPerforations;
    for (int k = 0; k < vn::kMaxPerforations; ++k)
        model.WellConfig.perforations[k] = PERFORATION{10.0 * k, 10.0 * k + 5.0};
    c.rt.szMapFileName = "No-map-file";
    c.rt.bUsingMap = false;
    c.rt.bMapCoordsInit = false;
    c.engine.objLayers.bVerticalMeshRefinement.fill(false);
    // Only the odd sub-layers are refined.
    for (int s = 1; s < vn::kMaxSubLayers; s += 2)
        c.engine.objLayers.bVerticalMeshRefinement[s] = true;
    c.rt.iWellRegion = 1;
    FinishView(c);
}
