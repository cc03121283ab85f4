/*
 * Builds a snapshot from the model and writes one back into a model. Blocks of nodes, lines and
 * regions are taken over from the previous snapshot when they compare equal, and so are the whole
 * well and material records. The geometry's scalar fields go into a small head. VisitParts reports
 * each stored piece with its address, so a caller can count shared memory once.
 */
#include "model/records/ReservoirShape.h"

namespace {

// The earlier record when it is equal to the current one, else a copy.
template <typename T>
std::shared_ptr<const T> ShareOrCopy(const T& current, const std::shared_ptr<const T>* previous)
{
    // An empty slot passed as previous has a null pointer here and gets a fresh copy.
    if (previous != nullptr && *previous && **previous == current)
        return *previous;
    return std::make_shared<const T>(current);
}

} // namespace

RESERVOIR_SHAPE::RESERVOIR_SHAPE(const VNResData& model, const RESERVOIR_SHAPE* previous)
    : m_nodes(model.ResGeometry.Area, previous ? &previous->m_nodes : nullptr),
      m_lines(model.ResGeometry.ArealConfig.Lines, previous ? &previous->m_lines : nullptr),
      m_iNumRegions(model.ReservoirAreal.iNumRegions),
      m_regions(model.ReservoirAreal.Regions, previous ? &previous->m_regions : nullptr),
      m_well(ShareOrCopy(model.WellConfig, previous ? &previous->m_well : nullptr)),
      m_materials(
          ShareOrCopy(model.MaterialProperties, previous ? &previous->m_materials : nullptr))
{
    const VORONEL_GEOMETRY& g = model.ResGeometry;
    // The braced values follow GeometryHead's member order, so a field added to either must take
    // the same position here.
    m_geometry = {g.iNumNodes,         g.iNumInternalNodes, g.iDirection,          g.iNumSubLayers,
                  g.iNumRadialRegions, g.dRegionWidths,     g.iStandardShape,      g.bDrawn,
                  g.bTopFlow,          g.bBotFlow,          g.ArealConfig.iNoLines};
}

bool RESERVOIR_SHAPE::ValidModel() const
{
    // A default-constructed slot has neither pointer, which is what marks it empty; its block
    // tables may be empty too.
    return m_well && m_materials;
}

bool RESERVOIR_SHAPE::CopyModelTo(VNResData* target) const
{
    if (target == nullptr || !ValidModel())
        return false;
    VORONEL_GEOMETRY& g = target->ResGeometry;
    g.iNumNodes = m_geometry.iNumNodes;
    g.iNumInternalNodes = m_geometry.iNumInternalNodes;
    g.iDirection = m_geometry.iDirection;
    g.iNumSubLayers = m_geometry.iNumSubLayers;
    g.iNumRadialRegions = m_geometry.iNumRadialRegions;
    g.dRegionWidths = m_geometry.dRegionWidths;
    g.iStandardShape = m_geometry.iStandardShape;
    g.bDrawn = m_geometry.bDrawn;
    g.bTopFlow = m_geometry.bTopFlow;
    g.bBotFlow = m_geometry.bBotFlow;
    g.ArealConfig.iNoLines = m_geometry.iNoLines;
    m_nodes.CopyTo(g.Area);
    // CopyTo writes without checking room, so the target is first sized to the snapshot's row
    // count; the runtime's line tables are not touched here.
    g.ArealConfig.Lines.resize(m_lines.size());
    m_lines.CopyTo(g.ArealConfig.Lines);
    target->ReservoirAreal.iNumRegions = m_iNumRegions;
    target->ReservoirAreal.Regions.resize(m_regions.size());
    m_regions.CopyTo(target->ReservoirAreal.Regions);
    // assign keeps the target's derived exit point and penetration length instead of taking the
    // snapshot's.
    target->WellConfig.assign(*m_well);
    target->MaterialProperties = *m_materials;
    return true;
}

void RESERVOIR_SHAPE::VisitParts(const std::function<void(const void*, std::size_t)>& visit) const
{
    if (!ValidModel())
        return;
    // The snapshot object itself: the geometry head and the container headers, at its own address.
    visit(this, sizeof(*this));
    m_nodes.VisitBlocks(visit);
    m_lines.VisitBlocks(visit);
    m_regions.VisitBlocks(visit);
    visit(m_well.get(), sizeof(WELL_CONFIG));
    // The regional entries live in a heap vector outside sizeof(MATERIAL_PROPERTIES), so their
    // bytes are added: for 4 regions, kMaxSubLayers * 4 entries.
    const std::size_t regional = static_cast<std::size_t>(vn::kMaxSubLayers) *
                                 m_materials->Regional.Regions() * sizeof(REGIONAL_MATERIAL_PROPS);
    visit(m_materials.get(), sizeof(MATERIAL_PROPERTIES) + regional);
}
