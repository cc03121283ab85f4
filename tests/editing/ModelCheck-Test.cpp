/*
 * Tests the check tree that CModelCheck::RunModelCheck fills for the fixture's model: the
 * unchanged model passes, a single fault fails its own leaf and every group above it, an undrawn
 * outline fails all three branches, the plane inclination limit is inclusive, and the texts follow
 * the interface culture. Each test changes fixture state (geometry, well, model) and then calls
 * Run, which returns the tree and also stores the overall result in the fixture's valid flag. Two
 * helpers read the tree: FailedLeaves flattens it into the " / "-joined paths of failed leaves,
 * and Find walks it by a path of node texts.
 */
#include "ModelCheckFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
// The general error text: tree.details carries it whenever the check fails, and a failed group's
// tooltip ends with it.
const char* const kErrors =
    "There are errors in the data. Click on the red crosses for more information.";
// The double-click hints that close a leaf's tooltip; each goes with the CheckTarget the case
// table expects for that leaf.
const char* const kOpenNodeLayer =
    "DblClk or press Enter to open the Node and Layer Configuration dialog box.";
const char* const kOpenRadial = "DblClk or press Enter to go open the Radial Region dialog box.";
const char* const kOpenWell = "DblClk or press Enter to go to the Well Configuration Tab.";

// Joins an explanation and a hint with one blank line between them, so Hint("a", "b") gives
// "a\r\n\r\nb", the form the tooltips are compared against.
std::string Hint(const std::string& text, const std::string& hint)
{
    return text + "\r\n\r\n" + hint;
}

using ModelCheckTest = ModelCheckFixture;

// The leaves that show the cross, each as its path of texts.
void CollectFailedLeaves(const CheckNode& node, const std::string& path,
                         std::vector<std::string>& failed)
{
    // Top-level items get no leading separator; a leaf two levels down becomes, for example,
    // "Reservoir Geometry / Planes / 3 valid nodes defined".
    const std::string here = path.empty() ? node.text : path + " / " + node.text;
    // Only leaves are recorded, so one fault yields exactly one entry even though every group
    // above it is also marked Failed.
    if (node.IsLeaf()) {
        if (node.image == CheckImage::Failed)
            failed.push_back(here);
        return;
    }
    for (const CheckNode& child : node.children)
        CollectFailedLeaves(child, here, failed);
}

// Each top-level item starts with an empty path, so its own text becomes the first segment.
std::vector<std::string> FailedLeaves(const ModelCheckTree& tree)
{
    std::vector<std::string> failed;
    for (const CheckNode& item : tree.items)
        CollectFailedLeaves(item, "", failed);
    return failed;
}

// Matches one level per text and descends into the match; it returns nullptr if any text is
// absent, and also for an empty path, because found is never set. When two siblings share a text,
// the last one wins because the inner loop does not stop at the first match.
const CheckNode* Find(const ModelCheckTree& tree, const std::vector<std::string>& path)
{
    const std::vector<CheckNode>* level = &tree.items;
    const CheckNode* found = nullptr;
    for (const std::string& text : path) {
        found = nullptr;
        for (const CheckNode& node : *level)
            if (node.text == text)
                found = &node;
        if (found == nullptr)
            return nullptr;
        level = &found->children;
    }
    return found;
}
} // namespace

