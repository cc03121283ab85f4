// Saving into the host document during a batch set-up: the settings file is
// written for the host's save and then put back; the backup is restored in
// one rename.
#include "ModelFixture.h"
#include "ScopedDataHome.h"
#include "base/WholeFile.h"
#include "session/DeleteFiles.h"
#include "session/ModuleState.h"
#include "session/SaveWtdFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class SaveWtdFileTest : public ModelFixture {
  protected:
    // Each test gets its own empty page folder, and the page path is set with a trailing slash.
    SaveWtdFileTest()
    {
        fs::create_directories(page);
        CFrmMainStatics::m_strPagePath = page.string() + "/";
    }
    ~SaveWtdFileTest() override { fs::remove_all(page); }

    static std::string Read(const fs::path& file)
    {
        // A missing file reads as an empty string, so a missing file and an empty file compare the
        // same.
        return vn::ReadWholeFile(file.string()).value_or("");
    }
    void WriteSettings(const std::string& text) const
    {
        // Binary mode writes "\r\n" byte for byte, so it matches the text the tests compare
        // against.
        std::ofstream(page / "voronel.set", std::ios::binary) << text;
    }
    // The host: records each command and the settings file it would save.
    void ConnectHost()
    {
        // The callback reads voronel.set at the moment the command arrives, which captures what
        // the host would save. The fixture is passed as the user pointer, so the handler lives
        // only as long as the test.
        CFrmMainStatics::hMenuHandler =
            HostMenuHandler{[](uint32_t msg, uint64_t wparam, int64_t lparam, void* user) {
                                auto* test = static_cast<SaveWtdFileTest*>(user);
                                test->commands.push_back({msg, wparam, lparam});
                                test->savedSettings = Read(test->page / "voronel.set");
                            },
                            this};
    }

    struct Command {
        uint32_t msg;
        uint64_t wparam;
        int64_t lparam;
    };
    const fs::path page = fs::temp_directory_path() /
                          (std::string("vn_wtd_") + std::to_string(getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<Command> commands;
    std::string savedSettings;
};

// In both passes exactly one command is posted. The settings file present during that command
// starts with "V4.0"; rfind at position 0 is a prefix test. No backup is left afterwards.
TEST_F(SaveWtdFileTest, TheHostSavesTheModelAndTheSettingsFileComesBack)
{
    const struct {
        const char* name;
        bool settingsBefore;
    } cases[] = {{"with a settings file", true}, {"without a settings file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts without the previous pass's settings file.
        fs::remove(page / "voronel.set");
        if (c.settingsBefore)
            WriteSettings("before the set-up\r\n");
        // Clearing the commands keeps the count per pass; the handler is installed again each
        // time.
        commands.clear();
        ConnectHost();

        EXPECT_TRUE(vn::SaveWtdFile());
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].msg, 273u);
        EXPECT_EQ(commands[0].wparam, 4u);
        EXPECT_EQ(commands[0].lparam, 0);
        EXPECT_EQ(savedSettings.rfind("V4.0", 0), 0u) << "the host saved no settings file";
        EXPECT_FALSE(fs::exists(page / "voronel.bak"));
        // Without a backup the written settings file stays.
        EXPECT_EQ(Read(page / "voronel.set"),
                  c.settingsBefore ? "before the set-up\r\n" : savedSettings);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SaveWtdFileTest, NothingIsPostedWhenTheSettingsFileCannotBeWrittenOrNoHostListens)
{
    WriteSettings("before the set-up\r\n");
    // No host: the settings file was written for nothing and comes back.
    EXPECT_FALSE(vn::SaveWtdFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An error occurred while saving wtd file.");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    EXPECT_EQ(Read(page / "voronel.set"), "before the set-up\r\n");

    // A page folder that is gone: the write fails and the host is not asked.
    platform.messages.clear();
    ConnectHost();
    // A page path inside a folder that does not exist makes the settings write fail before any
    // command is posted.
    CFrmMainStatics::m_strPagePath = (page / "gone").string() + "/";
    EXPECT_FALSE(vn::SaveWtdFile());
    EXPECT_TRUE(commands.empty());
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, "An error occurred while saving wtd file.");
    EXPECT_EQ(platform.messages.back().icon, vn::MessageIcon::Error);
}

// Mode 1 makes a backup and mode 2 puts it back. Equal inode numbers show that the restore renamed
// the backup file itself rather than copying its contents.
TEST_F(SaveWtdFileTest, TheBackupReplacesTheSettingsFileInOneRename)
{
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    WriteSettings("kept\r\n");
    ASSERT_TRUE(files.SaveRestoreVoronelSetFile(1));
    EXPECT_EQ(Read(page / "voronel.bak"), "kept\r\n");
    struct stat backup {};
    ASSERT_EQ(stat((page / "voronel.bak").c_str(), &backup), 0);

    WriteSettings("changed\r\n");
    ASSERT_TRUE(files.SaveRestoreVoronelSetFile(2));
    EXPECT_EQ(Read(page / "voronel.set"), "kept\r\n");
    EXPECT_FALSE(fs::exists(page / "voronel.bak"));
    // The backup itself took the settings file's place.
    struct stat restored {};
    ASSERT_EQ(stat((page / "voronel.set").c_str(), &restored), 0);
    EXPECT_EQ(restored.st_ino, backup.st_ino);

    // Without a backup, mode 2 leaves the settings file alone.
    ASSERT_TRUE(files.SaveRestoreVoronelSetFile(2));
    EXPECT_EQ(Read(page / "voronel.set"), "kept\r\n");
    EXPECT_TRUE(platform.messages.empty());

    // A folder in the backup's place cannot be replaced: the failure is shown.
    fs::create_directories(page / "voronel.bak" / "inside");
    EXPECT_FALSE(files.SaveRestoreVoronelSetFile(1));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An error occurred while saving wtd file.");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

// With a page path, only the page's settings file is deleted. With an empty page path, only the
// temporary file under the data home is deleted. Both passes clear the initialised and valid
// flags.
TEST_F(SaveWtdFileTest, DeleteVoronelFileRemovesThePageOrTheTemporarySettingsFile)
{
    CReservoirData& rt = *CFrmMainStatics::RTData;
    const fs::path temp = page / "data" / "Ostrel" / "Welltide 3.5" / "temp";
    fs::create_directories(temp);
    std::ofstream(temp / "voronel.set") << "temporary";
    // The data home points into the test's page folder for the rest of the test.
    const ScopedDataHome dataHome((page / "data").string());

    for (const bool withPage : {true, false}) {
        SCOPED_TRACE(withPage ? "with a page folder" : "without a page folder");
        WriteSettings("page");
        CFrmMainStatics::m_strPagePath = withPage ? page.string() + "/" : "";
        rt.bVoronelDataInit = true;
        rt.bVoronelDataValid = true;
        DeleteVoronelFile();
        EXPECT_EQ(fs::exists(page / "voronel.set"), !withPage);
        EXPECT_EQ(fs::exists(temp / "voronel.set"), withPage);
        EXPECT_FALSE(rt.bVoronelDataInit);
        EXPECT_FALSE(rt.bVoronelDataValid);
    }
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
