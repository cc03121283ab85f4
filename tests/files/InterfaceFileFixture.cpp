/*
 * Builds reservoir models straight into the shared model objects the fixture holds references to,
 * gives each test its own temporary page folder, and compares the files written there. The
 * constructor creates the folder with mkdtemp and points vn::PagePath() at it; the destructor
 * deletes the folder and everything in it. Outline has to run first, because it resets the node,
 * line and region counts. InternalNode, Line and Region then append entries that refer to nodes
 * already placed. SquareModel and SplitSquareModel chain these builders into complete models, and
 * WriteAndRead, PageFile and PageEntries read back what the writer left in the folder.
 */
#include "InterfaceFileFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

InterfaceFileFixture::InterfaceFileFixture()
{
    // mkdtemp replaces the XXXXXX tail with a unique suffix, writing through data() in place, so
    // folder then names the created directory.
    std::string folder = (std::filesystem::temp_directory_path() / "vn-interface-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr)
        ADD_FAILURE() << "cannot create a page folder";
    // The trailing separator lets callers append a file name directly, as in page + "data.set".
    page = folder + "/";
    vn::PagePath() = page;
}

InterfaceFileFixture::~InterfaceFileFixture()
{
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(page, ec);
}

void InterfaceFileFixture::Outline(const std::vector<std::pair<double, double>>& points, double top,
                                   std::initializer_list<double> thicknesses)
{
    // The counts are reset to zero so the appends below start again at index 0.
    geometry.iNumNodes = 0;
    geometry.iNumInternalNodes = 0;
    geometry.ArealConfig.iNoLines = 0;
    model.ReservoirAreal.iNumRegions = 0;
    // Each thickness is one sub-layer, so {60.0, 40.0} gives two sub-layers.
    geometry.iNumSubLayers = static_cast<int>(thicknesses.size());
    for (const auto& [x, y] : points) {
        const int index = geometry.iNumNodes++;
        NODE& node = geometry.Area[index];
        // This builder gives outline nodes type 2; InternalNode gives type 1.
        node.iType = 2;
        // Ids are one-based: the node at index 0 gets id 1.
        node.id = index + 1;
        node.x = x;
        node.y = y;
        node.SetZ(top);
        // The first three nodes start out selected; PlaneNodes can move that choice later.
        node.selected = index < 3;
        node.flow = false;
        std::copy(thicknesses.begin(), thicknesses.end(), node.thickness.begin());
    }
    geometry.bDrawn = true;
    // Region adds this count to each region's index to form its id.
    geometry.iNumRadialRegions = 1;
}

int InterfaceFileFixture::InternalNode(double x, double y)
{
    const int index = geometry.iNumNodes++;
    ++geometry.iNumInternalNodes;
    NODE& node = geometry.Area[index];
    // The new node starts as a copy of node 0, so it inherits that node's depth and thicknesses
    // before its own fields are overwritten. This needs Outline to have placed node 0.
    node = geometry.Area[0];
    node.iType = 1;
    node.id = index + 1;
    node.x = x;
    node.y = y;
    node.selected = false;
    node.flow = false;
    // This is the old node count; in SplitSquareModel it is 9, following the nine outline nodes.
    return index;
}

int InterfaceFileFixture::Line(int pt1, int pt2,
                               const std::vector<std::pair<double, double>>& controlPoints)
{
    AREAL_CONFIG& config = geometry.ArealConfig;
    // Post-increment yields the old count, so the first line gets index 0.
    const int index = config.iNoLines++;
    AREAL_LINE& line = config.Lines[index];
    line.pt1 = pt1;
    line.pt2 = pt2;
    line.iNumControlPoints = static_cast<int>(controlPoints.size());
    line.Flags.fill(false);
    const NODE& a = geometry.Area[pt1];
    const NODE& b = geometry.Area[pt2];
    // pt1 and pt2 are node indices, and this is the straight distance between those two nodes.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    for (std::size_t k = 0; k < controlPoints.size(); ++k) {
        DPOINT& point = line.ControlPoints[k];
        point.x = controlPoints[k].first;
        point.y = controlPoints[k].second;
        point.z = std::hypot(point.x - a.x, point.y - a.y) / length; // fraction along the line
    }
    // The run-time data keeps its own control-point count for each line index, and it must match
    // the line's count.
    rt.iNumControlPoints[index] = line.iNumControlPoints;
    return index;
}

