// A simulator input file that cannot be written: one error message, a normal
// return, the earlier file untouched and no temporary file left behind.
#include "ExpectedInterfaceFiles.h"
#include "FileSizeLimit.h"
#include "InterfaceFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

namespace {
// The bytes planted in data.set before a failed write; PageFile later compares the file byte for
// byte against this, so any partial overwrite shows up as a difference.
const std::string kEarlier = "an earlier simulator input file\r\n";

// Adds the two steps the failure tests share: planting a known data.set, and checking that exactly
// one error message was shown.
class InterfaceFileFailureTest : public InterfaceFileFixture {
  protected:
    void WriteEarlierFile()
    {
        // Binary mode keeps the CR LF exactly as given. The stream closes at the end of this
        // scope, before the write under test starts.
        std::ofstream out(page + "data.set", std::ios::binary);
        out << kEarlier;
    }

    // The failure was shown exactly once, as an error naming the file and
    // the reason.
    void ExpectOneErrorMessage(const std::string& path, const std::string& reason)
    {
        // ASSERT ends the helper when there was no message or more than one, so front() below is
        // never read from an empty list; a failure that is shown twice also stops here.
        ASSERT_EQ(platform.messages.size(), 1u);
        const ScriptedPlatform::Message& message = platform.messages.front();
        // The expected text is a fixed lead line, a newline, then "path: reason". For
        // MissingPageFolder it is the lead line followed by page + "missing/data.set: No such file
        // or directory".
        EXPECT_EQ(message.text,
                  "An error occurred while performing the task\n" + path + ": " + reason);
        EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(message.icon, vn::MessageIcon::Error);
        EXPECT_EQ(message.buttons, vn::MessageButtons::OK);
    }
};
} // namespace

TEST_F(InterfaceFileFailureTest, MissingPageFolder)
{
    SquareModel();
    // PagePath() returns a reference, so this assignment sends the writer to a folder that does
    // not exist.
    vn::PagePath() = page + "missing/";
    EXPECT_FALSE(files.WriteInterfaceFile(0));
    ExpectOneErrorMessage(page + "missing/data.set", "No such file or directory");
    // The writer must not create the missing folder, and must leave nothing in the real page
    // folder (checked on the next line).
    EXPECT_FALSE(std::filesystem::exists(page + "missing"));
    EXPECT_TRUE(PageEntries().empty());
}

TEST_F(InterfaceFileFailureTest, DirectoryInTheTargetsPlace)
{
    SquareModel();
    // A folder named data.set stands where the target file would go, so writing the target fails
    // with "Is a directory".
    std::filesystem::create_directory(page + "data.set");
    EXPECT_FALSE(files.WriteInterfaceFile(0));
    ExpectOneErrorMessage(page + "data.set", "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(page + "data.set"));
    // The folder is the only entry, so nothing written beside the target survived the failure.
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"data.set"}); // no temporary file
}

TEST_F(InterfaceFileFailureTest, ReadingAndThenWritingTheSettingsShowsTheFailureOnce)
{
    // A host reads the page's settings (which writes the simulator input
    // file again) and then asks for the simulator input file.
    SquareModel();
    // A settings file must exist first, so that the read below has something to read.
    ASSERT_TRUE(files.WriteVoronelIniFile());
    std::filesystem::create_directory(page + "data.set");
    // The read succeeds and shows no message, even though it writes the simulator input file into
    // a blocked path; the failure appears only once, at the explicit write below.
    EXPECT_TRUE(files.ReadVoronelIniFile());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(files.WriteInterfaceFile(0));
    ExpectOneErrorMessage(page + "data.set", "Is a directory");
}

TEST_F(InterfaceFileFailureTest, WriteThatStopsHalfwayLeavesTheEarlierFile)
{
    SquareModel();
    WriteEarlierFile();
    {
        // While this object is in scope, writes are held to 200 bytes. The inner braces end the
        // limit before the checks and the rewrite that follow.
        const FileSizeLimit limit(200); // the whole file is over a kilobyte
        // Stops the test when Active() is false, so the expectations below only run with the limit
        // in force.
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(files.WriteInterfaceFile(0));
    }
    ExpectOneErrorMessage(page + "data.set", "File too large");
    // The earlier bytes are intact after a write that stopped partway.
    EXPECT_EQ(PageFile("data.set"), kEarlier);
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"data.set"});

    // Once the disk takes it again, the whole file replaces the earlier one.
    platform.messages.clear();
    // WriteAndRead itself expects the write to return true, and then returns the bytes now in
    // data.set.
    EXPECT_TRUE(SameFile(WriteAndRead(), expected::SquareFile()));
    EXPECT_TRUE(platform.messages.empty());
}

