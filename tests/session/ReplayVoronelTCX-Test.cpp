// Replaying the stored model for the host: the host record takes the
// equivalent single-layer parameters of a valid model and nothing of an
// invalid one.
#include "ModelFixture.h"
#include "session/ModuleState.h"
#include "session/ReplayVoronelTCX.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The page name joins the process id and the test name, so parallel runs and tests never share a
// folder. The destructor removes it even when the test never created it.
class ReplayVoronelTCXTest : public ModelFixture {
  protected:
    ~ReplayVoronelTCXTest() override { fs::remove_all(page); }
    const fs::path page = fs::temp_directory_path() /
                          (std::string("vn_replay_") + std::to_string(getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CReservoirData& rt = *CFrmMainStatics::RTData;
};

TEST_F(ReplayVoronelTCXTest, AnInvalidModelIsReportedAndTheHostRecordStays)
{
    rt.bVoronelDataInit = true;
    rt.bVoronelDataValid = false;
    // memcmp over the whole struct checks that the record is unchanged byte for byte, and a single
    // error message is shown.
    const RESERVOIR_COPY1 before = hostRecord;
    EXPECT_FALSE(vn::ReplayVoronelTCX());
    EXPECT_EQ(std::memcmp(&before, &hostRecord, sizeof before), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Voronel input data INVALID");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(ReplayVoronelTCXTest, AStoredModelIsReadAndHandedOverAsOneLayer)
{
    fs::create_directories(page);
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "examples/page/voronel.set", page / "voronel.set");
    CFrmMainStatics::m_strPagePath = page.string() + "/";
    // These values must be overwritten by the replay: 7 layers, model type 0 and skin 3 become 1,
    // 1 and 0. The parameters come from the first complex-parameter set.
    hostRecord.iNoOfLayers = 7;
    hostRecord.iModelType = 0;
    hostRecord.fDarcySkin = 3.0;

    ASSERT_TRUE(vn::ReplayVoronelTCX());
    EXPECT_TRUE(rt.bVoronelDataInit);
    const COMPLEX_PARAMETERS& set = CFrmMainStatics::VNData->ComplexParameters[0];
    EXPECT_GT(set.fLayerThickness, 0.0);
    EXPECT_DOUBLE_EQ(hostRecord.fLayerThickness, set.fLayerThickness);
    EXPECT_DOUBLE_EQ(hostRecord.fRadialPerm, set.fRadialPerm);
    EXPECT_EQ(hostRecord.iFluidType, set.iFluidType);
    EXPECT_EQ(hostRecord.iNoOfLayers, 1);
    EXPECT_EQ(hostRecord.iModelType, 1);
    EXPECT_DOUBLE_EQ(hostRecord.fDarcySkin, 0.0);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
