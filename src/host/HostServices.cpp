/*
 * Keeps one process-wide copy of the host's fluid-property callbacks, set or cleared by
 * SetService, and forwards each request to its callback with the stored user pointer; a null
 * global, no service or a null callback makes the request report false or do nothing.
 */
#include "host/HostServices.h"

std::optional<VN_FLUID_PROPERTY_SERVICE>& CDataPrepInterface::Service()
{
    // A function-local static, so it is created on first use and shared by every
    // CDataPrepInterface.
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
    // An iCurrentLayer of 3 with iNumLayers 3 is out of range and gives null.
    if (global->iCurrentLayer < 0 || global->iCurrentLayer >= global->iNumLayers)
        return nullptr;
    return &global->lpLayers[global->iCurrentLayer];
}
