// libFuzzer target: the settings file reader on arbitrary bytes. Every input
// is read into a freshly initialised model; a read must end, and leave every
// count within the model's tables (the sanitizers catch any access beyond
// them). See README.md for how to build and run it.
#include "DefaultHostData.h"
#include "base/Platform.h"
#include "files/CFileManager.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {
// Shows nothing, cancels every dialog, decodes no image.
class QuietPlatform final : public vn::IPlatformServices {
  public:
    vn::MessageAnswer ShowMessage(const std::string&, const std::string&,
                                  vn::MessageButtons buttons, vn::MessageIcon) override
    {
        ++messages;
        return vn::NeutralAnswer(buttons);
    }
    std::optional<std::string> OpenFileName(const vn::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileName(const vn::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    std::optional<MapBitmap> LoadImage(const std::string&) override { return std::nullopt; }
    int messages = 0;
};

QuietPlatform g_platform;
RESERVOIR_COPY1 g_record;

void Setup()
{
    vn::SetPlatform(&g_platform);
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    g_record = vnhost::DefaultReservoirRecord();
    CFrmMainStatics::ConstructModel(&g_record, nullptr);
    // The files a read writes (the copy of an unreadable file, a settings
    // file written again) go to a folder of the fuzzer's own, in memory when
    // the system has such a folder.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path page = base / ("vn_settings_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(page);
    CFrmMainStatics::m_strPagePath = page.string() + "/";
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckModel()
{
    const VNResData& model = *CFrmMainStatics::VNData;
    const VORONEL_GEOMETRY& g = model.ResGeometry;
    Check(g.iNumNodes >= 0 && g.iNumNodes <= vn::kMaxNodes);
    Check(g.iNumInternalNodes >= 0 && g.iNumInternalNodes <= g.iNumNodes);
    Check(g.iNumSubLayers >= 1 && g.iNumSubLayers <= vn::kMaxSubLayers);
    Check(g.iNumRadialRegions == 1 || g.iNumRadialRegions == 2);
    const RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    Check(areal.iNumRegions >= 0 && areal.iNumRegions + g.iNumRadialRegions - 1 <= vn::kMaxRegions);
    for (int r = 0; r < areal.iNumRegions; ++r)
        Check(areal.Regions[r].iNumNodes >= 0 && areal.Regions[r].iNumNodes <= vn::kMaxRegionNodes);
    Check(g.ArealConfig.iNoLines >= 0 &&
          g.ArealConfig.iNoLines <= static_cast<int>(g.ArealConfig.Lines.size()));
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l)
        Check(g.ArealConfig.Lines[l].iNumControlPoints >= 0 &&
              g.ArealConfig.Lines[l].iNumControlPoints <= vn::kMaxControlPoints);
    Check(model.WellConfig.iNumPerforations >= 0 &&
          model.WellConfig.iNumPerforations <= vn::kMaxPerforations);
    const CReservoirData& rt = *CFrmMainStatics::RTData;
    Check(rt.iEliminatedNodes == static_cast<int>(rt.EliminatedNodes.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (Setup(), true);
    (void)ready;
    CFrmMainStatics::objC2DCalculation->InitialiseReservoir();
    g_platform.messages = 0;
    CFrmMainStatics::objCFileManager->ReadVoronelIniText(
        std::string_view(reinterpret_cast<const char*>(data), size));
    Check(g_platform.messages <= 1);
    CheckModel();
    return 0;
}
