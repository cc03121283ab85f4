#include "ModelFixture.h"

#include "DefaultHostData.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

ModelFixture::ModelFixture() : hostRecord(vnhost::DefaultReservoirRecord())
{
    // Clears first, so state left behind by an earlier test cannot leak into the model built
    // below.
    ResetModule();
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    CFrmMainStatics::ConstructModel(&hostRecord, nullptr);
}

ModelFixture::~ModelFixture()
{
    ResetModule();
}

void ModelFixture::ResetModule()
{
    CFrmMainStatics::objCFileManager.reset();
    CFrmMainStatics::objC2DCalculation.reset();
    CFrmMainStatics::VNData.reset();
    CFrmMainStatics::RTData.reset();
    CFrmMainStatics::m_strPagePath.clear();
    CFrmMainStatics::fSimTime = 0.0;
    CFrmMainStatics::szBatchName.clear();
    CFrmMainStatics::hMenuHandler = HostMenuHandler{};
    CFrmMainStatics::objWtide = nullptr;
    CFrmMainStatics::VNRegData = VNRegistryData{};
    CFrmMainStatics::hostOriginalFluidType.reset();
    CFrmMainStatics::hostOriginalMultiphaseOption.reset();
    CFrmMainStatics::hostLayer.reset();
}
