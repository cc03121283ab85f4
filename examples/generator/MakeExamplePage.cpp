// Writes the example page folder: a faulted reservoir of four regions, built
// in code and saved with the module's own settings file writer.
//
//   make_example_page [FOLDER]        (default: examples/page)
//
// The outline is an irregular octagon (depths in ft, permeabilities in md)
// cut by two faults that cross at an internal node. Fault A runs south to
// north and seals, fault B runs west to east and leaks in the west. Three
// sub-layers: a tight cap, the main pay and a thin base. A deviated well in
// the south-west block is open over two intervals of the pay, with a damage
// zone. The east edge is a constant-pressure boundary.
#include "DefaultHostData.h"
#include "files/CFileManager.h"
#include "model/records/ArealLine.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>

namespace {
// The plan view the model is first shown in.
class ExamplePanel final : public IDrawingPanel {
  public:
    IRECT Bounds() const override { return IRECT{600, 0, 0, 733}; }
    void Refresh() override {}
    void Focus() override {}
};

struct Point {
    double x;
    double y;
};

// Outline nodes counter-clockwise from the south-west corner, then the node
// where the faults cross.
constexpr Point kNodes[] = {{0, 0},       {1800, -100}, {4000, 0},    {4200, 1300}, {4000, 2600},
                            {2200, 2700}, {0, 2600},    {-200, 1200}, {2000, 1250}};
constexpr int kOutlineNodes = 8;

// Depth of the reservoir top: dipping gently to the east.
double TopDepth(const Point& p)
{
    return 8000.0 + 0.04 * p.x - 0.02 * p.y;
}

void SetRegion(RESERVOIR_REGION& region, int id, std::initializer_list<int> vertices)
{
    region.id = id;
    region.iNumNodes = static_cast<int>(vertices.size());
    int k = 0;
    for (int v : vertices)
        region.Nodes[k++] = v;
}

void BuildModel(C2DCalculation& engine, CReservoirData& rt, VNResData& model)
{
    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = 9;
    g.iNumInternalNodes = 1;
    g.iDirection = 2; // counter-clockwise
    g.iNumSubLayers = 3;
    g.iNumRadialRegions = 1;
    g.bDrawn = true;
    g.bTopFlow = false;
    g.bBotFlow = false;
    for (int i = 0; i < 9; ++i) {
        NODE& node = g.Area[i];
        node.x = kNodes[i].x;
        node.y = kNodes[i].y;
        node.z = TopDepth(kNodes[i]);
        node.id = i + 1;
        node.iType = i < kOutlineNodes ? 2 : 1;
        node.selected = i == 0 || i == 2 || i == 5; // the nodes the planes go through
        node.flow = i == 2 || i == 3;               // the east edge: an aquifer
        node.thickness[0] = 25.0 + 0.002 * node.x;  // tight cap, thickening east
        node.thickness[1] = 60.0 - 0.004 * node.y;  // the pay, thinning north
        node.thickness[2] = 15.0;                   // thin base
    }

    // Fault A (south to north through the crossing) seals except for its
    // northern tip; fault B (west to east) is open in the west.
    g.ArealConfig.iNoLines = 4;
    g.ArealConfig.Lines[0] = MakeArealLine(g, 1, 8, {0.2, 0.6}, {true, true, false});
    g.ArealConfig.Lines[1] = MakeArealLine(g, 8, 5, {0.5}, {true, true});
    g.ArealConfig.Lines[2] = MakeArealLine(g, 7, 8, {}, {false});
    g.ArealConfig.Lines[3] = MakeArealLine(g, 8, 3, {0.5}, {false, true});

    // The four blocks; control points stand as 9 + their running number.
    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    areal.iNumRegions = 4;
    SetRegion(areal.Regions[0], 1, {0, 1, 9, 10, 8, 7});     // south-west
    SetRegion(areal.Regions[1], 2, {1, 2, 3, 12, 8, 10, 9}); // south-east
    SetRegion(areal.Regions[2], 3, {8, 12, 3, 4, 5, 11});    // north-east
    SetRegion(areal.Regions[3], 4, {7, 8, 11, 5, 6});        // north-west

    // Rock and fluid: light oil; permeability by block in the pay.
    const double payPerm[4] = {150.0, 80.0, 220.0, 120.0};
    const double layerPerm[3] = {5.0, 0.0, 20.0};
    const double porosity[3] = {0.12, 0.22, 0.15};
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < 4; ++r) {
            REGIONAL_MATERIAL_PROPS& p = model.MaterialProperties.Regional(s, r);
            const double k = s == 1 ? payPerm[r] : layerPerm[s];
            p.dXPerm = k;
            p.dYPerm = r == 2 ? 0.5 * k : k; // the north-east block is anisotropic
            p.dZPerm = 0.1 * k;
            p.dXPrincipalDir = r == 2 ? 30.0 : 0.0;
            p.dPorosity = porosity[s];
            p.dViscosity = 0.85;
            p.dCompressibility = 1.2e-5;
            p.dFVF = 1.25;
            p.dTemperature = 210.0;
            p.dPressure = 4250.0;
            p.bActive = true;
        }
        WELLBORE_MATERIAL_PROPS& w = model.MaterialProperties.Well[s];
        w = WELLBORE_MATERIAL_PROPS{};
    }
    engine.objLayers.bVerticalMeshRefinement.fill(false);
    engine.objLayers.bVerticalMeshRefinement[1] = true;

    // A deviated well in the south-west block, open over two intervals.
    WELL_CONFIG& well = model.WellConfig;
    well.dWellBoreRadius = 0.354;
    well.dXPosition = 900.0;
    well.dYPosition = 700.0;
    well.dZPosition = TopDepth(Point{900.0, 700.0});
    well.iOrientation = 0;
    well.dDeviation = 35.0;
    well.dAzimuth = 60.0;
    well.dDip = 0.0;
    well.dCompletionsOffset = 0.0;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{35.0, 60.0};
    well.perforations[1] = PERFORATION{75.0, 100.0};
    rt.iWellRegion = 0;

    // The damage zone around the well in the pay: skin 5.776 over 1.5 ft.
    // Its permeabilities are the ones skin and radius give at the well, as
    // the window and the model check derive them, so that the page reads
    // and writes back unchanged.
    // The layer's dip at the well enters them: the planes come first, fitted
    // as the simulator input file fits them.
    WELLBORE_MATERIAL_PROPS& damage = model.MaterialProperties.Well[1];
    damage.dMechSkin = 5.776;
    damage.dDamageRadius = 1.5;
    engine.objLayers.CalculatePlanes(2);
    engine.objMaterials.CalculateKD(damage.dDamageRadius, 1);

    rt.szMapFileName = "No-map-file";
    rt.bUsingMap = false;
    rt.bShowMap = false;
    rt.bMapCoordsInit = false;

    // The first view: the whole model in the default panel.
    engine.objView.ZoomExtents();
    engine.objView.PreparePaint();
}
} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "examples/page";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    static RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    static ExamplePanel panel;
    CFrmMainStatics::ConstructModel(&record, &panel);
    CFrmMainStatics::m_strPagePath = folder.string();

    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    engine.objView.InitUTMSystem();
    engine.InitialiseReservoir();
    BuildModel(engine, *CFrmMainStatics::RTData, *CFrmMainStatics::VNData);
    if (!CFrmMainStatics::objCFileManager->WriteVoronelIniFile())
        return 1;
    std::printf("make_example_page: wrote %s\n", CFileManager::VoronelSetPath().c_str());
    return 0;
}