// The fixture model needs no changes to pass every item.
TEST_F(ModelCheckTest, ValidModelPassesEveryItem)
{
    const ModelCheckTree tree = Run();
    EXPECT_TRUE(valid);
    EXPECT_TRUE(tree.valid);
    EXPECT_EQ(tree.details, "The model definition is valid.");
    EXPECT_TRUE(FailedLeaves(tree).empty());
    // Three branches in a fixed order (geometry, wellbore, properties); the tooltips are compared
    // by index in that order.
    ASSERT_EQ(tree.items.size(), 3u);
    const char* tips[] = {"Checks the region shapes, the layer depths etc...",
                          "Checks the wellbore geometry, perforations etc...",
                          "Checks the rock and hydrocarbon properties etc..."};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tree.items[i].image, CheckImage::Passed);
        EXPECT_EQ(tree.items[i].toolTip, tips[i]);
        // Branches that pass stay collapsed; only failed groups are opened (see the fault table
        // below).
        EXPECT_FALSE(tree.items[i].expanded);
    }
    const CheckNode& geometryBranch = tree.items[0];
    std::vector<std::string> texts;
    for (const CheckNode& child : geometryBranch.children)
        texts.push_back(child.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Planes", "Convexity", "Radial Region"}));

    const CheckNode* planes = Find(tree, {"Reservoir Geometry", "Planes"});
    ASSERT_NE(planes, nullptr);
    EXPECT_EQ(planes->toolTip, "Checks if the plane definitions for layers are OK.");
    const struct {
        std::vector<std::string> path;
        const char* toolTip;
    } items[] = {
        {{"Reservoir Geometry", "Planes", "3 valid nodes defined"},
         "3 valid nodes chosen for plane and layer definitions."},
        {{"Reservoir Geometry", "Planes", "Layer Thickness at Nodes"},
         "Checks the depths at each node and looks for negative or zero values."},
        {{"Reservoir Geometry", "Planes", "Layer Thickness at Nodes", "Node 6"},
         "All sub layer depths OK for this node."},
        {{"Reservoir Geometry", "Planes", "Bounding Plane Inclinations"},
         "Checks if the slope of any plane bounding a sub layer exceeds 45 degrees with the "
         "horizontal plane."},
        {{"Reservoir Geometry", "Planes", "Bounding Plane Inclinations", "Top surface sub layer 2"},
         "Inclination of top surface of layer sub 2 is OK."},
        {{"Reservoir Geometry", "Planes", "Bounding Plane Inclinations",
          "Bottom surface sub layer 2"},
         "Inclination of bottom surface of sub layer 2 is OK."},
        {{"Reservoir Geometry", "Convexity"}, "Checks if any region has a concave boundary."},
        {{"Reservoir Geometry", "Convexity", "Region 2"}, "Region is convex."},
        {{"Reservoir Geometry", "Radial Region"}, "No radial region defined."},
    };
    // The streamed last path segment names the failing row in the test output.
    for (const auto& item : items) {
        const CheckNode* node = Find(tree, item.path);
        ASSERT_NE(node, nullptr) << item.path.back();
        EXPECT_EQ(node->image, CheckImage::Passed) << item.path.back();
        EXPECT_EQ(node->toolTip, item.toolTip) << item.path.back();
    }
    // Layer Thickness at Nodes has one child per node (Node 6 is among them), while Bounding Plane
    // Inclinations has three children, two of which are checked above.
    EXPECT_EQ(
        Find(tree, {"Reservoir Geometry", "Planes", "Layer Thickness at Nodes"})->children.size(),
        6u);
    EXPECT_EQ(Find(tree, {"Reservoir Geometry", "Planes", "Bounding Plane Inclinations"})
                  ->children.size(),
              3u);
}

