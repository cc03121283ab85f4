/*
 * Tests a file-backed registry. VNNUMDATAPREP_REGISTRY points to an INI-style file in a new
 * temporary folder for each test. Key paths are normalised to slash-separated form, and
 * GetRunTimeFolder reads the value that the recorded location names.
 */
#include "ModelFixture.h"
#include "base/HostServices.h"
#include "base/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
class RegistryTest : public ModelFixture {
  protected:
    RegistryTest()
    {
        std::filesystem::create_directories(folder);
        setenv("VNNUMDATAPREP_REGISTRY", file.c_str(), 1);
    }
    ~RegistryTest() override { std::filesystem::remove_all(folder); }

    // The random seed and the test name keep separate runs and separate tests from sharing a
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vn_registry_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string file = (folder / "registry.ini").string();
};
} // namespace

TEST_F(RegistryTest, KeyPathCollapsesSeparators)
{
    EXPECT_EQ(vn::RegistryKeyPath("Software\\Wtide", "VNHost", "Conf"),
              "Software/Wtide/VNHost/Conf");
    // Leading, trailing and doubled separators are dropped, and an empty last part adds nothing.
    EXPECT_EQ(vn::RegistryKeyPath("Software/", "\\VNHost\\", ""), "Software/VNHost");
}

TEST_F(RegistryTest, RunTimeFolderComesFromTheRecordedValue)
{
    // This location resolves to the value RunTimeFolder under Software/VNHost/VNHost/Conf.
    vn::RegistryLocation() = VNRegistryData{"Conf", "RunTimeFolder", "VNHost", "Software\\VNHost"};
    EXPECT_EQ(vn::GetRunTimeFolder(), ""); // no registry file yet

    // As a host's installer writes it: CR LF line ends, blanks around names
    // and values, the same value name under another key.
    std::ofstream(file, std::ios::binary)
        << "[Software/Else]\r\nRunTimeFolder=/opt/b\r\n"
           "[Software/VNHost/VNHost/Conf]\r\nOther=x\r\n  RunTimeFolder = /opt/c \r\n"
           "[Software/Last]\r\nMissing=/opt/d\r\n";
    // The same value name under Software/Else is skipped, and the blanks and CR around the name
    // and value are trimmed.
    EXPECT_EQ(vn::GetRunTimeFolder(), "/opt/c");
    EXPECT_EQ(vn::ReadRegistryValue("Software/VNHost/VNHost/Conf", "Other").value_or(""), "x");
    EXPECT_EQ(vn::ReadRegistryValue("Software/Else", "RunTimeFolder").value_or(""), "/opt/b");

    // Missing exists only under another key, so the lookup gives an empty string.
    vn::RegistryLocation() = VNRegistryData{"Conf", "Missing", "VNHost", "Software\\VNHost"};
    EXPECT_EQ(vn::GetRunTimeFolder(), "");
}
