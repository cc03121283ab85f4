// The model-check tree: its three branches, the geometry branch's items and
// the verdict the details box shows.
#include "editing/CModelCheck.h"

#include <string>
#include <vector>

namespace {
// Two line breaks separate an explanation from what follows it.
constexpr const char* kParagraph = "\r\n\r\n";
} // namespace

// The key is looked up through the resource manager.
std::string CModelCheck::Text(const char* key) const
{
    return RTData->resManager.Text(key);
}

// The tooltip is the text, a blank line, then the hint's text. It returns false so that a check
// can return its result directly.
bool CModelCheck::Fail(CheckNode& node, const std::string& text, const char* hintKey,
                       CheckTarget target) const
{
    node.image = CheckImage::Failed;
    node.toolTip = text + kParagraph + Text(hintKey);
    node.target = target;
    return false;
}

bool CModelCheck::Pass(CheckNode& node, std::string text) const
{
    node.image = CheckImage::Passed;
    node.toolTip = std::move(text);
    return true;
}

// The result passes through unchanged; a failure also expands the node.
bool CModelCheck::Marked(CheckNode& node, bool passed) const
{
    if (!passed)
        ExpandNode(node);
    return passed;
}

// The message is appended, so each call adds it again.
void CModelCheck::ExpandNode(CheckNode& node) const
{
    node.image = CheckImage::Failed;
    node.toolTip += kParagraph + Text("ST_GENERAL_ERROR_MSG");
    node.expanded = true;
}

// Any earlier tree is discarded. The three items keep the same order as the three check results
// below.
bool CModelCheck::RunModelCheck(ModelCheckTree& tree)
{
    tree = ModelCheckTree{};
    tree.items.resize(3);
    CheckNode& geometryItem = tree.items[0];
    CheckNode& wellItem = tree.items[1];
    CheckNode& materialItem = tree.items[2];
    geometryItem.text = Text("ST_RES_GEO");
    wellItem.text = Text("ST_WELL_CONFIG");
    materialItem.text = Text("ST_MAT_PROPS");

    // Without a drawn outline no check runs, and every item shows the same message without being
    // expanded.
    if (!VNData->ResGeometry.bDrawn) {
        for (CheckNode& item : tree.items) {
            item.image = CheckImage::Failed;
            item.toolTip = Text("ST_VORONEL_RES_ERR_1");
        }
        tree.details = Text("ST_VORONEL_RES_ERR_1");
        return false;
    }

    geometryItem.toolTip = Text("ST_VORONEL_GEO_CHK_1");
    wellItem.toolTip = Text("ST_VORONEL_WELL_CHK_1");
    materialItem.toolTip = Text("ST_VORONEL_MAT_CHK_1");
    // A braced initializer evaluates left to right, so all three checks run even when an earlier
    // one fails.
    const bool branches[] = {bCheckReservoirGeometry(geometryItem),
                             objWell.bCheckWellConfiguration(wellItem),
                             objMaterials.bCheckMaterialProperties(materialItem)};
    tree.valid = true;
    for (std::size_t i = 0; i < tree.items.size(); ++i) {
        if (branches[i])
            continue;
        ExpandNode(tree.items[i]);
        tree.valid = false;
    }
    tree.details = Text(tree.valid ? "ST_GENERAL_OK_MSG" : "ST_GENERAL_ERROR_MSG");
    return tree.valid;
}

bool CModelCheck::bCheckReservoirGeometry(CheckNode& node)
{
    // The items are filled through references: their room is made first.
    node.children.reserve(3);
    CheckNode& planes = node.AddChild(Text("ST_PLANES"));
    planes.toolTip = Text("ST_CHK_PLANES_TIP");
    CheckNode& convexity = node.AddChild(Text("ST_CONVEXITY"));
    convexity.toolTip = Text("ST_CHK_CONVEXITY_TIP");
    // Only a vertical well adds the radial region item; otherwise the branch has two items.
    const bool vertical = VNData->WellConfig.iOrientation == 0;
    // Every item, the radial region's included, marks its own failure and
    // counts in the branch's result.
    bool passed = Marked(planes, bCheckPlanes(planes));
    // Marked comes before && so that this check still runs and marks its item after the planes
    // check fails.
    passed = Marked(convexity, bCheckForConvexity(convexity)) && passed;
    if (vertical) {
        CheckNode& radial = node.AddChild(Text("ST_RADIAL_REGION"));
        radial.toolTip = Text("ST_VORONEL_GEO_CHK_1_3");
        passed = Marked(radial, bCheckRadialRegion(radial)) && passed;
    }
    return passed;
}
