#pragma once

#include <string>
#include <vector>

// A small settings file assembled section by section from the layout
// descriptions, independently of the module's writer, so that tests can
// change one section of an otherwise valid file. The model: N nodes on a line
// of slope 1/2 (node i at x = 100 i, y = 50 i + 10), S sub-layers, Q radial
// regions, R regions of every node, and optionally one internal line from
// node 0 to node 2 with one control point.
struct SmallSettingsFile {
    struct Options {
        int layout = 5; // 1 (no version line) .. 5 ("V4.0")
        int nodes = 4;
        int nodeFields = 11;
        int subLayers = 1;
        int radial = 1;
        int regions = 1;
        bool internalLine = false;
    };

    explicit SmallSettingsFile(const Options& options);

    // The sections in file order; tests replace lines in them.
    std::vector<std::string> head, geometry, layers, well, view, thickness, topBottom, map,
        materials, topology, lines, active, damage, misc, tail;

    // The file with CR LF line ends.
    std::string Text() const;
    // The Y a node or point of the file takes in the model (layouts before
    // "V3.6" store Y growing to the south).
    double ModelY(double fileY) const { return layout <= 3 ? -fileY : fileY; }

    int layout;
};