int InterfaceFileFixture::Region(std::initializer_list<int> vertices)
{
    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    const int index = areal.iNumRegions++;
    RESERVOIR_REGION& region = areal.Regions[index];
    // With one radial region, the first areal region gets id 1 and the second id 2.
    region.id = index + geometry.iNumRadialRegions;
    region.iNumNodes = static_cast<int>(vertices.size());
    // Vertex numbers at or above the node count refer to control points; SplitSquareModel spells
    // this numbering out.
    std::copy(vertices.begin(), vertices.end(), region.Nodes.begin());
    return index;
}

void InterfaceFileFixture::PlaneNodes(int a, int b, int c)
{
    // Every node's flag is rewritten, so nodes that Outline selected but that are not among a, b
    // and c lose their selection.
    for (int i = 0; i < geometry.iNumNodes; ++i)
        geometry.Area[i].selected = i == a || i == b || i == c;
}

void InterfaceFileFixture::Material(int layer, int column, double kx, double ky, double kz,
                                    double porosity, double viscosity, double compressibility,
                                    double principalDir, double pressure, bool active)
{
    // Regional(layer, column) is used as a reference, so the assignments below change the model
    // itself.
    REGIONAL_MATERIAL_PROPS& m = model.MaterialProperties.Regional(layer, column);
    m.dXPerm = kx;
    m.dYPerm = ky;
    m.dZPerm = kz;
    m.dPorosity = porosity;
    m.dViscosity = viscosity;
    m.dCompressibility = compressibility;
    m.dXPrincipalDir = principalDir;
    m.dPressure = pressure;
    m.bActive = active;
}

void InterfaceFileFixture::VerticalWell(double x, double y, double depth, double radius,
                                        std::initializer_list<PERFORATION> intervals)
{
    well.iOrientation = 0;
    well.dXPosition = x;
    well.dYPosition = y;
    well.dZPosition = depth;
    well.dDeviation = 0.0;
    well.dDip = 0.0;
    well.dAzimuth = 0.0;
    well.dWellBoreRadius = radius;
    well.iNumPerforations = static_cast<int>(intervals.size());
    std::copy(intervals.begin(), intervals.end(), well.perforations.begin());
}

void InterfaceFileFixture::SquareModel()
{
    // The corners run counter-clockwise from the origin, under a top at 5000 with one sub-layer of
    // 100.
    Outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 5000.0, {100.0});
    Region({0, 1, 2, 3});
    geometry.Area[0].flow = true;
    Material(0, 0, 100.0, 40.0, 10.0, 0.2, 1.5, 1e-5, 30.0, 5000.0);
    // Assigning {} resets the well material entries before each model is built.
    model.MaterialProperties.Well = {};
    VerticalWell(500.0, 500.0, 5000.0, 0.25, {{0.0, 50.0}});
    rt.dSimTime = 100.0;
}

