// Test-side access to the module's model for the C interface test: it links
// against the module itself, so it sees the same process-wide model as the
// functions the test resolves with dlsym.
#include "base/UnitConversion.h"
#include "session/ModuleState.h"

#include <cstring>

extern "C" {

// Gives the model n outline nodes and the given number of sub-layers, with
// recognisable coordinates and thicknesses.
int abi_fixture_make_model(int nodes, int subLayers)
{
    if (!CFrmMainStatics::ModelExists())
        return 0;
    VORONEL_GEOMETRY& geometry = CFrmMainStatics::VNData->ResGeometry;
    geometry.iNumNodes = nodes;
    geometry.iNumSubLayers = subLayers;
    for (int i = 0; i < nodes; ++i) {
        NODE& node = geometry.Area[i];
        node.iType = 2;
        node.id = i + 1;
        node.x = 100.0 * (i + 1);
        node.y = -50.0 * (i + 1);
        node.z = 1000.0 + i;
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            node.thickness[k] = 10.0 * (k + 1);
    }
    return 1;
}

// The module's simulation time (set from the host's flag block).
double abi_fixture_sim_time(void)
{
    return CFrmMainStatics::RTData ? CFrmMainStatics::RTData->dSimTime : -1.0;
}

// The host record the engine reads and writes.
const void* abi_fixture_engine_record(void)
{
    return CFrmMainStatics::objC2DCalculation
               ? CFrmMainStatics::objC2DCalculation->WelltideReservoirData
               : nullptr;
}

// Length of a converted title text (0 name, 1 symbol, 2 unit, 3 format).
int abi_fixture_title_length(int title, int field)
{
    const TITLE_DATA& data = CUnitConversion::bGetTitleData(title);
    const std::string* texts[] = {&data.szTitleName, &data.szTitleSymbol, &data.szUnitName,
                                  &data.szExpFormat};
    return field >= 0 && field < 4 ? static_cast<int>(texts[field]->size()) : -1;
}

int abi_fixture_title_count(void)
{
    return CUnitConversion::TitleData_VN.iNoOfTitles;
}

} // extern "C"
