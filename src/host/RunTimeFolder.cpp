/*
 * Builds the registry key path from the module's registry data and reads the named value, giving
 * an empty string when it is absent.
 */
#include "host/ModuleState.h"
#include "host/Registry.h"
#include "model/engine/C2DCalculation.h"

std::string C2DCalculation::GetRunTimeFolder() const
{
    const VNRegistryData& reg = CFrmMainStatics::VNRegData;
    const std::string key = vn::RegistryKeyPath(reg.szKeyLocation, reg.szIniFile, reg.szConf);
    return vn::ReadRegistryValue(key, reg.szName).value_or(std::string());
}
