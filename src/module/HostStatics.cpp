// The C setters for the values a host hands over before it opens a window.
#include "VNNumDataPrep.h"

#include "base/HostCall.h"
#include "base/Paths.h"
#include "session/ModuleState.h"

namespace {
// Turns a possibly null host string into a std::string, so that a null argument becomes an empty
// field and no null pointer is ever stored.
std::string TextOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
} // namespace

extern "C" {

void CFrmMain_SetPagePath(const char* path)
{
    // A null or empty path stores an empty string rather than a lone separator.
    vn::GuardHostCall(vn::kTaskFailed, [path] {
        // The page path always ends with a separator, ready for a file name.
        CFrmMainStatics::m_strPagePath =
            path != nullptr && *path != '\0' ? vn::WithTrailingSeparator(path) : std::string();
    });
}

void CFrmMain_SetSimTime(double hours)
{
    CFrmMainStatics::fSimTime = hours;
}

void CFrmMain_SetMenuHandler(void (*post)(uint32_t, uint64_t, int64_t, void*), void* user)
{
    // The host's post callback and its user pointer are stored together as one HostMenuHandler;
    // neither is checked for null here.
    CFrmMainStatics::hMenuHandler = HostMenuHandler{post, user};
}

void CFrmMain_SetVNRegData(const char* szConf, const char* szName, const char* szIniFile,
                           const char* szKeyLocation)
{
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        // Each of the four strings passes through TextOrEmpty, so a null argument becomes an empty
        // field of the registry record.
        CFrmMainStatics::SetVNRegData(VNRegistryData{TextOrEmpty(szConf), TextOrEmpty(szName),
                                                     TextOrEmpty(szIniFile),
                                                     TextOrEmpty(szKeyLocation)});
    });
}

void CFrmMain_SetWtideGlobalData(CWtideGlobalData* global)
{
    CFrmMainStatics::SetWtideGlobalData(global);
}

void CFrmMain_SetFluidPropertyService(const VN_FLUID_PROPERTY_SERVICE* service)
{
    // The fluid property service goes to CDataPrepInterface, not to CFrmMainStatics.
    CDataPrepInterface::SetService(service);
}

void CFrmMain_SetOriginalFluidType(int32_t fluidType)
{
    // The host value is kept in the static and, if the runtime object already exists, copied into
    // it too; a call made before RTData exists stores only the static.
    CFrmMainStatics::hostOriginalFluidType = fluidType;
    if (CFrmMainStatics::RTData)
        CFrmMainStatics::RTData->iOriginalFluidType = fluidType;
}

void CFrmMain_SetOriginalMultiphaseOption(int32_t multiphase)
{
    // Any nonzero value counts as true, both in the static and in the runtime copy.
    CFrmMainStatics::hostOriginalMultiphaseOption = multiphase != 0;
    if (CFrmMainStatics::RTData)
        CFrmMainStatics::RTData->bOriginalMutliphaseOption = multiphase != 0;
}

void CFrmMain_SetLayer(int32_t layer)
{
    // Same pattern as the fluid type: the static always, and the runtime object only once RTData
    // exists.
    CFrmMainStatics::hostLayer = layer;
    if (CFrmMainStatics::RTData)
        CFrmMainStatics::RTData->iLayer = layer;
}

} // extern "C"