// One small model per check item, each failing that item alone: the item
// shows the cross with its explanation, every group above it the cross and
// the general error text, and the tree as a whole is not valid.
TEST_F(ModelCheckTest, EachFaultFailsItsOwnItem)
{
    // Each case changes the rebuilt model through arrange, names the single leaf that must fail by
    // its path, and gives that leaf's expected tooltip and double-click target.
    const struct {
        const char* name;
        std::function<void(ModelCheckTest&)> arrange;
        std::vector<std::string> path;
        std::string toolTip;
        CheckTarget target;
    } cases[] = {
        {"two selected nodes",
         [](ModelCheckTest& t) { t.geometry.Area[3].selected = false; },
         {"Reservoir Geometry", "Planes", "3 valid nodes defined"},
         Hint("Go to Reservoir Geometry tab and click the first column and ensure 3 nodes are "
              "chosen for plane and layer definitions (denoted by a green tick mark). ",
              kOpenNodeLayer),
         CheckTarget::NodeLayerDialog},
        {"zero thickness at a node",
         [](ModelCheckTest& t) { t.geometry.Area[1].thickness[1] = 0.0; },
         {"Reservoir Geometry", "Planes", "Layer Thickness at Nodes", "Node 2"},
         Hint("Open the Node and Layer dialog box in the Reservoir Geometry tab. Alter the "
              "thicknesses at the selected nodes for sub layer 2 until there are no invalid "
              "depths (shown in red).",
              kOpenNodeLayer),
         CheckTarget::NodeLayerDialog},
        {"one sub-layer without depth at the selected nodes",
         [](ModelCheckTest& t) {
             // With one sub-layer and zero thickness at nodes 0, 2 and 3 (the three selected
             // ones), the failing item is the Layer Thickness group itself, with no node children,
             // and its tooltip ends with the general error text instead of an open hint.
             t.geometry.iNumSubLayers = 1;
             for (int i : {0, 2, 3})
                 t.geometry.Area[i].thickness[0] = 0.0;
         },
         {"Reservoir Geometry", "Planes", "Layer Thickness at Nodes"},
         Hint("No depth has been set for the selected nodes. Open the Node and Layer dialog box "
              "in the Reservoir Geometry tab and set the depths at the selected nodes.",
              kErrors),
         CheckTarget::NodeLayerDialog},
        {"base plane tilted 46 degrees",
         [](ModelCheckTest& t) { t.TiltBase(46.0); },
         {"Reservoir Geometry", "Planes", "Bounding Plane Inclinations",
          "Bottom surface sub layer 2"},
         Hint("Inclination of bottom surface of sub layer 2 exceeds 45 degree limit. Adjust the "
              "Z value of the top surface and/or the sub layer thicknesses above this layer to "
              "reduce the inclination.",
              kOpenNodeLayer),
         CheckTarget::NodeLayerDialog},
        {"concave east region",
         [](ModelCheckTest& t) { t.PullInNode3(); },
         {"Reservoir Geometry", "Convexity", "Region 2"},
         Hint("Reservoir region 2 is concave at node 3 or 4.",
              "DblClk or press Enter to go to the Reservoir Geometry Tab."),
         CheckTarget::GeometryTab},
        {"radial zone wider than the well's region",
         [](ModelCheckTest& t) { t.RadialZone(300); },
         {"Reservoir Geometry", "Radial Region", "Within one region"},
         Hint("The radial region extends beyond the wellbore region at the top and bottom "
              "surface. Either reduce the radial region radius or reduce the inclination of the "
              "wellbore from the vertical.",
              kOpenRadial),
         CheckTarget::RadialRegionDialog},
        {"damage zone beyond the radial zone",
         [](ModelCheckTest& t) {
             // A radius of 100 stays inside the well's region, so only the damage radius of 150
             // set on Well[1] (reported as Layer 2) exceeds it.
             t.RadialZone(100);
             t.model.MaterialProperties.Well[1].dDamageRadius = 150.0;
         },
         {"Reservoir Geometry", "Radial Region", "Damage radius Layer 2"},
         Hint("The composite region radius is smaller than the damage radius in this sub layer. "
              "Either increase the composite region radius or decrease the damage region radius.",
              kOpenRadial),
         CheckTarget::RadialRegionDialog},
        {"no wellbore radius",
         [](ModelCheckTest& t) { t.well.dWellBoreRadius = 0.0; },
         {"Well Configuration", "Wellbore Radius"},
         Hint("Well bore radius must be a value greater than zero.", kOpenWell),
         CheckTarget::WellTab},
        {"horizontal well below the base",
         [](ModelCheckTest& t) { t.HorizontalWell(200, 500, 1200.0); },
         {"Well Configuration", "Well Depth"},
         Hint("The horizontal well is below the bottom surface of the reservoir at the defined "
              "well position.",
              kOpenWell),
         CheckTarget::WellTab},
    };
    for (const auto& c : cases) {
        // The lambdas take the fixture by reference, so the case can change the same model that
        // Run then checks.
        ModelCheckTest& t = *this;
        // Each case starts again from the valid model, so an earlier case's fault cannot add a
        // second failed leaf.
        Rebuild();
        c.arrange(t);
        const ModelCheckTree tree = Run();
        EXPECT_FALSE(valid) << c.name;
        EXPECT_EQ(tree.details, kErrors) << c.name;
        std::string failed;
        // Builds the same " / "-joined string that CollectFailedLeaves produces, so the comparison
        // demands exactly this one failed leaf.
        for (std::size_t i = 0; i < c.path.size(); ++i)
            failed += (i > 0 ? " / " : "") + c.path[i];
        EXPECT_EQ(FailedLeaves(tree), std::vector<std::string>{failed}) << c.name;
        const CheckNode* item = Find(tree, c.path);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->image, CheckImage::Failed) << c.name;
        EXPECT_EQ(item->toolTip, c.toolTip) << c.name;
        EXPECT_EQ(item->target, c.target) << c.name;
        // Every group above the item is marked and opened; the branches it
        // does not belong to keep their tick.
        for (std::size_t depth = 1; depth < c.path.size(); ++depth) {
            // Each prefix of the path is a group; for "Reservoir Geometry / Planes / 3 valid nodes
            // defined", depth 1 checks the branch and depth 2 checks Planes.
            const CheckNode* group =
                Find(tree, std::vector<std::string>(c.path.begin(), c.path.begin() + depth));
            ASSERT_NE(group, nullptr) << c.name;
            EXPECT_EQ(group->image, CheckImage::Failed) << c.name << " " << group->text;
            EXPECT_TRUE(group->expanded) << c.name << " " << group->text;
        }
        // Only the branch holding the fault may fail; the other top-level items must keep Passed.
        for (const CheckNode& branch : tree.items) {
            if (branch.text != c.path.front()) {
                EXPECT_EQ(branch.image, CheckImage::Passed) << c.name << " " << branch.text;
            }
        }
    }
}

