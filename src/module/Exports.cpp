// The module's C entry points. Each one forwards to the engine, the file
// manager or the copy routines, does nothing before the first window
// construction has created the model, and never lets an exception escape.
#include "VNNumDataPrep.h"

#include "base/HostCall.h"
#include "session/CopyStructures.h"
#include "session/DeleteFiles.h"
#include "session/ModuleState.h"

namespace {
C2DCalculation* Engine()
{
    // Both lookups give null until ModelExists, which is what makes each entry point below do
    // nothing before the model is built.
    return CFrmMainStatics::ModelExists() ? CFrmMainStatics::objC2DCalculation.get() : nullptr;
}

CFileManager* FileManager()
{
    return CFrmMainStatics::ModelExists() ? CFrmMainStatics::objCFileManager.get() : nullptr;
}

template <typename Operation> void WithEngine(Operation&& operation)
{
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (C2DCalculation* engine = Engine())
            operation(*engine);
    });
}

// The flag block in, the file operation, the flags and reference layer back.
template <typename Operation> void WithFlags(VORONELVariables* flags, Operation&& operation)
{
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        CFileManager* files = FileManager();
        if (files == nullptr)
            return;
        // The host's flags are loaded before the operation and written back after it, so the host
        // sees what the operation changed; with no file manager the flag block is left untouched.
        CopyStructures::InitialiseFromVNVars(flags);
        operation(*files);
        CopyStructures::InitialiseVNVars(flags);
    });
}
} // namespace

extern "C" {

void InitialiseReservoir(void)
{
    WithEngine([](C2DCalculation& engine) { engine.InitialiseReservoir(); });
}

void InitialiseVoronelRunMode(void)
{
    WithEngine([](C2DCalculation& engine) { engine.InitialiseVoronelRunMode(); });
}

void InitUTMSystem(void)
{
    WithEngine([](C2DCalculation& engine) { engine.objView.InitUTMSystem(); });
}

void FreeReservoirRegions(void)
{
    WithEngine([](C2DCalculation& engine) { engine.FreeReservoirRegions(); });
}

void FreeVoronelData(void)
{
    WithEngine([](C2DCalculation& engine) { engine.FreeVoronelData(); });
}

void ReadVoronelIniFile(VORONELVariables* flags)
{
    WithFlags(flags, [](CFileManager& files) { files.ReadVoronelIniFile(); });
}

void WriteInterfaceFile(int32_t batchNumber, VORONELVariables* flags)
{
    WithFlags(flags, [batchNumber](CFileManager& files) { files.WriteInterfaceFile(batchNumber); });
}

void WriteVoronelIniFile(void)
{
    // It takes no flag block, so it goes straight through GuardHostCall instead of WithFlags.
    vn::GuardHostCall(vn::kTaskFailed, [] {
        if (CFileManager* files = FileManager())
            files->WriteVoronelIniFile();
    });
}

void DeleteVoronelFiles(const char* pagePath)
{
    // Neither wrapped in GuardHostCall nor gated on the model, unlike the entry points around it.
    DeleteVoronelSettingsFile(pagePath);
}

void CopyStructures_UnitTitleCopy(const TITLEDATA_Info* titles)
{
    // The CopyStructures entry points are not gated on ModelExists; they run whenever they are
    // called.
    vn::GuardHostCall(vn::kTaskFailed, [titles] { CopyStructures::UnitTitleCopy(titles); });
}

void CopyStructures_InitialiseFromVNVars(const VORONELVariables* flags)
{
    vn::GuardHostCall(vn::kTaskFailed, [flags] { CopyStructures::InitialiseFromVNVars(flags); });
}

void CopyStructures_InitialiseVNVars(VORONELVariables* flags)
{
    vn::GuardHostCall(vn::kTaskFailed, [flags] { CopyStructures::InitialiseVNVars(flags); });
}

void CopyStructures_InitialiseVNStructs(VORONELSTRUCTS* block)
{
    vn::GuardHostCall(vn::kTaskFailed, [block] { CopyStructures::InitialiseVNStructs(block); });
}

void CopyStructures_InitialiseRes(VORONEL_GEOMETRY_COPY* block)
{
    vn::GuardHostCall(vn::kTaskFailed, [block] { CopyStructures::InitialiseRes(block); });
}

void CopyStructures_InitialiseReservoirCopy(RESERVOIR_COPY1* rec)
{
    vn::GuardHostCall(vn::kTaskFailed, [rec] { CopyStructures::InitialiseReservoirCopy(rec); });
}

} // extern "C"
