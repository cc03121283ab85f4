/*
 * Gives each settings-file test a page folder of its own and the model checks the tests share. The
 * constructor makes an empty folder, points vn::PagePath at it, and the destructor removes it; the
 * page-file helpers all work inside that folder. ModelOutsideItsTables checks every count against
 * its table or limit. CompleteModelInconsistency checks the cross-references of a fully read
 * model. ReadMutations runs both checks after each read of a mutated text, clearing the platform
 * messages before each read.
 */
#include "SettingsFileFixture.h"

#include "DefaultHostData.h"
#include "FileMutation.h"
#include "session/CopyStructures.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

SettingsFileFixture::SettingsFileFixture(bool inMemoryFolder)
{
    // The system temporary folder is the default base.
    std::filesystem::path base = std::filesystem::temp_directory_path();
    // A folder in memory keeps tests that write many files fast.
    if (inMemoryFolder && std::filesystem::is_directory("/dev/shm"))
        base = "/dev/shm";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep parallel processes and tests out of each
    // other's folders. Slashes, as in parameterised test names, become underscores so the name
    // stays one path component.
    std::string name = std::string("vn_settings_") + std::to_string(getpid()) + "_" +
                       info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    page = base / name;
    // Removing first means leftovers of an earlier run with the same name cannot leak into this
    // test.
    std::filesystem::remove_all(page);
    std::filesystem::create_directories(page);
    // The page path is stored with a trailing slash.
    vn::PagePath() = page.string() + "/";
}

SettingsFileFixture::~SettingsFileFixture()
{
    std::error_code ec;
    // Owner permissions are added back first, so a test that locked the folder does not block its
    // removal. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(page, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(page, ec);
}

void SettingsFileFixture::FreshModel()
{
    // The page path is saved across the reset and the model construction and then put back, so the
    // fresh model still uses this test's folder.
    const std::string pagePath = vn::PagePath();
    ResetModule();
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    CFrmMainStatics::ConstructModel(&hostRecord, nullptr);
    vn::PagePath() = pagePath;
}

void SettingsFileFixture::WritePageFile(const std::string& name, const std::string& content) const
{
    // Binary mode writes the bytes unchanged, "\r\n" line ends included. The temporary stream is
    // flushed and closed at the end of the statement.
    std::ofstream(page / name, std::ios::binary) << content;
}

std::string SettingsFileFixture::ReadPageFile(const std::string& name) const
{
    return ReadWholeFile(page / name);
}

bool SettingsFileFixture::PageFileExists(const std::string& name) const
{
    return std::filesystem::exists(page / name);
}

