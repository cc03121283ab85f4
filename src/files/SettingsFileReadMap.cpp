// The map backdrop of a settings file: the image file, which is looked for
// again when it has moved, and the image-to-world mapping.
#include "files/CFileManager.h"

#include "base/Platform.h"
#include "files/SettingsFileReader.h"

#include <filesystem>
#include <memory>

namespace {
constexpr const char* kMissingMapTitle = "Missing Map file : ";

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
} // namespace

bool CFileManager::LoadMapImage(const std::string& path)
{
    if (!FileExists(path))
        return false;
    std::optional<MapBitmap> image = vn::Platform().LoadImage(path);
    if (!image || image->width <= 0 || image->height <= 0)
        return false;
    CReservoirData& rt = *m_rtData;
    rt.lMapWidth = image->width;
    rt.lMapHeight = image->height;
    rt.objMapBitmap = std::make_shared<const MapBitmap>(std::move(*image));
    rt.bMapPorted = true;
    rt.bMapCoordsInit = true;
    rt.bMapRedo = true;
    return true;
}

void CFileManager::DropMapImage()
{
    CReservoirData& rt = *m_rtData;
    rt.bUsingMap = false;
    rt.bShowMap = false;
    rt.objMapBitmap.reset();
}

// The name and the three flags; true when the map had to be looked for, so
// that the settings file is written again after the read.
bool CFileManager::ReadInMapFile(SettingsFileReader& in)
{
    CReservoirData& rt = *m_rtData;
    rt.szMapFileName = std::string(in.Line().value_or(std::string_view()));
    rt.bUsingMap = in.Flag();
    rt.bUsingUTM = in.Flag();
    rt.bShowMap = in.Flag();
    if (rt.szMapFileName.empty() || !rt.bUsingMap)
        return false;
    // An image that is missing or cannot be decoded is asked for.
    if (LoadMapImage(rt.szMapFileName))
        return false;

    const std::filesystem::path stored(rt.szMapFileName);
    vn::FileDialogRequest request;
    request.title = kMissingMapTitle + rt.szMapFileName;
    request.filter = vn::kMapFileFilter;
    request.directory = stored.parent_path().string();
    request.fileName = stored.filename().string();
    const std::optional<std::string> chosen = vn::Platform().OpenFileName(request);
    if (chosen && LoadMapImage(*chosen))
        rt.szMapFileName = *chosen;
    else
        DropMapImage();
    return true;
}

bool CFileManager::ReadInMapDataV4_0_VoronelIniFile(SettingsFileReader& in)
{
    const bool rewrite = ReadInMapFile(in);
    if (const auto& f = in.Fields(); f.size() == 2) {
        m_engine->objView.BMP_WOriginX = in.DoubleField(f[0]);
        m_engine->objView.BMP_WOriginY = in.DoubleField(f[1]);
    }
    if (const auto& f = in.Fields(); f.size() == 2) {
        m_engine->objView.BMP_ScaleX = in.DoubleField(f[0]);
        m_engine->objView.BMP_ScaleY = in.DoubleField(f[1]);
    }
    // The map's extents follow the image mapping, so that a view of the
    // extents shows the image where it is drawn.
    if (m_rtData->objMapBitmap)
        m_engine->objView.SetMapExtentsFromImage();
    return rewrite;
}

bool CFileManager::ReadInMapDataPreV4_0_VoronelIniFile(SettingsFileReader& in)
{
    const bool rewrite = ReadInMapFile(in);
    // The matching Y extents follow in the miscellaneous section.
    if (const auto& f = in.Fields(); f.size() == 2) {
        m_rtData->dMapMinX = in.DoubleField(f[0]);
        m_rtData->dMapMaxX = in.DoubleField(f[1]);
    }
    return rewrite;
}
