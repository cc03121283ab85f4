/*
 * Defines the standard template library as plain data and writes one entry at a time into the
 * engine's geometry, material and well records. LibraryModels builds the list with the helpers
 * Single (one region over the whole outline) and Divided (a rectangle split into two regions by
 * one internal line). BuildModel writes one model into the engine's VNData, computes its layer
 * planes and sets a vertical well open across the whole pay. HelpPage renders the same model's
 * text. Every model shares the fluid constants below, and the help page states them in words, so
 * the two must change together.
 */
#include "LibraryModels.h"

#include "engine/C2DCalculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stdtemplates {
namespace {
// Oil at about 4000 psia and 200 degrees F.
constexpr double kViscosity = 0.8;        // cp
// SetRock writes these four, together with kFVF, into every region's material record. HelpPage
// repeats kViscosity, kFVF, kCompressibility, kPressure and kTemperature as literal text.
constexpr double kCompressibility = 6e-6; // 1/psi
constexpr double kPressure = 4000.0;      // psia
constexpr double kTemperature = 200.0;    // degrees F
constexpr double kFVF = 1.25;
// The one wellbore radius used by every template; BuildModel writes it into the well
// configuration.
constexpr double kWellboreRadius = 0.354; // ft

// The four corners run counter-clockwise from the origin. So outline edge 0 is the south side, 1
// the east, 2 the north and 3 the west (from the last corner back to the first).
// constantPressureEdges index these edges.
std::vector<Point> Rectangle(double width, double height)
{
    return {{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}};
}

// A rectangle with a node halfway along its bottom and top sides, so that a
// line between them divides it into two blocks: nodes 0 .. 5 run
// counter-clockwise from the lower left corner, 1 and 4 are the middle nodes.
std::vector<Point> DividedRectangle(double width, double height, double split)
{
    // For the faulted block, width 4000, height 3000 and split 1500 give (0,0), (1500,0),
    // (4000,0), (4000,3000), (1500,3000), (0,3000).
    return {{0.0, 0.0},      {split, 0.0},    {width, 0.0},
            {width, height}, {split, height}, {0.0, height}};
}

// A regular polygon centred on the origin, with its vertices counter-clockwise. The half step in
// the angle puts the first vertex of an octagon at 22.5 degrees: radius 3000 gives (round(2771.6),
// round(1148.1)) = (2772, 1148), and no vertex lies on an axis.
std::vector<Point> Polygon(int corners, double radius)
{
    std::vector<Point> points;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2.0 * std::numbers::pi * (k + 0.5) / corners;
        // Whole feet keep the template's numbers short.
        points.push_back(
            {std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
    }
    return points;
}

// Indices 0 .. count - 1 in order, which form the single region of a model covering its whole
// outline.
std::vector<int> AllNodes(std::size_t count)
{
    std::vector<int> nodes(count);
    for (std::size_t i = 0; i < count; ++i)
        nodes[i] = static_cast<int>(i);
    return nodes;
}

// A model with one rock and one region made of every outline node. layers holds one thickness per
// sub-layer.
LibraryModel Single(std::string type, std::string name, std::string title, std::string text,
                    std::vector<Point> outline, Rock rock, std::vector<double> layers, Point well)
{
    LibraryModel model;
    model.type = std::move(type);
    model.name = std::move(name);
    model.title = std::move(title);
    model.description = std::move(text);
    // Taken before outline is moved on the next line; after the move its size could no longer be
    // relied on.
    model.regions = {AllNodes(outline.size())};
    model.outline = std::move(outline);
    model.rocks = {rock};
    model.layerThickness = std::move(layers);
    model.well = well;
    return model;
}

// Two blocks split at x = split by an internal line between nodes 1 and 4. When sealing is set
// that line is a no-flow fault; otherwise only the rock changes across it. The layer is always a
// single one of 50 ft.
LibraryModel Divided(std::string type, std::string name, std::string title, std::string text,
                     double width, double height, double split, bool sealing, Rock left, Rock right,
                     Point well)
{
    LibraryModel model;
    model.type = std::move(type);
    model.name = std::move(name);
    model.title = std::move(title);
    model.description = std::move(text);
    model.outline = DividedRectangle(width, height, split);
    model.lines = {{1, 4, sealing}};
    // Region 0 (nodes 0, 1, 4, 5) is the western block and region 1 (nodes 1, 2, 3, 4) the eastern
    // one. Both run counter-clockwise and share the edge from node 1 to node 4.
    model.regions = {{0, 1, 4, 5}, {1, 2, 3, 4}};
    // Rocks pair with regions by index, so left goes to the west and right to the east, as
    // BuildModel reads them.
    model.rocks = {left, right};
    model.layerThickness = {50.0};
    model.well = well;
    return model;
}
} // namespace

// Builds the list in a fixed order, which is the order in which main writes the files. type
// becomes the sub-folder and name the file name, so a name repeated within one type would
// overwrite the earlier files.
std::vector<LibraryModel> LibraryModels()
{
    std::vector<LibraryModel> models;
    // Rectangular reservoirs.
    models.push_back(Single("Rectangular", "Square 2000 ft", "Square reservoir, centred well",
                            "A square drainage area 2000 ft on a side, closed on every side, with "
                            "a vertical well at its centre in a 50 ft homogeneous sand of 100 md "
                            "and 20 % porosity. The classic closed-boundary case: pseudo-steady "
                            "state follows the radial flow.",
                            Rectangle(2000.0, 2000.0), {100.0, 0.2}, {50.0}, {1000.0, 1000.0}));
    // The well at (1000, 1000) lies a quarter of the 4000 ft length from the west end and midway
    // across the 2000 ft width.
    models.push_back(Single("Rectangular", "Rectangle 2 to 1 off-centre well",
                            "Rectangle 2:1, off-centre well",
                            "A closed rectangle 4000 ft by 2000 ft with the well a quarter of the "
                            "length from one end: the near boundaries show before the far ones. "
                            "50 md, 18 % porosity, 80 ft thick.",
                            Rectangle(4000.0, 2000.0), {50.0, 0.18}, {80.0}, {1000.0, 1000.0}));
    {
        // Two sub-layers of 30 and 40 ft, so BuildModel's single perforation spans 70 ft.
        LibraryModel layered = Single(
            "Rectangular", "Rectangle two layers with aquifer", "Two-layer rectangle with aquifer",
            "A 3000 ft by 2000 ft rectangle of two layers (30 ft and 40 ft) in communication, "
            "with constant pressure along its east side, where an aquifer supports the "
            "pressure. 150 md, 22 % porosity.",
            Rectangle(3000.0, 2000.0), {150.0, 0.22}, {30.0, 40.0}, {1200.0, 1000.0});
        // Edge 1 runs from (3000, 0) to (3000, 2000), which is the east side.
        layered.constantPressureEdges = {1};
        models.push_back(layered);
    }
    // Channels.
    models.push_back(Single("Channel", "Long channel", "Long channel sand",
                            "A channel sand 12000 ft long and 600 ft wide, closed on every side, "
                            "with the well in its middle: radial flow gives way to linear flow "
                            "along the channel. 300 md, 25 % porosity, 40 ft thick.",
                            Rectangle(12000.0, 600.0), {300.0, 0.25}, {40.0}, {6000.0, 300.0}));
    {
        LibraryModel aquifer = Single(
            "Channel", "Channel with aquifer at one end", "Channel with an aquifer at one end",
            "A channel 8000 ft long and 500 ft wide whose west end meets an aquifer (constant "
            "pressure). The well stands 2000 ft from the aquifer. 250 md, 24 % porosity, 35 ft "
            "thick.",
            Rectangle(8000.0, 500.0), {250.0, 0.24}, {35.0}, {2000.0, 250.0});
        // Edge 3 runs from (0, 500) back to (0, 0), which is the west end; the well at x = 2000
        // stands 2000 ft from it.
        aquifer.constantPressureEdges = {3};
        models.push_back(aquifer);
    }
    models.push_back(
        Divided("Channel", "Channel with facies change", "Channel with a facies change",
                "A channel 10000 ft long and 800 ft wide whose eastern part has "
                "poorer rock: 400 md in the west, 40 md beyond the facies change "
                "6000 ft along. The change is a permeability contrast, not a "
                "barrier.",
                10000.0, 800.0, 6000.0, false, {400.0, 0.26}, {40.0, 0.16}, {3000.0, 400.0}));
    // Faulted reservoirs.
    models.push_back(Divided("Faulted", "Single sealing fault", "Block cut by a sealing fault",
                             "A 4000 ft by 3000 ft block cut by a sealing fault 1500 ft from its "
                             "west side. The well produces from the western compartment; the "
                             "fault is a no-flow boundary. 120 md, 20 % porosity.",
                             4000.0, 3000.0, 1500.0, true, {120.0, 0.2}, {120.0, 0.2},
                             {700.0, 1500.0}));
    // The same geometry and well as the sealing case; only the sealing flag and the eastern rock
    // differ.
    models.push_back(Divided("Faulted", "Leaky fault", "Block cut by a leaky fault",
                             "The same 4000 ft by 3000 ft block with a fault that leaks: the "
                             "fault is no barrier and only the permeability changes across it, "
                             "from 120 md to 30 md in the eastern block.",
                             4000.0, 3000.0, 1500.0, false, {120.0, 0.2}, {30.0, 0.18},
                             {700.0, 1500.0}));
    // Radial composite reservoirs.
    {
        // The octagon is centred on the origin, so the well at (0, 0) sits at its centre.
        LibraryModel composite = Single(
            "Radial Composite", "Composite improved zone", "Radial composite, improved inner zone",
            "A closed octagonal drainage area of 3000 ft radius around the well, with an inner "
            "zone 300 ft in radius of better rock (500 md) inside a 50 md reservoir, as after a "
            "stimulation or in a reef build-up.",
            Polygon(8, 3000.0), {50.0, 0.18}, {60.0}, {0.0, 0.0});
        // A radius above zero gives BuildModel two radial regions: composite becomes the inner
        // zone's rock and the base rock lies outside it.
        composite.compositeRadius = 300.0;
        composite.composite = {500.0, 0.2};
        models.push_back(composite);
    }
    {
        LibraryModel damaged = Single(
            "Radial Composite", "Composite with damage zone", "Radial composite with damage",
            "An octagonal drainage area of 2500 ft radius with a 200 ft inner zone of poorer "
            "rock (20 md in a 100 md reservoir) and a damaged zone 2 ft around the well with a "
            "skin of 5.",
            Polygon(8, 2500.0), {100.0, 0.2}, {45.0}, {0.0, 0.0});
        damaged.compositeRadius = 200.0;
        damaged.composite = {20.0, 0.15};
        // BuildModel copies the damage radius and skin into every sub-layer's wellbore record.
        damaged.damageRadius = 2.0;
        damaged.skin = 5.0;
        models.push_back(damaged);
    }
    return models;
}

namespace {
// Copies one rock into a regional material record. Horizontal permeability is the same in x and y,
// and the vertical one is a tenth of it, so 120 md gives kz = 12 md. The fluid and reservoir state
// come from the shared constants.
void SetRock(REGIONAL_MATERIAL_PROPS& props, const Rock& rock)
{
    props.dXPerm = rock.permeability;
    props.dYPerm = rock.permeability;
    props.dZPerm = rock.permeability / 10.0;
    props.dXPrincipalDir = 0.0;
    props.dPorosity = rock.porosity;
    props.dViscosity = kViscosity;
    props.dCompressibility = kCompressibility;
    props.dPressure = kPressure;
    props.dTemperature = kTemperature;
    props.dFVF = kFVF;
    props.bActive = true;
}
} // namespace

// Fills the engine's records in this order: outline nodes, constant-pressure edges, internal
// lines, areal regions, per-layer materials and wellbore, layer planes, then the well. The well is
// set even when the planes fail, and the result is only that of CalculatePlanes. The engine's
// arrays are indexed directly, so the nodes, lines, regions and layers must fit them.
bool BuildModel(C2DCalculation& engine, const LibraryModel& m)
{
    VNResData& model = *engine.VNData;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    const int S = static_cast<int>(m.layerThickness.size());
    // Q is the number of radial regions: two when a composite zone is given, else one. It offsets
    // both the region ids and the material indices below.
    const int Q = m.compositeRadius > 0.0 ? 2 : 1;
    g.iNumNodes = static_cast<int>(m.outline.size());
    g.iNumInternalNodes = 0;
    g.iNumSubLayers = S;
    g.iNumRadialRegions = Q;
    g.bTopFlow = false;
    g.bBotFlow = false;
    for (int i = 0; i < g.iNumNodes; ++i) {
        NODE& node = g.Area[i];
        // Each node is reset first so that nothing of the previous model's node survives,
        // including its flow flag.
        node = NODE{};
        node.x = m.outline[i].x;
        node.y = m.outline[i].y;
        node.z = m.topDepth;
        node.iType = vn::kOutlineNode;
        node.id = i + 1;
        // The planes run through the first two corners and the last one,
        // which never lie on one line: flat layers.
        node.selected = i < 2 || i == g.iNumNodes - 1;
        // Every node carries the same thicknesses, so each sub-layer has an even thickness over
        // the whole area.
        std::copy(m.layerThickness.begin(), m.layerThickness.end(), node.thickness.begin());
    }
    // Edge i starts at node i, so flagging node i marks the edge from node i to node i + 1. This
    // must come after the node loop, whose reset would otherwise clear the flag.
    for (int edge : m.constantPressureEdges)
        g.Area[edge].flow = true;
    g.ArealConfig.iNoLines = static_cast<int>(m.lines.size());
    for (std::size_t l = 0; l < m.lines.size(); ++l) {
        AREAL_LINE& line = g.ArealConfig.Lines[l];
        line = AREAL_LINE{};
        line.pt1 = m.lines[l].pt1;
        line.pt2 = m.lines[l].pt2;
        // Flags[0] carries the sealing flag; the rest of the line was zeroed just above.
        line.Flags[0] = m.lines[l].sealing;
    }
    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    areal.iNumRegions = static_cast<int>(m.regions.size());
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        RESERVOIR_REGION& region = areal.Regions[r];
        // Ids start at Q. A divided block without a composite zone gets ids 1 and 2; a single
        // region around a composite zone gets id 2.
        region.id = static_cast<int>(r) + Q;
        region.iNumNodes = static_cast<int>(m.regions[r].size());
        std::copy(m.regions[r].begin(), m.regions[r].end(), region.Nodes.begin());
        region.iColourIndex.fill(static_cast<int>(r));
    }
    for (int s = 0; s < S; ++s) {
        // Zero when there is no composite zone.
        g.dRegionWidths[s] = m.compositeRadius;
        if (Q == 2)
            SetRock(model.MaterialProperties.Regional(s, 0), m.composite);
        for (std::size_t r = 0; r < m.rocks.size(); ++r)
            SetRock(model.MaterialProperties.Regional(s, static_cast<int>(r) + Q - 1), m.rocks[r]);
        WELLBORE_MATERIAL_PROPS& well = model.MaterialProperties.Well[s];
        well = WELLBORE_MATERIAL_PROPS{};
        well.dDamageRadius = m.damageRadius;
        well.dMechSkin = m.skin;
    }
    engine.objLayers.bVerticalMeshRefinement.fill(false);
    // Its result is what BuildModel returns, but the well setup below runs either way.
    const bool planes = engine.objLayers.CalculatePlanes(1);

