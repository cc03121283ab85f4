// Files whose counts or indices break the layout's limits, or that are not
// readable at all: each gives the read error once, leaves no value beyond the
// model's tables, and is kept as voronel.set.unreadable before anything can
// replace it.
#include "SettingsFileFixture.h"
#include "SmallSettingsFile.h"

#include <chrono>
#include <functional>

namespace {
using Options = SmallSettingsFile::Options;
using Change = std::function<void(SmallSettingsFile&)>;

// Case messages are matched by this prefix, since the text may go on to name the kept copy.
constexpr const char* kReadError = "An error occured while reading voronel.set file";

class SettingsFileLimitsTest : public SettingsFileFixture {};

// A named edit to a small settings file built with the given options.
struct Case {
    const char* name;
    Options options;
    Change change;
};

// The last line of the section, replaced.
Change Last(std::vector<std::string> SmallSettingsFile::*section, std::string line)
{
    // The pointer to member picks which section the edit changes when it runs.
    return [section, line](SmallSettingsFile& f) { (f.*section).back() = line; };
}
Change At(std::vector<std::string> SmallSettingsFile::*section, std::size_t index, std::string line)
{
    // at() throws for an index past the section, so a case that names a missing line fails loudly
    // instead of writing beyond it.
    return [section, index, line](SmallSettingsFile& f) { (f.*section).at(index) = line; };
}

// Option sets shared by the cases and by the readable-file test below.
const Options kLine{.internalLine = true};
const Options kOldest{.layout = 1};
const Options kTwoRegions{.regions = 2};

// Each case edits one line of a readable small file or drops its later sections. The readable-file
// test shows the unedited starting files read completely, so each failure comes from the edit.
const Case kCases[] = {
    {"no sub-layer", {}, At(&SmallSettingsFile::layers, 0, "0")},
    {"32 sub-layers", {}, At(&SmallSettingsFile::layers, 0, "32")},
    {"16 sub-layers in the oldest layout", kOldest, At(&SmallSettingsFile::layers, 0, "16")},
    {"no radial region count", {}, At(&SmallSettingsFile::layers, 3, "0")},
    {"3 radial regions", {}, At(&SmallSettingsFile::layers, 3, "3")},
    {"101 material columns", Options{.radial = 2}, At(&SmallSettingsFile::materials, 0, "100")},
    {"negative region count", {}, At(&SmallSettingsFile::materials, 0, "-1")},
    {"7 regions in the oldest layout", kOldest, At(&SmallSettingsFile::materials, 0, "7")},
    {"1011 region vertices", {}, At(&SmallSettingsFile::topology, 1, "1011")},
    {"negative region vertex count", {}, At(&SmallSettingsFile::topology, 1, "-1")},
    {"too few region vertices", {}, At(&SmallSettingsFile::topology, 2, "0 1 2")},
    {"negative region vertex", {}, At(&SmallSettingsFile::topology, 2, "0 1 -2 3 ")},
    {"region vertex beyond the nodes", {}, At(&SmallSettingsFile::topology, 2, "0 1 2 4 ")},
    {"region vertex beyond the control points", kLine,
     At(&SmallSettingsFile::topology, 2, "0 1 5 3 ")},
    {"negative line count", {}, At(&SmallSettingsFile::lines, 0, "-1")},
    {"line end at the node count", kLine, At(&SmallSettingsFile::lines, 1, "0 4 ")},
    {"negative line end", kLine, At(&SmallSettingsFile::lines, 1, "-1 2 ")},
    {"11 control points", kLine, At(&SmallSettingsFile::lines, 2, "11")},
    {"negative control point count", kLine, At(&SmallSettingsFile::lines, 2, "-1")},
    {"4 control points in the oldest layout", Options{.layout = 1, .internalLine = true},
     At(&SmallSettingsFile::lines, 2, "4")},
    {"7 open intervals", {}, At(&SmallSettingsFile::well, 4, "7")},
    {"negative open interval count", {}, At(&SmallSettingsFile::well, 4, "-1")},
    {"well region beyond the regions", kTwoRegions, At(&SmallSettingsFile::tail, 1, "2")},
    {"negative well region", {}, At(&SmallSettingsFile::tail, 1, "-1")},
    {"internal nodes beyond the nodes", {}, At(&SmallSettingsFile::tail, 2, "5")},
    {"negative coincident node count", {}, Last(&SmallSettingsFile::misc, "-1")},
    {"template control points beyond a line's", {}, At(&SmallSettingsFile::misc, 5, "11")},
    {"text where an integer stands", {}, At(&SmallSettingsFile::well, 3, "vertical")},
    {"empty line where an integer stands", {}, At(&SmallSettingsFile::geometry, 0, "")},
    {"integer beyond int", {}, At(&SmallSettingsFile::well, 3, "99999999999")},
    {"text in an integer field", {}, At(&SmallSettingsFile::topBottom, 0, "1 no")},
    {"file ending in a line of several fields",
     {},
     [](SmallSettingsFile& f) {
         // Keeping only the first well line and dropping every later section makes the file end
         // inside the well section.
         f.well.resize(1);
         f.view.clear();
         f.topBottom.clear();
         f.map.clear();
         f.materials.clear();
         f.topology.clear();
         f.lines.clear();
         f.active.clear();
         f.damage.clear();
         f.misc.clear();
         f.tail.clear();
     }},
    {"coincident node pair missing at the end",
     {},
     [](SmallSettingsFile& f) {
         // The coincident node count is set to 3, but only one pair follows before the file ends.
         f.misc.back() = "3";
         f.misc.push_back("1 2");
         f.tail.clear();
     }},
    {"unused list running past the end", Options{.layout = 2},
     [](SmallSettingsFile& f) {
         // The topology is cut to three lines ending in a huge count, and every later section is
         // dropped.
         f.topology = {"1", "4", "2000000000"};
         f.lines.clear();
         f.active.clear();
         f.damage.clear();
         f.misc.clear();
     }},
    {"huge line count without its lines",
     {},
     [](SmallSettingsFile& f) {
         // A huge line count is followed by only one line's worth of data. The time check in the
         // test requires the read to end promptly anyway.
         f.lines = {"2000000000", "0 1 ", "0"};
         f.active.clear();
         f.damage.clear();
         f.misc.clear();
         f.tail.clear();
     }},
    {"huge coincident node count without its pairs",
     {},
     [](SmallSettingsFile& f) {
         // A huge coincident node count with no pairs and nothing after it.
         f.misc.back() = "2000000000";
         f.tail.clear();
     }},
};
} // namespace

