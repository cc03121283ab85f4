#pragma once

#include "VNNumDataPrep.h"

#include <string>

namespace vnhost {
// The module's C interface, resolved from the shared library at run time as a
// real host does it.
struct ModuleApi {
    void* handle = nullptr;
    decltype(&::CopyStructures_UnitTitleCopy) UnitTitleCopy = nullptr;
    decltype(&::CopyStructures_InitialiseVNVars) InitialiseVNVars = nullptr;
    decltype(&::CFrmMain_SetPagePath) SetPagePath = nullptr;
    decltype(&::CFrmMain_SetSimTime) SetSimTime = nullptr;
    decltype(&::CFrmMain_SetVNRegData) SetVNRegData = nullptr;
    decltype(&::CFrmMain_SetWtideGlobalData) SetWtideGlobalData = nullptr;
    decltype(&::CFrmMain_SetFluidPropertyService) SetFluidPropertyService = nullptr;
    decltype(&::CFrmMain_SetMenuHandler) SetMenuHandler = nullptr;
    decltype(&::CFrmMain_Create) Create = nullptr;
    decltype(&::CFrmMain_ShowDialog) ShowDialog = nullptr;
    decltype(&::CFrmMain_Destroy) Destroy = nullptr;
    decltype(&::CFrmMain_RenderToImage) RenderToImage = nullptr;
    decltype(&::CFrmMain_Render3DToImage) Render3DToImage = nullptr;
    decltype(&::CFrmMain_RunEditScript) RunEditScript = nullptr;
    decltype(&::CFrmMain_SaveTemplate) SaveTemplate = nullptr;
    decltype(&::CFrmMain_ImportTemplate) ImportTemplate = nullptr;
    decltype(&::CFrmMain_SetupBatchRun) SetupBatchRun = nullptr;
    decltype(&::CFrmMain_DisplayModelCheck) DisplayModelCheck = nullptr;
    decltype(&::ReadVoronelIniFile) ReadVoronelIniFile = nullptr;
    decltype(&::WriteInterfaceFile) WriteInterfaceFile = nullptr;
};

// Loads the module; on failure returns false with the reason in *error.
bool LoadModule(const std::string& path, ModuleApi& api, std::string* error);
// The module beside this program: <program folder>/../lib/libVNNumDataPrep.so.
std::string DefaultModulePath();
// The host's run-time folder, holding the module's help:
// <program folder>/../share/VNNumDataPrep/.
std::string DefaultRunTimeFolder();
} // namespace vnhost
