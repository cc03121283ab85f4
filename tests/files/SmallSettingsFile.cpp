/*
 * Builds a small settings file as fifteen line lists, one per section, all filled by the
 * constructor from Options. Text() then joins the lists in a fixed order with CR LF ends.
 * Options.layout picks the version line, the sign of every Y written, and which optional lines
 * appear. Tests edit the public section vectors between construction and Text().
 */
#include "SmallSettingsFile.h"

namespace {
// Indexed by layout and read only for layouts 2 to 5, so layout 1 writes no version line.
const char* const kVersionLines[] = {"", "", "V2.6b", "V2.7", "V3.6", "V4.0"};

std::vector<std::string> MaterialBlock()
{
    return {"15.000000", "100.000000 80.000000 10.000000", "0.200000 0.800000 1.000000e-005",
            "1.200000 150.000000 3000.000000"};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

// Concatenates item count times: Repeat("1 ", 3) gives "1 1 1 ", and a count of zero or less gives
// an empty line.
std::string Repeat(const std::string& item, int count)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += item;
    return line;
}
} // namespace

SmallSettingsFile::SmallSettingsFile(const Options& o) : layout(o.layout)
{
    // Layouts up to 3 store Y negated, which ModelY undoes. Node 1, at model Y 160, is written as
    // -160 under those layouts.
    const double ySign = o.layout <= 3 ? -1.0 : 1.0;
    const int N = o.nodes;
    if (o.layout >= 2)
        head.push_back(kVersionLines[o.layout]);
    head.push_back(std::to_string(N));

    geometry.push_back("2");
    for (int i = 0; i < N; ++i) {
        // Node 1 lies off the line of the others, so that the three plane
        // nodes (0, 1, 2) span a plane.
        const double fileY = (50.0 * i + 10.0 + (i == 1 ? 100.0 : 0.0)) * ySign;
        // Under layout 5, node 2 gets x "200.000000000" and Y "110.000000000": std::to_string
        // gives six decimals, and three zeros are appended to match. The last field is 1 only for
        // the three plane nodes.
        std::string line = std::to_string(100 * i) + ".000000000 " + std::to_string(fileY) +
                           "000 5000.000000000 " + std::to_string(10 + i) + " 20 30.000000 " +
                           "0.000000 " + std::to_string(i + 1) + " 0 " + (i < 3 ? "1" : "0");
        if (o.nodeFields == 11)
            line += " 2";
        geometry.push_back(line);
    }
    geometry.push_back("1");
    geometry.push_back("0");

    // Each sub-layer has two fixed lines, the radial count, and one four-line material block per
    // radial region. Two sub-layers with one radial region give 1 + 2 × 7 = 15 lines.
    layers.push_back(std::to_string(o.subLayers));
    for (int s = 0; s < o.subLayers; ++s) {
        layers.push_back("1.500000 0.000000");
        layers.push_back("20.000000 2.000000 0.000000");
        layers.push_back(std::to_string(o.radial));
        for (int m = 0; m < o.radial; ++m)
            Append(layers, MaterialBlock());
    }

    well = {"0.354000",
            "150.000000 " + std::to_string(60.0 * ySign) + " 5010.000000",
            "0.000000 0.000000 0.000000",
            "0",
            "1",
            "0.000000 10.000000",
            "0.000000",
            "0 0 0.000000",
            "0.000000"};
    view = {"0 0", "4000.000000 2000.000000"};
    // One line per node for each sub-layer past the second, so one or two sub-layers leave this
    // section empty.
    for (int i = 0; i < N; ++i)
        for (int k = 2; k < o.subLayers; ++k)
            thickness.push_back("10.000000");
    topBottom = {"1 0"};
    map = {"No-map-file", "0", "1", "0"};
    if (o.layout >= 5) {
        map.push_back("0.000000 0.000000");
        map.push_back("1.000000 1.000000");
    } else {
        map.push_back("-10000.000000 10000.000000");
    }

    materials.push_back(std::to_string(o.regions));
    // The inner loop runs regions - 1 times, so one region writes only the count line. Three
    // regions in two sub-layers add four blocks.
    for (int s = 0; s < o.subLayers; ++s)
        for (int m = o.radial; m < o.regions + o.radial - 1; ++m)
            Append(materials, MaterialBlock());

    std::string allNodes;
    for (int i = 0; i < N; ++i)
        allNodes += std::to_string(i) + " ";
    for (int r = 0; r < o.regions; ++r) {
        // Region ids start after the radial regions, and every region lists all N nodes.
        topology.push_back(std::to_string(r + o.radial));
        topology.push_back(std::to_string(N));
        if (o.layout <= 2)
            topology.push_back("0");
        topology.push_back(allNodes);
    }

    // Layout 1 has four flag lines and later layouts eleven; only the first flag is set.
    const int flagLines = o.layout == 1 ? 4 : 11;
    if (o.internalLine) {
        lines = {"1", "0 2 ", "1",
                 "1.000000000000000e+002 " + std::string(ySign < 0 ? "-" : "") +
                     "6.000000000000000e+001 5.000000000000000e-001"};
        for (int k = 0; k < flagLines; ++k)
            lines.push_back(k == 0 ? "1" : "0");
    } else {
        lines = {"0"};
    }

    for (int s = 0; s < o.subLayers; ++s)
        active.push_back(Repeat("1 ", o.regions));
    for (int s = 0; s < o.subLayers; ++s)
        damage.push_back("25.000000 25.000000 2.500000");

    misc = {"0", "0", "-100.000000 400.000000", "-50.000000 250.000000"};
    if (o.layout <= 4)
        misc.push_back("-5000.000000 5000.000000");
    misc.push_back("0"); // iFlip
    misc.push_back("0"); // template control points
    misc.push_back("0"); // coincident-node pairs
    // Before layout 5 the tail stays empty and adds nothing to the text.
    if (o.layout >= 5)
        tail = {Repeat("0 ", o.subLayers), "0", "0"};
}

std::string SmallSettingsFile::Text() const
{
    std::string text;
    // The list fixes the section order. Empty sections add nothing, and the last line also ends in
    // CR LF.
    for (const auto* section :
         {&head, &geometry, &layers, &well, &view, &thickness, &topBottom, &map, &materials,
          &topology, &lines, &active, &damage, &misc, &tail})
        for (const std::string& line : *section)
            text += line + "\r\n";
    return text;
}
