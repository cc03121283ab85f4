#pragma once

#include <string>
#include <vector>

// The icon of a model-check item: its index in the tree's image list.
enum class CheckImage { Passed = 0, Failed = 1, Warning = 2 };

// Where a double click on a failed item leads.
enum class CheckTarget {
    None,
    GeometryTab,        // the reservoir geometry tab
    NodeLayerDialog,    // the node and layer configuration window
    RadialRegionDialog, // the radial composite zone dialog
    WellTab,            // the well configuration tab
    WellEntryPoint,     // the geometry tab, zoomed to the well's entry point
    WellExitPoint,      // the geometry tab, zoomed to the well's exit point
    MaterialTab,        // the material properties tab (sub-layer and region set)
};

// One item of the model-check tree, built by the checks without any widget so
// that the window only displays it.
struct CheckNode {
    std::string text;
    CheckImage image = CheckImage::Passed;
    std::string toolTip;
    bool expanded = false;
    CheckTarget target = CheckTarget::None;
    std::vector<CheckNode> children;

    CheckNode& AddChild(std::string childText)
    {
        children.push_back(CheckNode{});
        children.back().text = std::move(childText);
        return children.back();
    }
    bool IsLeaf() const { return children.empty(); }
};
