#pragma once

#include "model/records/Capacities.h"
#include "model/records/Geometry.h"
#include "model/records/Materials.h"
#include "model/records/Regions.h"
#include "model/records/Well.h"

#include <array>
#include <cstdint>

// The plane a*x + b*y + c*z = d in the upward (GetZ) frame. Plane k is the
// top of sub-layer k; plane iNumSubLayers is the base of the lowest one.
struct PLANE {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    bool operator==(const PLANE&) const = default;
};

// An equivalent single-layer description handed to the host.
struct COMPLEX_PARAMETERS {
    int32_t iFluidType = 0;
    double fRadialPerm = 0.0;
    double fAvPorosity = 0.0;
    double fLayerPressure = 0.0;
    double fLayerTemperature = 0.0;
    double fLayerThickness = 0.0;
    double fWellboreRadius = 0.0;
    double fFVF = 0.0;
    double fViscosity = 0.0;
    double fSystemCompress = 0.0;
    double fNonDarcySkin = 0.0;
    bool operator==(const COMPLEX_PARAMETERS&) const = default;
};

// The reservoir model: one per process.
struct VNResData {
    WELL_CONFIG WellConfig;
    VORONEL_GEOMETRY ResGeometry;
    MATERIAL_PROPERTIES MaterialProperties;
    RESERVOIR_AREAL_REGIONS ReservoirAreal;
    std::array<PLANE, vn::kMaxPlanes> IFPlanes{};
    std::array<COMPLEX_PARAMETERS, vn::kComplexParameterSets> ComplexParameters{};

    // The counts of the model clamped to the room of their tables, for every
    // walk over them: nodes in use, outline nodes among them, regions in use,
    // sub-layers in use (at least one) and material columns in use (at least
    // column 0, which exists before the outline makes the first region).
    int NodesInUse() const;
    int OutlineNodesInUse() const;
    int RegionsInUse() const;
    int SubLayersInUse() const;
    int MaterialColumnsInUse() const;
    // The largest damage radius over the sub-layers and its sub-layer (-1 and
    // 0.0 when none is positive).
    double GetMaxDamageRadius(int& iSubLayer) const;
    // Field by field: a refused edit leaves the model equal to its copy.
    bool operator==(const VNResData&) const = default;
};
