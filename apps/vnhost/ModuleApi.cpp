/*
 * Opens the module with dlopen and fills ModuleApi with the address of each named export, so every
 * later call into the module goes through these pointers. LoadModule stops at the first export it
 * cannot find and reports its name. The handle is not closed here on either path. The path helpers
 * find the module and the run-time folder from the location of the running executable.
 */
#include "ModuleApi.h"

#include <dlfcn.h>
#include <filesystem>

namespace vnhost {
namespace {
// Casts the dlsym result to the field's own pointer type, so each signature comes from the
// declaration in VNNumDataPrep.h. A null address sets *error and gives false.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string* error)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr)
        *error = std::string("the module does not export ") + name;
    return function != nullptr;
}
} // namespace

bool LoadModule(const std::string& path, ModuleApi& api, std::string* error)
{
    // RTLD_NOW resolves all undefined symbols at load time, so a module missing one of its own
    // dependencies fails here rather than at its first call. RTLD_LOCAL keeps its symbols out of
    // the lookups for libraries loaded later.
    api.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (api.handle == nullptr) {
        *error = dlerror();
        return false;
    }
    void* h = api.handle;
    // The && chain stops at the first export that is not found, so *error names that export and
    // the fields after it stay null.
    return Resolve(h, "CopyStructures_UnitTitleCopy", api.UnitTitleCopy, error) &&
           Resolve(h, "CopyStructures_InitialiseVNVars", api.InitialiseVNVars, error) &&
           Resolve(h, "CFrmMain_SetPagePath", api.SetPagePath, error) &&
           Resolve(h, "CFrmMain_SetSimTime", api.SetSimTime, error) &&
           Resolve(h, "CFrmMain_SetVNRegData", api.SetVNRegData, error) &&
           Resolve(h, "CFrmMain_SetWtideGlobalData", api.SetWtideGlobalData, error) &&
           Resolve(h, "CFrmMain_SetFluidPropertyService", api.SetFluidPropertyService, error) &&
           Resolve(h, "CFrmMain_SetMenuHandler", api.SetMenuHandler, error) &&
           Resolve(h, "CFrmMain_Create", api.Create, error) &&
           Resolve(h, "CFrmMain_ShowDialog", api.ShowDialog, error) &&
           Resolve(h, "CFrmMain_Destroy", api.Destroy, error) &&
           Resolve(h, "CFrmMain_RenderToImage", api.RenderToImage, error) &&
           Resolve(h, "CFrmMain_Render3DToImage", api.Render3DToImage, error) &&
           Resolve(h, "CFrmMain_RunEditScript", api.RunEditScript, error) &&
           Resolve(h, "CFrmMain_SaveTemplate", api.SaveTemplate, error) &&
           Resolve(h, "CFrmMain_ImportTemplate", api.ImportTemplate, error) &&
           Resolve(h, "CFrmMain_SetupBatchRun", api.SetupBatchRun, error) &&
           Resolve(h, "CFrmMain_DisplayModelCheck", api.DisplayModelCheck, error) &&
           Resolve(h, "ReadVoronelIniFile", api.ReadVoronelIniFile, error) &&
           Resolve(h, "WriteInterfaceFile", api.WriteInterfaceFile, error);
}

namespace {
std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    // /proc/self/exe is a link to this program's file. When it cannot be read, the current folder
    // stands in for the program folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : program.parent_path();
}
} // namespace

std::string DefaultModulePath()
{
    // Example: a program at /opt/x/bin/vnhost gives /opt/x/lib/libVNNumDataPrep.so.
    return (ProgramFolder().parent_path() / "lib" / "libVNNumDataPrep.so").string();
}

std::string DefaultRunTimeFolder()
{
    // Ends in '/', so file names can be appended without a separator.
    return (ProgramFolder().parent_path() / "share" / "VNNumDataPrep").string() + "/";
}
} // namespace vnhost
