// Replacing and reading whole files: a file is only ever replaced by a
// complete new one, and a failure leaves the previous file and no temporary
// file behind.
#include "FileSizeLimit.h"
#include "base/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using vn::TemporaryName;

// The earlier file content that each failure case expects to find unchanged. Files are read in
// binary mode, so the \r\n ending is compared byte for byte.
const std::string kPrevious = "the previous content\r\n";

// The cases' set-ups work on the fixture's folder.
class WholeFileTest : public testing::Test {
  public:
    // The folder is a member with its own initializer, so it is set before this body creates it.
    // The destructor removes it with everything inside.
    WholeFileTest() { fs::create_directories(folder); }
    ~WholeFileTest() override { fs::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps \r\n and zero bytes as given. The temporary stream is closed at the
        // end of the statement, so the file is complete before the next step.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        // Reads to end of file. A missing file or a directory yields an empty string, because the
        // stream fails.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder, sorted.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // Lists only the folder's direct entries, in no set order, hence the sort below.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The process id and the test name keep parallel runs and separate tests out of each other's
    // folders.
    const fs::path folder =
        fs::temp_directory_path() / ("vn_whole_file_" + std::to_string(getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
};

std::string NameOf(TemporaryName name)
{
    return name == TemporaryName::Fixed ? "fixed temporary name" : "unique temporary name";
}
} // namespace

TEST_F(WholeFileTest, ReplacesTheFileWhole)
{
    // Cases with a fixed name must overwrite a leftover "target.tmp". Cases with a unique name
    // must leave a file of that name alone.
    const struct {
        const char* what;
        TemporaryName name;
        const char* before;   // the file "target" before, or null
        const char* leftover; // a file "target.tmp" left by an interrupted write, or null
        std::vector<std::string> after;
    } cases[] = {
        {"new file", TemporaryName::Fixed, nullptr, nullptr, {"target"}},
        {"new file", TemporaryName::Unique, nullptr, nullptr, {"target"}},
        {"longer previous file",
         TemporaryName::Fixed,
         "a much longer previous content\r\n",
         nullptr,
         {"target"}},
        {"longer previous file",
         TemporaryName::Unique,
         "a much longer previous content\r\n",
         nullptr,
         {"target"}},
        {"leftover temporary file", TemporaryName::Fixed, "previous", "partial", {"target"}},
        {"file of the fixed name",
         TemporaryName::Unique,
         "previous",
         "partial",
         {"target", "target.tmp"}},
    };
    // The length-taking constructor keeps the embedded zero byte, which a plain literal would stop
    // at. Together with 70000 'x' bytes, the content totals 70013 bytes.
    const std::string content = std::string("new\0content\r\n", 13) + std::string(70000, 'x');
    for (const auto& c : cases) {
        // The constructor runs only once per test, so each case empties the folder itself.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.before != nullptr)
            Write("target", c.before);
        if (c.leftover != nullptr)
            Write("target.tmp", c.leftover);
        EXPECT_TRUE(vn::ReplaceWholeFile(PathOf("target"), content, c.name))
            << c.what << ", " << NameOf(c.name);
        EXPECT_EQ(Read("target"), content) << c.what << ", " << NameOf(c.name);
        // The sorted listing shows that no temporary file is left behind after success.
        EXPECT_EQ(Entries(), c.after) << c.what << ", " << NameOf(c.name);
    }
}

TEST_F(WholeFileTest, FailureLeavesThePreviousFileAndNoTemporaryFile)
{
    const struct {
        const char* what;
        TemporaryName name;
        // A lambda without captures converts to this function pointer. It receives the fixture so
        // that it can use folder and Write.
        void (*prepare)(const WholeFileTest&);
        std::vector<std::string> after;
        // The system's error description that Reason() is expected to return.
        const char* reason;
    } cases[] = {
        {"directory in the file's place",
         TemporaryName::Fixed,
         [](const WholeFileTest& t) { fs::create_directory(t.folder / "target"); },
         {"target"},
         "Is a directory"},
        {"directory in the file's place",
         TemporaryName::Unique,
         [](const WholeFileTest& t) { fs::create_directory(t.folder / "target"); },
         {"target"},
         "Is a directory"},
        {"directory in the temporary file's place",
         TemporaryName::Fixed,
         [](const WholeFileTest& t) {
             t.Write("target", kPrevious);
             fs::create_directory(t.folder / "target.tmp");
         },
         {"target", "target.tmp"},
         "Is a directory"},
        // Nothing is written through a link to another file.
        {"link in the temporary file's place",
         TemporaryName::Fixed,
         [](const WholeFileTest& t) {
             t.Write("target", kPrevious);
             t.Write("elsewhere", kPrevious);
             // The link must be neither written through nor removed, so "elsewhere" keeps
             // kPrevious.
             fs::create_symlink(t.folder / "elsewhere", t.folder / "target.tmp");
         },
         {"elsewhere", "target", "target.tmp"},
         "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.prepare(*this);
        const vn::WriteResult written =
            vn::ReplaceWholeFile(PathOf("target"), "new content", c.name);
        EXPECT_FALSE(written) << c.what << ", " << NameOf(c.name);
        EXPECT_EQ(written.Reason(), c.reason) << c.what << ", " << NameOf(c.name);
        EXPECT_EQ(Entries(), c.after) << c.what << ", " << NameOf(c.name);
        // In the directory cases "target" is a directory, so its content is compared only when it
        // is a regular file.
        if (fs::is_regular_file(folder / "target")) {
            EXPECT_EQ(Read("target"), kPrevious) << c.what << ", " << NameOf(c.name);
        }
        if (fs::exists(folder / "elsewhere")) {
            EXPECT_EQ(Read("elsewhere"), kPrevious) << c.what << ", " << NameOf(c.name);
        }
    }
}

TEST_F(WholeFileTest, WriteThatStopsHalfwayLeavesThePreviousFile)
{
    for (const TemporaryName name : {TemporaryName::Fixed, TemporaryName::Unique}) {
        Write("target", kPrevious);
        // Optional, so that the result can be declared outside the block and filled while the size
        // limit is in force.
        std::optional<vn::WriteResult> written;
        {
            // The limit holds only inside this block, so the reads below and the next iteration
            // are not restricted. 4096 bytes exceed its 64.
            const FileSizeLimit limit(64);
            // If the limit cannot be set, the test stops here instead of passing for the wrong
            // reason.
            ASSERT_TRUE(limit.Active());
            written = vn::ReplaceWholeFile(PathOf("target"), std::string(4096, 'x'), name);
        }
        EXPECT_FALSE(*written) << NameOf(name);
        EXPECT_EQ(written->Reason(), "File too large") << NameOf(name);
        EXPECT_EQ(Read("target"), kPrevious) << NameOf(name);
        EXPECT_EQ(Entries(), std::vector<std::string>{"target"}) << NameOf(name);
    }
}

TEST_F(WholeFileTest, MissingFolderIsNotMade)
{
    for (const TemporaryName name : {TemporaryName::Fixed, TemporaryName::Unique}) {
        const vn::WriteResult written =
            vn::ReplaceWholeFile(PathOf("missing/target"), "content", name);
        EXPECT_FALSE(written) << NameOf(name);
        EXPECT_EQ(written.Reason(), "No such file or directory") << NameOf(name);
        // The missing folder must not be created as a side effect.
        EXPECT_TRUE(Entries().empty()) << NameOf(name);
    }
}

TEST(WriteFailureText, NamesTheFileAndTheReasonOnASecondLine)
{
    EXPECT_EQ(vn::WriteFailureText("The task failed", "/page/data.set", "Is a directory"),
              "The task failed\n/page/data.set: Is a directory");
}

TEST_F(WholeFileTest, ReadsRegularFilesOnly)
{
    // 11 leading bytes, including a zero byte, plus 200000 bytes, so the whole file must be read
    // and not stop at the zero.
    const std::string content = std::string("with\0zero\r\n", 11) + std::string(200000, 'y');
    Write("file", content);
    fs::create_directory(folder / "folder");
    EXPECT_EQ(vn::ReadWholeFile(PathOf("file")), content);
    // A directory and a missing path both give no value, not an empty string.
    EXPECT_EQ(vn::ReadWholeFile(PathOf("folder")), std::nullopt);
    EXPECT_EQ(vn::ReadWholeFile(PathOf("missing")), std::nullopt);
}
