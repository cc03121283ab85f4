#pragma once

#include "engine/C2DCalculation.h"

#include <string>

// Models for the settings-file tests, each built directly in the model
// records. Every value is exactly representable in the file's number forms,
// so that a model read back equals the model written.
struct TestModelContext {
    C2DCalculation& engine;
    CReservoirData& rt;
    VNResData& model;
};

// Six outline nodes, three regions, a radial composite zone (two material
// columns before the regions), three sub-layers, two internal lines with
// control points and no-flow segments, a coincident-node map, refinement
// flags, three open intervals and a georeferenced map (the image file
// `mapPath`, which the test must make decodable).
void BuildCompositeModel(const TestModelContext& c, const std::string& mapPath);
// A triangle with one internal node, one sub-layer, one region, no internal
// line, no open interval and no map.
void BuildSimpleModel(const TestModelContext& c);
// Thirty-one sub-layers, two regions and one internal line with ten control
// points and all eleven segment flags; six open intervals.
void BuildManyLayersModel(const TestModelContext& c);
