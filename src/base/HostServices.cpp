/*
 * Keeps process-wide host state in function-local statics: the registered fluid-property service,
 * the page folder, the host's global data pointer and the registry location. The three tool calls
 * pass the global data and the service's user pointer on to its callbacks. Each of them does
 * nothing, or answers false, when the global data, the service or the callback is missing.
 * GetRunTimeFolder builds a registry key path from the stored location and reads the named value
 * there.
 */
#include "base/HostServices.h"

#include "base/Registry.h"

std::optional<VN_FLUID_PROPERTY_SERVICE>& CDataPrepInterface::Service()
{
    // Starts empty, so every tool call made before SetService answers "not done".
    static std::optional<VN_FLUID_PROPERTY_SERVICE> service;
    return service;
}

void CDataPrepInterface::SetService(const VN_FLUID_PROPERTY_SERVICE* service)
{
    if (service != nullptr)
        Service() = *service;
    else
        Service().reset();
}

bool CDataPrepInterface::VoronelFluidProperties(CWtideGlobalData* global) const
{
    const auto& service = Service();
    if (global == nullptr || !service || service->VoronelFluidProperties == nullptr)
        return false;
    // Any nonzero result from the callback counts as done.
    return service->VoronelFluidProperties(global, service->user) != 0;
}

bool CDataPrepInterface::VoronelPseudoPressures(CWtideGlobalData* global) const
{
    const auto& service = Service();
    if (global == nullptr || !service || service->VoronelPseudoPressures == nullptr)
        return false;
    return service->VoronelPseudoPressures(global, service->user) != 0;
}

void CDataPrepInterface::DoMphasePseudoRelPerms(CWtideGlobalData* global) const
{
    const auto& service = Service();
    if (global == nullptr || !service || service->DoMphasePseudoRelPerms == nullptr)
        return;
    service->DoMphasePseudoRelPerms(global, service->user);
}

LAYER* CurrentHostLayer(CWtideGlobalData* global)
{
    if (global == nullptr || global->lpLayers == nullptr)
        return nullptr;
    // A negative or too-large index yields null instead of reading past the layer array.
    if (global->iCurrentLayer < 0 || global->iCurrentLayer >= global->iNumLayers)
        return nullptr;
    return &global->lpLayers[global->iCurrentLayer];
}

std::string& vn::PagePath()
{
    static std::string path;
    return path;
}

CWtideGlobalData*& vn::HostGlobalData()
{
    static CWtideGlobalData* global = nullptr;
    return global;
}

VNRegistryData& vn::RegistryLocation()
{
    static VNRegistryData location;
    return location;
}

std::string vn::GetRunTimeFolder()
{
    const VNRegistryData& reg = RegistryLocation();
    const std::string key = RegistryKeyPath(reg.szKeyLocation, reg.szIniFile, reg.szConf);
    return ReadRegistryValue(key, reg.szName).value_or(std::string());
}
