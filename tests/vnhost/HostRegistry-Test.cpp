// The stand-in host writes its registry entry itself; the module's reader
// must find what it wrote, wherever the file is and whatever it held before.
#include "HostRegistry.h"
#include "base/HostServices.h"
#include "base/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {
// The registry file's location depends on these environment variables; the fixture saves and
// restores them in this order, matched by index with saved.
const char* const kVariables[] = {"VNNUMDATAPREP_REGISTRY", "XDG_CONFIG_HOME", "HOME"};

class HostRegistryTest : public ::testing::Test {
  protected:
    HostRegistryTest()
    {
        // The environment and the module's registry location are both process-wide, so the
        // constructor saves them before any test changes them and the destructor puts them back.
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        savedLocation = vn::RegistryLocation();
        // The module looks the value up under the strings vnhost hands over.
        vn::RegistryLocation() = VNRegistryData{vnhost::kRegConf, vnhost::kRegName,
                                                vnhost::kRegIniFile, vnhost::kRegKeyLocation};
        std::filesystem::create_directories(folder);
    }
    ~HostRegistryTest() override
    {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i])
                setenv(kVariables[i], saved[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
        vn::RegistryLocation() = savedLocation;
        std::filesystem::remove_all(folder);
    }

    // An empty optional unsets the variable, so a case can model an absent setting rather than an
    // empty one.
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // Named from the random seed and the test name so that runs do not share a folder; the
    // destructor removes it with its contents.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vnhost_registry_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::optional<std::string>> saved;
    VNRegistryData savedLocation;
};
} // namespace

TEST_F(HostRegistryTest, ModuleFindsTheRunTimeFolderInEveryFileLocation)
{
    const std::string root = folder.string();
    const struct {
        const char* what;
        std::optional<std::string> registry, xdg, home;
        std::string file;
    } cases[] = {
        {"file named", root + "/own/registry.ini", root + "/xdg", root, root + "/own/registry.ini"},
        {"empty name", "", root + "/xdg", root, root + "/xdg/VNNumDataPrep/registry.ini"},
        {"config home", std::nullopt, root + "/xdg", root,
         root + "/xdg/VNNumDataPrep/registry.ini"},
        {"relative config home", std::nullopt, "xdg", root,
         root + "/.config/VNNumDataPrep/registry.ini"},
        {"home only", std::nullopt, std::nullopt, root,
         root + "/.config/VNNumDataPrep/registry.ini"},
    };
    // Cases follow the lookup order: a named file wins, an empty name counts as unset, an absolute
    // XDG_CONFIG_HOME comes next, and a relative one is ignored in favour of HOME/.config.
    for (const auto& c : cases) {
        Set("VNNUMDATAPREP_REGISTRY", c.registry);
        Set("XDG_CONFIG_HOME", c.xdg);
        Set("HOME", c.home);
        // Each case records a different folder, so a value left in the file by an earlier case
        // cannot satisfy the checks.
        const std::string runTime = "/opt/vnhost/" + std::string(c.what) + "/";

        ASSERT_TRUE(vnhost::RecordRunTimeFolder(runTime)) << c.what;

        // The host's writer and the module's reader must resolve to the same path, and the file
        // must exist after writing.
        EXPECT_EQ(vnhost::RegistryFile(), c.file) << c.what;
        EXPECT_EQ(vn::RegistryFilePath(), c.file) << c.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(c.file)) << c.what;
        EXPECT_EQ(vn::GetRunTimeFolder(), runTime) << c.what;
    }
}

TEST_F(HostRegistryTest, WritingKeepsWhatTheFileHeld)
{
    // The registry key is used as the INI section name, as the section headers in the cases below
    // show.
    const std::string key = "Software/VNHost/VNHost/Conf";
    const struct {
        const char* what;
        std::optional<std::string> before; // nothing: no file yet
        struct Value {
            const char* key;
            const char* name;
            const char* value;
        };
        std::vector<Value> kept;
    } cases[] = {
        {"no file", std::nullopt, {}},
        {"other keys only",
         "[Software/Else]\nRunTimeFolder=/opt/else\n",
         {{"Software/Else", "RunTimeFolder", "/opt/else"}}},
        {"key with other values, another key after it",
         "[Software/VNHost/VNHost/Conf]\r\nLanguage=en\r\n[Software/Else]\r\nRunTimeFolder=/x\r\n",
         {{"Software/VNHost/VNHost/Conf", "Language", "en"},
          {"Software/Else", "RunTimeFolder", "/x"}}},
        {"value recorded before",
         "[Software/Else]\nA=1\n[Software/VNHost/VNHost/Conf]\n RunTimeFolder = /old/ \nB=2\n",
         {{"Software/Else", "A", "1"}, {"Software/VNHost/VNHost/Conf", "B", "2"}}},
    };
    // The cases cover LF and CRLF line endings and an earlier entry padded with spaces. That entry
    // must be replaced, not duplicated, while other sections and values survive.
    for (const auto& c : cases) {
        // Each case gets its own subfolder; in the no-file case that folder does not exist either,
        // so recording must create it.
        const std::filesystem::path file = folder / c.what / "registry.ini";
        setenv("VNNUMDATAPREP_REGISTRY", file.c_str(), 1);
        if (c.before) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << *c.before;
        }

        ASSERT_TRUE(vnhost::RecordRunTimeFolder("/opt/new/")) << c.what;

        EXPECT_EQ(vn::GetRunTimeFolder(), "/opt/new/") << c.what;
        EXPECT_EQ(vn::ReadRegistryValue(key, vnhost::kRegName).value_or(""), "/opt/new/") << c.what;
        for (const auto& value : c.kept)
            EXPECT_EQ(vn::ReadRegistryValue(value.key, value.name).value_or("<missing>"),
                      value.value)
                << c.what << ": " << value.key << " " << value.name;
        // Recording again replaces the value instead of adding a second one.
        ASSERT_TRUE(vnhost::RecordRunTimeFolder("/opt/again/")) << c.what;
        EXPECT_EQ(vn::GetRunTimeFolder(), "/opt/again/") << c.what;
    }
}

TEST_F(HostRegistryTest, FolderInPlaceOfTheFileIsReported)
{
    setenv("VNNUMDATAPREP_REGISTRY", folder.c_str(), 1);
    // A directory stands where the file should be, so it cannot be written as a file and recording
    // reports failure.
    EXPECT_FALSE(vnhost::RecordRunTimeFolder("/opt/new/"));
}
