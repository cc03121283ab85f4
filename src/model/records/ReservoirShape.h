#pragma once

#include "model/records/VNResData.h"

#include <memory>

// A private deep copy of the four model records, for undo and backups. The
// layer planes and the equivalent parameter sets are not part of it.
class RESERVOIR_SHAPE {
  public:
    RESERVOIR_SHAPE() = default; // an empty slot
    explicit RESERVOIR_SHAPE(const VNResData& model);
    RESERVOIR_SHAPE(const RESERVOIR_AREAL_REGIONS& areal, const VORONEL_GEOMETRY& geometry,
                    const WELL_CONFIG& well, const MATERIAL_PROPERTIES& materials);
    RESERVOIR_SHAPE(const RESERVOIR_SHAPE& other);
    RESERVOIR_SHAPE& operator=(const RESERVOIR_SHAPE& other);
    RESERVOIR_SHAPE(RESERVOIR_SHAPE&&) noexcept = default;
    RESERVOIR_SHAPE& operator=(RESERVOIR_SHAPE&&) noexcept = default;

    bool ValidModel() const;
    // Puts the snapshot back into the model's own records. The well keeps its
    // derived exit point. False for a missing target or an empty slot.
    bool CopyModelTo(VNResData* target) const;

    std::unique_ptr<RESERVOIR_AREAL_REGIONS> ReservoirAreal;
    std::unique_ptr<VORONEL_GEOMETRY> ResGeometry;
    std::unique_ptr<WELL_CONFIG> WellConfig;
    std::unique_ptr<MATERIAL_PROPERTIES> MaterialProperties;
};