TEST_F(SettingsFileLimitsTest, EachViolationIsTheReadError)
{
    // Each case starts from a fresh model, no messages and no kept copy left by the case before.
    // Then the edited file is written and read.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        platform.messages.clear();
        // Without this removal, the comparison at the end could see the previous case's copy.
        std::filesystem::remove(PagePath("voronel.set.unreadable"));
        SmallSettingsFile file(c.options);
        c.change(file);
        WritePageFile("voronel.set", file.Text());

        // Every read, even one announcing huge counts, must end within two seconds.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(files().ReadVoronelIniFile());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

        ASSERT_EQ(platform.messages.size(), 1u);
        // rfind with position 0 tests that the text starts with the read error.
        EXPECT_EQ(platform.messages[0].text.rfind(kReadError, 0), 0u) << platform.messages[0].text;
        EXPECT_EQ(platform.messages[0].caption, "Error");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        EXPECT_FALSE(rt().bVoronelDataValid);
        // Even a half-read model keeps every count within its tables.
        EXPECT_EQ(ModelOutsideItsTables(), "");
        // The kept copy must be byte-identical to the file that was written.
        EXPECT_EQ(ReadPageFile("voronel.set.unreadable"), file.Text());
    }
}

TEST_F(SettingsFileLimitsTest, UnmodifiedSmallFilesReadCompletely)
{
    // The files the cases above start from are themselves readable.
    for (const Options& options :
         {Options{}, kLine, kOldest, kTwoRegions, Options{.layout = 2}, Options{.radial = 2},
          Options{.layout = 1, .internalLine = true}}) {
        FreshModel();
        WritePageFile("voronel.set", SmallSettingsFile(options).Text());
        // The layout is streamed so a failure names the options set that failed.
        EXPECT_TRUE(files().ReadVoronelIniFile()) << options.layout;
    }
    EXPECT_TRUE(platform.messages.empty());
    // A complete read leaves no kept copy behind.
    EXPECT_FALSE(PageFileExists("voronel.set.unreadable"));
}

