/*
 * Builds one process-wide model for the fuzz targets and checks it afterwards. Setup must come
 * first: it installs a platform that shows nothing and only counts messages, builds the model, and
 * sends the files a read writes to a folder for this process. After each read, TakeMessageCount
 * gives the number of messages and resets it, and CheckModel aborts when a count lies outside its
 * table.
 */
#include "FuzzModel.h"

#include "DefaultHostData.h"
#include "base/Platform.h"
#include "files/CFileManager.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
// Shows nothing, cancels every dialog, decodes no image.
class QuietPlatform final : public vn::IPlatformServices {
  public:
    // Counts every message shown; only TakeMessageCount resets it.
    int messages = 0;
    std::optional<MapBitmap> LoadImage(const std::string&) override { return std::nullopt; }

  protected:
    vn::MessageAnswer DoShowMessage(const std::string&, const std::string&,
                                    vn::MessageButtons buttons, vn::MessageIcon) override
    {
        ++messages;
        return vn::NeutralAnswer(buttons);
    }
    std::optional<std::string> DoOpenFileName(const vn::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> DoSaveFileName(const vn::FileDialogRequest&) override
    {
        return std::nullopt;
    }
};

QuietPlatform g_platform;
// ConstructModel gets this record's address, so it lives for the whole process.
RESERVOIR_COPY1 g_record;

void SetupOnce(const std::string& name)
{
    // Installed before the model is built, so any message during construction reaches the counter.
    vn::SetPlatform(&g_platform);
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    // Unit titles go in before the model is constructed, as the public interface orders them.
    CopyStructures::UnitTitleCopy(&titles);
    g_record = vnhost::DefaultReservoirRecord();
    CFrmMainStatics::ConstructModel(&g_record, nullptr);
    // The files a read writes (the copy of an unreadable file, a settings
    // file written again) go to a folder of the fuzzer's own, in memory when
    // the system has such a folder.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // The process id keeps parallel fuzz processes apart: "vn_template_fuzz" with pid 4321 gives
    // /dev/shm/vn_template_fuzz_4321.
    const std::filesystem::path page = base / (name + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(page);
    // The page path needs the trailing '/'.
    CFrmMainStatics::m_strPagePath = page.string() + "/";
}

void CheckCounts()
{
    const VNResData& model = *CFrmMainStatics::VNData;
    const VORONEL_GEOMETRY& g = model.ResGeometry;
    vnfuzz::Check(g.iNumNodes >= 0 && g.iNumNodes <= vn::kMaxNodes);
    vnfuzz::Check(g.iNumInternalNodes >= 0 && g.iNumInternalNodes <= g.iNumNodes);
    vnfuzz::Check(g.iNumSubLayers >= 1 && g.iNumSubLayers <= vn::kMaxSubLayers);
    vnfuzz::Check(g.iNumRadialRegions == 1 || g.iNumRadialRegions == 2);
    const RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    // The radial regions beyond the first share the region table: with two radial regions, at most
    // kMaxRegions - 1 areal regions fit.
    vnfuzz::Check(areal.iNumRegions >= 0 &&
                  areal.iNumRegions + g.iNumRadialRegions - 1 <= vn::kMaxRegions);
    for (int r = 0; r < areal.iNumRegions; ++r)
        vnfuzz::Check(areal.Regions[r].iNumNodes >= 0 &&
                      areal.Regions[r].iNumNodes <= vn::kMaxRegionNodes);
    vnfuzz::Check(g.ArealConfig.iNoLines >= 0 &&
                  g.ArealConfig.iNoLines <= static_cast<int>(g.ArealConfig.Lines.size()));
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l)
        vnfuzz::Check(g.ArealConfig.Lines[l].iNumControlPoints >= 0 &&
                      g.ArealConfig.Lines[l].iNumControlPoints <= vn::kMaxControlPoints);
    vnfuzz::Check(model.WellConfig.iNumPerforations >= 0 &&
                  model.WellConfig.iNumPerforations <= vn::kMaxPerforations);
    const CReservoirData& rt = *CFrmMainStatics::RTData;
    // The stored count of eliminated nodes must equal the list's length.
    vnfuzz::Check(rt.iEliminatedNodes == static_cast<int>(rt.EliminatedNodes.size()));
}
} // namespace

void vnfuzz::Setup(const std::string& name)
{
    // The static initialiser runs SetupOnce once per process; the name passed to later calls is
    // ignored.
    static const bool ready = (SetupOnce(name), true);
    (void)ready;
}

int vnfuzz::TakeMessageCount()
{
    const int count = g_platform.messages;
    g_platform.messages = 0;
    return count;
}

void vnfuzz::CheckModel()
{
    CheckCounts();
}

void vnfuzz::Check(bool condition)
{
    // Aborting makes the fuzzer record the input as a crash.
    if (!condition)
        std::abort();
}