    WELL_CONFIG& well = model.WellConfig;
    well.dWellBoreRadius = kWellboreRadius;
    well.dXPosition = m.well.x;
    well.dYPosition = m.well.y;
    well.dZPosition = m.topDepth;
    well.iOrientation = 0;
    well.dDeviation = 0.0;
    well.dAzimuth = 0.0;
    well.dCompletionsOffset = 0.0;
    double total = 0.0;
    // The sum of the sub-layers: 50 ft for most models, and 30 + 40 = 70 ft for the two-layer
    // rectangle.
    for (double thickness : m.layerThickness)
        total += thickness;
    // Open across the whole pay.
    well.iNumPerforations = 1;
    well.perforations[0] = PERFORATION{0.0, total};
    g.bDrawn = true;
    g.iDirection = 2;
    return planes;
}

// The title appears twice, as the window title and as the heading. The description fills the first
// paragraph and the type opens the second.
std::string HelpPage(const LibraryModel& m)
{
    return "<html><head><title>" + m.title + "</title></head><body>\n<h2>" + m.title +
           "</h2>\n<p>" + m.description + "</p>\n<p>Reservoir type: " + m.type +
           ". Values in oilfield units; oil of 0.8 cp, formation volume factor 1.25, "
           "total compressibility 6e-6 1/psi at 4000 psia and 200 &deg;F. Every value can be "
           "changed after the import.</p>\n</body></html>\n";
}

} // namespace stdtemplates
