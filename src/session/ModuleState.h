#pragma once

#include "VNNumDataPrep.h"
#include "base/HostServices.h"
#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"

#include <memory>
#include <optional>
#include <string>

class C2DCalculation;
class CFileManager;
class IDrawingPanel;

// The host's save command, posted to its menu-handler window.
struct HostMenuHandler {
    void (*post)(uint32_t msg, uint64_t wparam, int64_t lparam, void* user) = nullptr;
    void* user = nullptr;
};

// The process-wide model and the values the host hands over. The main window
// class inherits them, so they are reached as CFrmMain::RTData and so on; the
// Qt-free layers reach them here. The first window construction creates the
// model singletons and nothing releases them.
class CFrmMainStatics {
  public:
    static std::unique_ptr<CReservoirData> RTData;
    static std::unique_ptr<VNResData> VNData;
    static std::unique_ptr<C2DCalculation> objC2DCalculation;
    static std::unique_ptr<CFileManager> objCFileManager;
    // The page folder, the global data object and the registry location are
    // kept in the base layer (vn::PagePath and its neighbours), which the
    // file and fluid code read; these names refer to the same values.
    static std::string& m_strPagePath;
    static double fSimTime;
    // The batch name typed in the run-mode tab; a run needs one.
    static std::string szBatchName;
    static HostMenuHandler hMenuHandler;
    static CWtideGlobalData*& objWtide;
    static VNRegistryData& VNRegData;

    // Values the host may set through the C interface before showing a
    // window; when it has not, the window takes them from the host record and
    // the global data object.
    static std::optional<int32_t> hostOriginalFluidType;
    static std::optional<bool> hostOriginalMultiphaseOption;
    static std::optional<int32_t> hostLayer;

    static void SetWtideGlobalData(CWtideGlobalData* global);
    static CWtideGlobalData* GetWtideGlobalData();
    static void SetVNRegData(const VNRegistryData& data);

    // True once the first window construction has created the model.
    static bool ModelExists();

    // The host-facing part of a main-window construction that does not need
    // the window itself: creates the singletons on first use (the engine keeps
    // the first host record), takes the host's fluid type and Z factor, seeds
    // the materials when they were never seeded and creates a new file
    // manager.
    static void ConstructModel(RESERVOIR_COPY1* record, IDrawingPanel* panel);
};
