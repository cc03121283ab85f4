#pragma once

#include "VNNumDataPrep.h"

#include <optional>
#include <string>

// Where the host records its run-time folder in the registry.
struct VNRegistryData {
    std::string szConf;
    std::string szName;
    std::string szIniFile;
    std::string szKeyLocation;
};

// The host's fluid-property tools, created for each use. A host without the
// tools (no service registered, or a missing callback) answers "not done".
class CDataPrepInterface {
  public:
    bool VoronelFluidProperties(CWtideGlobalData* global) const;
    bool VoronelPseudoPressures(CWtideGlobalData* global) const;
    void DoMphasePseudoRelPerms(CWtideGlobalData* global) const;

    // The tools the host registered; null removes them.
    static void SetService(const VN_FLUID_PROPERTY_SERVICE* service);

  private:
    static std::optional<VN_FLUID_PROPERTY_SERVICE>& Service();
};

// The host layer at the host's current layer index, or null when the global
// data object is missing or the index lies outside its layer array.
LAYER* CurrentHostLayer(CWtideGlobalData* global);

// What the host hands over before a window opens, kept where every layer can
// read it: the page folder (with its trailing separator), the host's global
// data object and where the registry records the run-time folder. The main
// window's statics name the same values.
namespace vn {
std::string& PagePath();
CWtideGlobalData*& HostGlobalData();
VNRegistryData& RegistryLocation();
// The host's installation folder as recorded in the registry, or "".
std::string GetRunTimeFolder();
} // namespace vn