void InterfaceFileFixture::SplitSquareModel()
{
    // Indices run clockwise from (0,0): 0–2 along the west side, 3 at (500,1000), 4–6 along the
    // east side, then 7 at (500,0) and 8 at (250,0).
    Outline({{0, 0},
             {0, 500},
             {0, 1000},
             {500, 1000},
             {1000, 1000},
             {1000, 500},
             {1000, 0},
             {500, 0},
             {250, 0}},
            5000.0, {60.0, 40.0});
    const int centre = InternalNode(500, 500);
    // The plane nodes are the corners (0,0), (0,1000) and (1000,1000).
    PlaneNodes(0, 2, 4);
    const int top = Line(3, centre, {{500, 875}, {500, 625}});
    const int bottom = Line(centre, 7, {{500, 375}, {500, 250}, {500, 125}});
    // Control point k of line 0 stands as vertex 10 + k, of line 1 as 12 + k.
    Region({0, 1, 2, 3, 10, 11, 9, 12, 13, 14, 7, 8});
    // Region 1 is the east half. It goes from node 3 around the east side to node 7, then back up
    // the split line in reverse order.
    Region({3, 4, 5, 6, 7, 14, 13, 12, 9, 11, 10});
    AREAL_LINE& topLine = geometry.ArealConfig.Lines[top];
    topLine.Flags[0] = true;
    topLine.Flags[2] = true;
    topLine.Flags[5] = true; // left over from control points removed earlier
    AREAL_LINE& bottomLine = geometry.ArealConfig.Lines[bottom];
    bottomLine.Flags[1] = true;
    bottomLine.Flags[3] = true;
    geometry.Area[0].flow = true;
    geometry.Area[4].flow = true;
    geometry.Area[8].flow = true;
    geometry.bTopFlow = true;
    geometry.bBotFlow = false;
    geometry.iDirection = 0; // drawn by hand: no convexity check has run
    engine.objLayers.bVerticalMeshRefinement[0] = false;
    engine.objLayers.bVerticalMeshRefinement[1] = true;
    rt.bHiddenMode = true;
    rt.iFlip = 1;

    // Column 0 is region 0 and column 1 is region 1; layer 1 repeats this, with column 1 made
    // inactive by the final false.
    Material(0, 0, 100.0, 100.0, 10.0, 0.25, 0.8, 3e-6, 0.0, 4000.0);
    Material(0, 1, 50.0, 25.0, 5.0, 0.1, 2.0, 5e-6, 45.0, 4500.0);
    Material(1, 0, 200.0, 150.0, 20.0, 0.15, 0.8, 3e-6, 90.0, 4000.0);
    Material(1, 1, 1.0, 1.0, 0.1, 0.05, 2.0, 5e-6, 45.0, 4500.0, false);
    model.MaterialProperties.Well = {};
    model.MaterialProperties.Well[0].dDamageRadius = 2.0;
    model.MaterialProperties.Well[0].dMechSkin = 5.0;

    VerticalWell(250.0, 500.0, 5000.0, 0.25, {{10.0, 40.0}, {50.0, 55.0}});
    well.dAzimuth = 270.0;
    rt.iWellRegion = 1; // the material panel showed the east region last
    rt.dSimTime = 72.5;
}

// The batch number selects the file name through DataSetFileName. A failed write is recorded by
// EXPECT, and whatever the file then holds is still returned.
std::string InterfaceFileFixture::WriteAndRead(int batch)
{
    EXPECT_TRUE(files.WriteInterfaceFile(batch));
    return PageFile(CFileManager::DataSetFileName(batch));
}

std::string InterfaceFileFixture::PageFile(const std::string& name) const
{
    std::ifstream in(page + name, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so the iterator range is empty and ""
    // is returned.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> InterfaceFileFixture::PageEntries() const
{
    std::vector<std::string> names;
    // directory_iterator yields entries in no set order, and the sort makes the list comparable to
    // a fixed vector.
    for (const auto& entry : std::filesystem::directory_iterator(page))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> InterfaceFileFixture::SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\nb" gives ["a", "b"]. "a\r\n" gives ["a"], because the loop stops once start reaches
    // the size. A lone LF stays inside its line.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string InterfaceFileFixture::CrLf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text.append(line);
        text.append("\r\n");
    }
    return text;
}

testing::AssertionResult InterfaceFileFixture::SameFile(const std::string& actual,
                                                        const std::string& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    const std::vector<std::string> got = SplitLines(actual);
    const std::vector<std::string> want = SplitLines(expected);
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        // A line past the end of the shorter text shows as "<end of file>", so a missing or extra
        // last line is reported too.
        const std::string a = i < got.size() ? got[i] : "<end of file>";
        const std::string b = i < want.size() ? want[i] : "<end of file>";
        if (a != b)
            return testing::AssertionFailure()
                   << "line " << i + 1 << " is \"" << a << "\", expected \"" << b << "\"";
    }
    // This is reached when the texts differ yet every line matches, for example "a" against
    // "a\r\n", which both split to ["a"].
    return testing::AssertionFailure() << "the line ends differ (CR LF expected)";
}
