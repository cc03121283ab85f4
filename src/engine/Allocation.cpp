#include "base/HandleError.h"
#include "engine/C2DCalculation.h"
#include "model/records/LineTables.h"

#include <new>

namespace {
const char* const kMemoryAllocationError = "Memory allocation error";
} // namespace

bool C2DCalculation::CreateReservoir()
{
    if (VNData == nullptr || RTData == nullptr)
        return false;
    try {
        VNData->WellConfig = WELL_CONFIG{};
        VNData->ResGeometry = VORONEL_GEOMETRY{};
        VNData->ResGeometry.ArealConfig.Lines.assign(vn::kInitialLines, AREAL_LINE{});
        VNData->ReservoirAreal = RESERVOIR_AREAL_REGIONS{};
        VNData->ReservoirAreal.Regions.assign(vn::kMaxRegions, RESERVOIR_REGION{});
        VNData->MaterialProperties = MATERIAL_PROPERTIES{};
        VNData->MaterialProperties.Regional.Allocate(vn::kMaxRegions);
        VNData->IFPlanes.fill(PLANE{});
        VNData->ComplexParameters.fill(COMPLEX_PARAMETERS{});
        objUndo.Clear();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool C2DCalculation::bAllocateReservoirDataArrays()
{
    try {
        RTData->iCurrentMaxLines = vn::kInitialLines;
        const auto lines = static_cast<std::size_t>(RTData->iCurrentMaxLines);
        VNData->ResGeometry.ArealConfig.Lines.assign(lines, AREAL_LINE{});
        RTData->iNumControlPoints.assign(lines, 0);
        RTData->NoFlowCPs.assign(lines, {});
        // The region table never grows beyond the fixed capacity (see
        // bReAllocRegions), so it is re-created at that size.
        RTData->iCurrentMaxRegions = vn::kMaxRegions;
        VNData->ReservoirAreal.Regions.assign(vn::kMaxRegions, RESERVOIR_REGION{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool C2DCalculation::bReAllocLines(int newCapacity)
{
    return vn::GrowLineTables(*VNData, *RTData, newCapacity);
}

bool C2DCalculation::bReAllocRegions(int /*newCapacity*/)
{
    // The region capacity is fixed: it is the room of the host's model block
    // and the second dimension of the material table. 99 regions made by
    // splitting plus the composite zone fill it, so a request to grow is a
    // model beyond the module's limits and is refused.
    bHandleError(101, kMemoryAllocationError);
    return false;
}

void C2DCalculation::FreeReservoirRegions()
{
    VNData->ReservoirAreal.Regions.clear();
    VNData->ReservoirAreal.Regions.shrink_to_fit();
    VNData->ResGeometry.ArealConfig.Lines.clear();
    VNData->ResGeometry.ArealConfig.Lines.shrink_to_fit();
    RTData->iNumControlPoints.clear();
    RTData->iNumControlPoints.shrink_to_fit();
}

void C2DCalculation::FreeVoronelData()
{
    RTData->NoFlowCPs.clear();
    RTData->NoFlowCPs.shrink_to_fit();
    VNData->MaterialProperties.Regional.Drop();
}