// A failed group's tooltip is its own description followed by the general error text, not the
// failing leaf's hint.
TEST_F(ModelCheckTest, FailedRadialRegionCountsInTheGeometryBranch)
{
    RadialZone(300);
    const ModelCheckTree tree = Run();
    const CheckNode* radial = Find(tree, {"Reservoir Geometry", "Radial Region"});
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(radial->image, CheckImage::Failed);
    EXPECT_TRUE(radial->expanded);
    EXPECT_EQ(radial->toolTip,
              Hint("Checks that the radius of the radial composite region is greater than the "
                   "damage radius in each layer. Also ensures that the radial region is within a "
                   "single region/polygon.",
                   kErrors));
    EXPECT_EQ(tree.items[0].image, CheckImage::Failed);
    EXPECT_FALSE(tree.valid);
}

// Without a drawn outline no item is checked: every branch carries the same message as
// tree.details and has no children.
TEST_F(ModelCheckTest, OpenOutlineFailsEveryBranch)
{
    geometry.bDrawn = false;
    const ModelCheckTree tree = Run();
    EXPECT_FALSE(valid);
    EXPECT_EQ(tree.details, "Must draw the reservoir shape");
    ASSERT_EQ(tree.items.size(), 3u);
    for (const CheckNode& item : tree.items) {
        EXPECT_EQ(item.image, CheckImage::Failed) << item.text;
        EXPECT_EQ(item.toolTip, "Must draw the reservoir shape");
        EXPECT_TRUE(item.children.empty());
    }
}

// At depth 1025 the horizontal well passes (1200 fails in the fault table), and the tree then has
// no Radial Region item, while Convexity is still built.
TEST_F(ModelCheckTest, HorizontalWellHasNoRadialRegionItem)
{
    HorizontalWell(200, 500, 1025.0);
    const ModelCheckTree tree = Run();
    EXPECT_TRUE(valid);
    EXPECT_EQ(Find(tree, {"Reservoir Geometry", "Radial Region"}), nullptr);
    EXPECT_NE(Find(tree, {"Reservoir Geometry", "Convexity"}), nullptr);
}

// Marking node 5 makes four selected nodes; Run clears every selection, so the check changes the
// geometry as well as failing the item.
TEST_F(ModelCheckTest, FourSelectedNodesAreClearedAndFailTheThreeNodeItem)
{
    geometry.Area[5].selected = true;
    const ModelCheckTree tree = Run();
    const CheckNode* three = Find(tree, {"Reservoir Geometry", "Planes", "3 valid nodes defined"});
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->image, CheckImage::Failed);
    for (int i = 0; i < geometry.iNumNodes; ++i)
        EXPECT_FALSE(geometry.Area[i].selected) << i;
}

TEST_F(ModelCheckTest, PlaneInclinationLimitIsInclusive)
{
    const struct {
        double degrees;
        bool passes;
    } cases[] = {{0.0, true}, {30.0, true}, {45.0, true}, {46.0, false}, {80.0, false}};
    for (const auto& c : cases) {
        // A normal of (sin θ, 0, ±cos θ) tilts the plane θ from horizontal whichever way z points;
        // at 45 degrees both components are about 0.7071.
        const double a = std::sin(c.degrees * M_PI / 180.0);
        const double cz = std::cos(c.degrees * M_PI / 180.0);
        for (double sign : {1.0, -1.0}) {
            const PLANE plane{a, 0.0, sign * cz, 0.0};
            EXPECT_NEAR(CModelCheck::PlaneInclination(plane), c.degrees, 1e-9) << c.degrees;
        }
        // TiltBase drops the base by 1000·tan θ at nodes 2 and 3; at 45 degrees that adds 1000,
        // making the second sub-layer 1050 thick there.
        TiltBase(c.degrees);
        const ModelCheckTree tree = Run();
        const CheckNode* base =
            Find(tree, {"Reservoir Geometry", "Planes", "Bounding Plane Inclinations",
                        "Bottom surface sub layer 2"});
        ASSERT_NE(base, nullptr);
        // The limit is inclusive, so 45 degrees passes and 46 fails.
        EXPECT_EQ(base->image == CheckImage::Passed, c.passes) << c.degrees;
    }
}

TEST_F(ModelCheckTest, TreeSpeaksTheUserInterfaceCulture)
{
    SetCultureOverride("de-DE");
    geometry.Area[3].selected = false;
    const ModelCheckTree tree = Run();
    // The override is cleared before any assertion, so an ASSERT that leaves the test early cannot
    // carry the German culture into later tests.
    SetCultureOverride("");
    EXPECT_EQ(tree.items[0].text, "Reservoirgeometrie");
    // Find matches by displayed text, so the path has to use the translated names.
    const CheckNode* three =
        Find(tree, {"Reservoirgeometrie", "Ebenen", "3 gültige Knoten definiert"});
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->image, CheckImage::Failed);
    EXPECT_NE(
        Find(tree, {"Reservoirgeometrie", "Ebenen", "Schichtdicke an den Knoten", "Knoten 6"}),
        nullptr);
}