namespace {
// One way to break the square model, paired with the reason the error message must give for it.
struct Spoiler {
    const char* name;
    // Receives the fixture's model and rt, so a case can break either the model or the run-time
    // data.
    void (*spoil)(VNResData&, CReservoirData&);
    // Why the model cannot be written, as the message gives it.
    const char* reason;
};

// gtest finds this overload by argument-dependent lookup, so a failing case is printed by its name
// rather than as the raw bytes of the struct.
void PrintTo(const Spoiler& spoiler, std::ostream* os)
{
    *os << spoiler.name;
}

// TEST_P reads each Spoiler through GetParam(), which comes from WithParamInterface.
class InconsistentModelTest : public InterfaceFileFailureTest,
                              public testing::WithParamInterface<Spoiler> {};

// Every case starts from SquareModel: outline nodes 0–3, no lines, one region, one sub-layer and
// one open interval. For example, vertex 4 in the first case lies past node 3, and the model has
// no control points to give it a meaning.
const Spoiler kSpoilers[] = {
    {"RegionVertexBeyondNodesAndControlPoints",
     [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[0].Nodes[2] = 4; },
     "inconsistent model: region vertex"},
    {"NegativeRegionVertex",
     [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[0].Nodes[0] = -1; },
     "inconsistent model: region vertex"},
    {"LineEndBeyondTheNodes",
     [](VNResData& m, CReservoirData&) {
         m.ResGeometry.ArealConfig.iNoLines = 1;
         m.ResGeometry.ArealConfig.Lines[0].pt2 = 4;
     },
     "inconsistent model: line end"},
    {"TooManyControlPoints",
     [](VNResData& m, CReservoirData&) {
         AREAL_LINE& line = m.ResGeometry.ArealConfig.Lines[0];
         m.ResGeometry.ArealConfig.iNoLines = 1;
         line.pt1 = 0;
         line.pt2 = 2;
         // A line from node 0 to node 2 that claims 11 control points, a count the writer must
         // reject.
         line.iNumControlPoints = 11;
     },
     "inconsistent model: control-point count"},
    {"NoSubLayers", [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumSubLayers = 0; },
     "inconsistent model: sub-layer count"},
    {"TooManySubLayers", [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumSubLayers = 32; },
     "inconsistent model: sub-layer count"},
    {"RadialRegionCount",
     [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumRadialRegions = 0; },
     "inconsistent model: radial region count"},
    {"RegionCountBeyondTheTable",
     [](VNResData& m, CReservoirData&) { m.ReservoirAreal.iNumRegions = 101; },
     "inconsistent model: region count"},
    {"MaterialTableDropped",
     [](VNResData& m, CReservoirData&) { m.MaterialProperties.Regional.Drop(); },
     "inconsistent model: material table"},
    {"WellRegionOutsideTheTable", [](VNResData&, CReservoirData& rt) { rt.iWellRegion = 100; },
     "inconsistent model: well region"},
    {"OpenIntervalCount", [](VNResData& m, CReservoirData&) { m.WellConfig.iNumPerforations = 7; },
     "inconsistent model: open interval count"},
    {"InternalNodesBeyondTheNodes",
     [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumInternalNodes = 5; },
     "inconsistent model: internal node count"},
};
} // namespace

TEST_P(InconsistentModelTest, WritesNothing)
{
    SquareModel();
    WriteEarlierFile();
    // The spoiler runs after both the model build and the earlier file, so the model is the only
    // thing that differs from a valid write.
    GetParam().spoil(model, rt);
    EXPECT_FALSE(files.WriteInterfaceFile(0));
    ExpectOneErrorMessage(page + "data.set", GetParam().reason);
    EXPECT_EQ(PageFile("data.set"), kEarlier);
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"data.set"});
}

// The generator returns the Spoiler name, so each instance is named
// Models/InconsistentModelTest.WritesNothing/<name>; gtest requires these names to be alphanumeric
// or underscores.
INSTANTIATE_TEST_SUITE_P(Models, InconsistentModelTest, testing::ValuesIn(kSpoilers),
                         [](const testing::TestParamInfo<Spoiler>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InterfaceFileFailureTest, NoPageFolderWritesNothingAnywhere)
{
    // A host that never gave a page folder: the process's current folder (the
    // page folder here, empty so far) must stay as it was.
    const struct {
        const char* writer;
        // Each writer is wrapped to take the file manager and return its success flag, so the same
        // checks run over all three.
        bool (*write)(CFileManager&);
    } cases[] = {
        {"settings file", [](CFileManager& f) { return f.WriteVoronelIniFile(); }},
        {"simulator input file", [](CFileManager& f) { return f.WriteInterfaceFile(0); }},
        {"batch input file", [](CFileManager& f) { return f.WriteInterfaceFile(3); }},
    };
    SquareModel();
    // Saved here and restored at the end, because the current folder belongs to the whole process.
    const std::filesystem::path previous = std::filesystem::current_path();
    // Any file written relative to the current folder would now land in the page folder and appear
    // in PageEntries.
    std::filesystem::current_path(page);
    // An empty page path stands for a host that never set one.
    vn::PagePath().clear();
    for (const auto& c : cases) {
        platform.messages.clear();
        // Streaming c.writer labels a failure with the writer that caused it.
        EXPECT_FALSE(c.write(files)) << c.writer;
        EXPECT_TRUE(PageEntries().empty()) << c.writer;
        ASSERT_EQ(platform.messages.size(), 1u) << c.writer;
        const ScriptedPlatform::Message& message = platform.messages.front();
        EXPECT_EQ(message.text, "No page folder has been given, so no file was written. The host "
                                "must set the page folder before the model can be saved.")
            << c.writer;
        EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(message.icon, vn::MessageIcon::Error);
        EXPECT_EQ(message.buttons, vn::MessageButtons::OK);
    }

    // Nor is a settings file in the current folder read, or an unreadable one
    // kept there.
    std::ofstream(std::filesystem::path(page) / "voronel.set") << "not a settings file\r\n";
    platform.messages.clear();
    EXPECT_FALSE(files.ReadVoronelIniFile());
    EXPECT_TRUE(platform.messages.empty());
    // The planted file is still the only entry: the failed read neither removed it nor wrote
    // anything beside it.
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"voronel.set"});
    std::filesystem::current_path(previous);
}
