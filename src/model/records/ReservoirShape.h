#pragma once

#include "model/records/SharedRows.h"
#include "model/records/VNResData.h"

#include <cstddef>
#include <functional>
#include <memory>

// A snapshot of the four model records (regions, geometry, well, materials),
// for undo and backups; the layer planes and the equivalent parameter sets are
// not part of it. A snapshot never changes once taken, so snapshots share the
// parts they have in common: the nodes, the lines and the regions in blocks,
// the well and the materials as whole records. Restoring copies into the
// model's own records; the model never shares storage with a snapshot.
class RESERVOIR_SHAPE {
  public:
    RESERVOIR_SHAPE() = default; // an empty slot
    // The model's four records, sharing what `previous` (when given) holds
    // unchanged.
    explicit RESERVOIR_SHAPE(const VNResData& model, const RESERVOIR_SHAPE* previous = nullptr);

    bool ValidModel() const;
    // Puts the snapshot back into the model's own records. The well keeps its
    // derived exit point. False for a missing target or an empty slot.
    bool CopyModelTo(VNResData* target) const;

    // Calls visit(address, bytes) for every stored part; parts shared between
    // snapshots have the same address.
    void VisitParts(const std::function<void(const void*, std::size_t)>& visit) const;

  private:
    // The geometry's own values besides its node and line tables.
    struct GeometryHead {
        int32_t iNumNodes = 0;
        int32_t iNumInternalNodes = 0;
        int32_t iDirection = 0;
        int32_t iNumSubLayers = 0;
        int32_t iNumRadialRegions = 0;
        std::array<double, vn::kMaxSubLayers> dRegionWidths{};
        int32_t iStandardShape = 0;
        bool bDrawn = false;
        bool bTopFlow = true;
        bool bBotFlow = false;
        int32_t iNoLines = 0;
    };
    static constexpr std::size_t kNodeBlock = 25;
    static constexpr std::size_t kLineBlock = 25;

    GeometryHead m_geometry;
    vn::SharedRows<NODE, kNodeBlock> m_nodes;
    vn::SharedRows<AREAL_LINE, kLineBlock> m_lines;
    int32_t m_iNumRegions = 0;
    vn::SharedRows<RESERVOIR_REGION, 1> m_regions;
    std::shared_ptr<const WELL_CONFIG> m_well;
    std::shared_ptr<const MATERIAL_PROPERTIES> m_materials;
};