std::filesystem::path SourcePath(const std::string& relative)
{
    return std::filesystem::path(VN_SOURCE_DIR) / relative;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string SettingsFileFixture::ModelOutsideItsTables() const
{
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    // Both bounds are inclusive: a value equal to high still fits.
    const auto outside = [](int value, int low, int high) { return value < low || value > high; };
    // The checks run in order and the first failing one names the count.
    if (outside(g.iNumNodes, 0, vn::kMaxNodes))
        return "node count " + std::to_string(g.iNumNodes);
    if (outside(g.iNumInternalNodes, 0, g.iNumNodes))
        return "internal node count " + std::to_string(g.iNumInternalNodes);
    if (outside(g.iNumSubLayers, 1, vn::kMaxSubLayers))
        return "sub-layer count " + std::to_string(g.iNumSubLayers);
    if (outside(g.iNumRadialRegions, 1, 2))
        return "radial region count " + std::to_string(g.iNumRadialRegions);
    const RESERVOIR_AREAL_REGIONS& areal = model().ReservoirAreal;
    // The areal region limit shrinks as radial regions grow: 1 radial region allows kMaxRegions
    // areal regions, 2 allow one fewer. The count must also stay within the Regions vector, so the
    // loop below stays in range.
    if (outside(areal.iNumRegions, 0, vn::kMaxRegions - g.iNumRadialRegions + 1) ||
        areal.iNumRegions > static_cast<int>(areal.Regions.size()))
        return "region count " + std::to_string(areal.iNumRegions);
    for (int r = 0; r < areal.iNumRegions; ++r)
        if (outside(areal.Regions[r].iNumNodes, 0, vn::kMaxRegionNodes))
            return "vertex count of region " + std::to_string(r);
    const AREAL_CONFIG& lines = g.ArealConfig;
    // The line count may equal the table size but not exceed it, so Lines[l] stays in range for
    // every l below it.
    if (outside(lines.iNoLines, 0, static_cast<int>(lines.Lines.size())))
        return "line count " + std::to_string(lines.iNoLines);
    for (int l = 0; l < lines.iNoLines; ++l)
        if (outside(lines.Lines[l].iNumControlPoints, 0, vn::kMaxControlPoints))
            return "control point count of line " + std::to_string(l);
    if (outside(model().WellConfig.iNumPerforations, 0, vn::kMaxPerforations))
        return "open interval count " + std::to_string(model().WellConfig.iNumPerforations);
    // The coincident node count must match the vector length exactly.
    if (rt().iEliminatedNodes != static_cast<int>(rt().EliminatedNodes.size()))
        return "coincident node count " + std::to_string(rt().iEliminatedNodes);
    return "";
}

std::string SettingsFileFixture::CompleteModelInconsistency() const
{
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    const RESERVOIR_AREAL_REGIONS& areal = model().ReservoirAreal;
    // Material columns are areal regions plus radial regions minus one, at least one. For example,
    // 2 areal and 2 radial regions give 3 columns, and 0 areal with 1 radial gives 1 through the
    // max.
    const int materials = std::max(1, areal.iNumRegions + g.iNumRadialRegions - 1);
    if (rt().iWellRegion < 0 || rt().iWellRegion >= materials)
        return "well region " + std::to_string(rt().iWellRegion);
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l) {
        const AREAL_LINE& line = g.ArealConfig.Lines[l];
        if (line.pt1 < 0 || line.pt1 >= g.iNumNodes || line.pt2 < 0 || line.pt2 >= g.iNumNodes)
            return "ends of line " + std::to_string(l);
    }
    // Region vertices index the nodes followed by every line's control points. With 4 nodes and
    // one line of 1 control point, valid vertices are 0 to 4.
    int vertices = g.iNumNodes;
    for (int l = 0; l < g.ArealConfig.iNoLines; ++l)
        vertices += g.ArealConfig.Lines[l].iNumControlPoints;
    for (int r = 0; r < areal.iNumRegions; ++r)
        for (int k = 0; k < areal.Regions[r].iNumNodes; ++k)
            if (areal.Regions[r].Nodes[k] < 0 || areal.Regions[r].Nodes[k] >= vertices)
                return "region " + std::to_string(r) + " vertex " + std::to_string(k);
    return "";
}

SettingsFileFixture::MutationCounts
SettingsFileFixture::ReadMutations(const std::vector<std::string>& seeds, unsigned randomSeed,
                                   int perSeed, const std::function<bool(const std::string&)>& read,
                                   const std::function<bool()>& complete)
{
    // A fixed seed yields the same mutations on every run, so a failure can be reproduced.
    std::mt19937 random(randomSeed);
    MutationCounts counts;
    for (const std::string& seed : seeds) {
        for (int i = 0; i < perSeed; ++i) {
            const std::string text = Mutate(seed, random);
            platform.messages.clear();
            const bool whole = read(text);
            std::string broken;
            // More than one message breaks the rule whether or not the read succeeded. Otherwise
            // the counts are checked after every read.
            if (platform.messages.size() > 1)
                broken = "more than one message";
            else
                broken = ModelOutsideItsTables();
            // Cross-checks and the caller's check run only for successful reads whose counts fit,
            // because those checks index the tables.
            if (broken.empty() && whole) {
                broken = CompleteModelInconsistency();
                if (broken.empty() && complete && !complete())
                    broken = "the check of a complete read";
            }
            if (!broken.empty()) {
                // The failure carries the mutated text so the case can be replayed; the counts
                // gathered so far are returned.
                ADD_FAILURE() << broken << "\n" << text;
                return counts;
            }
            // Each read that passes every check counts as complete or failed, going by its own
            // result.
            ++(whole ? counts.complete : counts.failed);
        }
    }
    return counts;
}
