/*
 * Checks the routine that deletes the settings file from a page folder. Each test gets its own
 * temporary folder, removed afterwards. The tests cover removal with and without a trailing slash,
 * clearing of the two run-state marks, and other files left in place. They also cover null, empty
 * and absent paths returning without a message, and exactly one error message when the file cannot
 * be deleted.
 */
#include "ModelFixture.h"
#include "session/DeleteFiles.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
class DeleteFilesTest : public ModelFixture {
  protected:
    DeleteFilesTest() { std::filesystem::create_directories(page); }
    ~DeleteFilesTest() override { std::filesystem::remove_all(page); }
    // Only the file's existence matters to these tests, so it holds a single short line.
    void WriteSettings() { std::ofstream(page / "voronel.set") << "V4.0\r\n"; }

    const std::filesystem::path page =
        std::filesystem::temp_directory_path() /
        (std::string("vn_delete_") + std::to_string(getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CReservoirData& rt = *CFrmMainStatics::RTData;
};
} // namespace

TEST_F(DeleteFilesTest, RemovesTheSettingsFileAndClearsTheMarks)
{
    // The folder is given both with and without a trailing slash; both must find the file.
    for (const std::string& folder : {page.string(), page.string() + "/"}) {
        WriteSettings();
        std::ofstream(page / "data.set") << "kept";
        rt.bVoronelDataInit = true;
        rt.bVoronelDataValid = true;
        DeleteVoronelSettingsFile(folder.c_str());
        EXPECT_FALSE(std::filesystem::exists(page / "voronel.set")) << folder;
        EXPECT_TRUE(std::filesystem::exists(page / "data.set"));
        EXPECT_FALSE(rt.bVoronelDataInit);
        EXPECT_FALSE(rt.bVoronelDataValid);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DeleteFilesTest, MissingPathsReturnQuietly)
{
    rt.bVoronelDataInit = true;
    DeleteVoronelSettingsFile(nullptr);
    // Null and empty paths return before the marks are touched.
    DeleteVoronelSettingsFile("");
    EXPECT_TRUE(rt.bVoronelDataInit); // nothing was asked of the module
    // An absent folder gives no message either.
    DeleteVoronelSettingsFile("/nonexistent/page/folder");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DeleteFilesTest, FailureIsShownOnceAndReturnsNormally)
{
    // A folder in the settings file's place cannot be deleted as a file,
    // whoever runs the test.
    std::filesystem::create_directories(page / "voronel.set" / "inside");
    DeleteVoronelSettingsFile(page.c_str());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An error occurred while deleting the Voronel Files");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // A failure leaves the directory in place and the call still returns.
    EXPECT_TRUE(std::filesystem::exists(page / "voronel.set"));
}
