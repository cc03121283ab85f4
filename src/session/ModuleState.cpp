#include "session/ModuleState.h"

#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"

std::unique_ptr<CReservoirData> CFrmMainStatics::RTData;
std::unique_ptr<VNResData> CFrmMainStatics::VNData;
std::unique_ptr<C2DCalculation> CFrmMainStatics::objC2DCalculation;
std::unique_ptr<CFileManager> CFrmMainStatics::objCFileManager;
std::string& CFrmMainStatics::m_strPagePath = vn::PagePath();
double CFrmMainStatics::fSimTime = 0.0;
std::string CFrmMainStatics::szBatchName;
HostMenuHandler CFrmMainStatics::hMenuHandler;
CWtideGlobalData*& CFrmMainStatics::objWtide = vn::HostGlobalData();
VNRegistryData& CFrmMainStatics::VNRegData = vn::RegistryLocation();
std::optional<int32_t> CFrmMainStatics::hostOriginalFluidType;
std::optional<bool> CFrmMainStatics::hostOriginalMultiphaseOption;
std::optional<int32_t> CFrmMainStatics::hostLayer;

void CFrmMainStatics::SetWtideGlobalData(CWtideGlobalData* global)
{
    objWtide = global;
}

CWtideGlobalData* CFrmMainStatics::GetWtideGlobalData()
{
    return objWtide;
}

void CFrmMainStatics::SetVNRegData(const VNRegistryData& data)
{
    VNRegData.szConf = data.szConf;
    VNRegData.szName = data.szName;
    VNRegData.szIniFile = data.szIniFile;
    VNRegData.szKeyLocation = data.szKeyLocation;
}

bool CFrmMainStatics::ModelExists()
{
    return RTData && VNData && objC2DCalculation;
}

void CFrmMainStatics::ConstructModel(RESERVOIR_COPY1* record, IDrawingPanel* panel)
{
    if (!RTData)
        RTData = std::make_unique<CReservoirData>();
    if (!VNData)
        VNData = std::make_unique<VNResData>();
    if (!objC2DCalculation) {
        objC2DCalculation =
            std::make_unique<C2DCalculation>(record, RTData.get(), VNData.get(), panel);
        objC2DCalculation->bShowRegionKey = true;
        objC2DCalculation->b2DRegionKeyState = true;
    } else {
        // A later window: the engine keeps the host record it already holds.
        objC2DCalculation->SetDrawingPanel(panel);
    }
    C2DCalculation& engine = *objC2DCalculation;
    // The host may have dropped the region and line tables since the last
    // window; a new window starts from a fresh model then.
    if (VNData->ReservoirAreal.Regions.empty() || VNData->ResGeometry.ArealConfig.Lines.empty())
        engine.InitialiseReservoir();

    if (record != nullptr) {
        RTData->iFluidType = record->iFluidType;
        RTData->fInitZFactor = record->fInitZFactor;
    }
    // What Cancel restores: the host's settings at the time the window opens,
    // unless the host set them itself.
    RTData->iOriginalFluidType = hostOriginalFluidType.value_or(RTData->iFluidType);
    RTData->bOriginalMutliphaseOption = hostOriginalMultiphaseOption.value_or(
        objWtide != nullptr ? objWtide->bgMultiphasePseudo != 0 : RTData->bgMultiphasePseudo);
    if (hostLayer)
        RTData->iLayer = *hostLayer;

    // Materials never seeded (or dropped by the host): seed them from the
    // host record.
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated() || regional(0, 0).dFVF == 0.0) {
        if (record != nullptr)
            engine.WelltideReservoirData = record;
        const bool wasInit = RTData->bVoronelDataInit;
        RTData->bVoronelDataInit = false;
        engine.objMaterials.InitialiseMaterial(true);
        RTData->bVoronelDataInit = wasInit;
    }

    objCFileManager = std::make_unique<CFileManager>(&engine, RTData.get(), VNData.get());
    RTData->bElevation = false;
}