TEST_F(SettingsFileLimitsTest, UnreadableFileIsKeptBeforeTheNextWriteReplacesIt)
{
    SmallSettingsFile file(Options{});
    At(&SmallSettingsFile::well, 4, "7")(file);
    const std::string original = file.Text();
    WritePageFile("voronel.set", original);
    EXPECT_FALSE(files().ReadVoronelIniFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string kept = PagePath("voronel.set.unreadable").string();
    // The full message names the read error and the path of the kept copy.
    EXPECT_EQ(platform.messages[0].text, std::string(kReadError) +
                                             "\nThe file has been kept unchanged as " + kept +
                                             ", so that saving the model does not lose it.");
    EXPECT_EQ(ReadPageFile("voronel.set.unreadable"), original);

    // Saving the half-read model replaces voronel.set; the copy stays.
    ASSERT_TRUE(files().WriteVoronelIniFile());
    EXPECT_NE(ReadPageFile("voronel.set"), original);
    EXPECT_EQ(ReadPageFile("voronel.set.unreadable"), original);
    // The write adds no message to the one from the failed read.
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(SettingsFileLimitsTest, HalfReadValuesStay)
{
    // Reading stops at the bad interval count; the geometry before it stays.
    SmallSettingsFile file(Options{.nodes = 3});
    // Values read before the bad interval count stay in the model rather than being reset.
    At(&SmallSettingsFile::well, 4, "9")(file);
    WritePageFile("voronel.set", file.Text());
    EXPECT_FALSE(files().ReadVoronelIniFile());
    EXPECT_EQ(model().ResGeometry.iNumNodes, 3);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[2].x, 200.0);
    EXPECT_DOUBLE_EQ(model().WellConfig.dXPosition, 150.0);
    // The bad perforation count itself is not taken over.
    EXPECT_NE(model().WellConfig.iNumPerforations, 9);
}

// Region 1 gets four valid vertices, and region 0 names vertex 9, beyond the nodes. The read fails
// after emptying region 0, and region 1 keeps all four vertices.
TEST_F(SettingsFileLimitsTest, RegionNamingAMissingVertexIsEmptied)
{
    SmallSettingsFile file(Options{.regions = 2});
    file.topology[5] = "3 2 1 0 ";
    file.topology[2] = "0 1 9 3 ";
    WritePageFile("voronel.set", file.Text());
    EXPECT_FALSE(files().ReadVoronelIniFile());
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 0);
    EXPECT_EQ(model().ReservoirAreal.Regions[1].iNumNodes, 4);
    EXPECT_EQ(model().ReservoirAreal.Regions[1].Nodes[0], 3);
}

// A folder at the settings path gives the plain read error without the kept-copy note, and nothing
// is read into the model.
TEST_F(SettingsFileLimitsTest, SettingsPathThatIsNoFileIsTheReadError)
{
    std::filesystem::create_directories(PagePath("voronel.set"));
    EXPECT_FALSE(files().ReadVoronelIniFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kReadError);
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
}
