#pragma once

#include <string>
#include <vector>

class C2DCalculation;

// The models of the standard template library, described by their data:
// outline, internal lines, regions, layers, materials and the well.
namespace stdtemplates {

struct Point {
    double x;
    double y;
};

struct Line {
    int pt1; // node indices
    int pt2;
    bool sealing; // a no-flow boundary (a sealing fault)
};

struct Rock {
    double permeability; // md, kx = ky
    double porosity;
};

struct LibraryModel {
    std::string type; // the reservoir type: the library's sub-folder
    std::string name; // the file name without its extension
    std::string title;
    std::string description; // one paragraph of the help page
    std::vector<Point> outline;
    std::vector<Line> lines;
    std::vector<std::vector<int>> regions;  // node indices in outline order
    std::vector<Rock> rocks;                // one per region
    std::vector<double> layerThickness;     // ft, one per sub-layer
    double topDepth = 8000.0;               // ft
    std::vector<int> constantPressureEdges; // outline edge i runs from node i to i + 1
    double compositeRadius = 0.0;           // ft; a radial composite zone when above 0
    Rock composite{};
    double damageRadius = 0.0; // ft
    double skin = 0.0;
    Point well{};
};

// Every model of the library.
std::vector<LibraryModel> LibraryModels();

// Builds the model in the engine's records (the engine starts from the
// initial reservoir); false when its layer planes cannot be computed.
bool BuildModel(C2DCalculation& engine, const LibraryModel& model);

// The short help page of a template.
std::string HelpPage(const LibraryModel& model);

} // namespace stdtemplates
