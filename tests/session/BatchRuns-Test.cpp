// Adding runs to a batch: the limit, the batch name, the simulated time, a
// run file that cannot be written, and the batch list file.
#include "ModelFixture.h"
#include "ScopedDataHome.h"
#include "base/WholeFile.h"
#include "session/BatchRuns.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Each test gets a temporary page folder named after the process id and the test name, so
// concurrent runs do not share files. The folder is removed in the destructor. The reservoir has a
// 1000 by 1000 outline with the well at its centre.
class BatchRunsTest : public ModelFixture {
  protected:
    BatchRunsTest()
    {
        fs::create_directories(page);
        // The page path keeps a trailing slash, and run files such as data1.set appear directly
        // inside the folder.
        CFrmMainStatics::m_strPagePath = page.string() + "/";
        C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
        engine.InitialiseReservoir();
        EXPECT_TRUE(engine.CreateOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
        VNResData& model = *CFrmMainStatics::VNData;
        model.WellConfig.dXPosition = 500.0;
        model.WellConfig.dYPosition = 500.0;
    }
    ~BatchRunsTest() override { fs::remove_all(page); }

    static std::string Read(const fs::path& file)
    {
        // An unreadable file reads as an empty string, so content checks fail instead of throwing.
        return vn::ReadWholeFile(file.string()).value_or("");
    }

    const fs::path page = fs::temp_directory_path() /
                          (std::string("vn_batch_") + std::to_string(getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CReservoirData& rt = *CFrmMainStatics::RTData;
    VNResData& model = *CFrmMainStatics::VNData;
};

// The batch time is twice the host's time when that time is positive, otherwise 100: 50 gives 100
// and 12.5 gives 25, while 0 and -4 give 100.
TEST(BatchSimulationTime, IsTwiceTheHostsTimeOrOneHundredHours)
{
    const struct {
        double host;
        double hours;
    } cases[] = {{50.0, 100.0}, {12.5, 25.0}, {0.0, 100.0}, {-4.0, 100.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vn::BatchSimulationTime(c.host), c.hours) << c.host;
}

TEST_F(BatchRunsTest, ARunWritesItsFileCountsAndFillsItsParameterSet)
{
    CFrmMainStatics::fSimTime = 50.0;
    ASSERT_EQ(vn::AddRunToBatch("wells"), vn::BatchRunOutcome::Added);
    EXPECT_EQ(rt.iBatchNum, 1);
    EXPECT_DOUBLE_EQ(rt.dSimTime, 100.0);
    // 100 hours in seconds.
    EXPECT_NE(Read(page / "data1.set").find("\r\n3.60e+005\r\n"), std::string::npos);
    // The parameter slot index equals the run number, so the first run fills slot 1.
    EXPECT_FALSE(model.ComplexParameters[1] == COMPLEX_PARAMETERS{});
    ASSERT_EQ(vn::AddRunToBatch("wells"), vn::BatchRunOutcome::Added);
    EXPECT_TRUE(fs::exists(page / "data2.set"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BatchRunsTest, ARefusedRunWritesNothingAndCountsNothing)
{
    const struct {
        const char* name;
        int runsBefore;
        std::string batchName;
        vn::BatchRunOutcome outcome;
        std::string text;
        std::string caption;
        vn::MessageIcon icon;
    } cases[] = {
        {"the 21st run", 20, "wells", vn::BatchRunOutcome::LimitReached,
         "Maximum number of batch runs reached (20).", "Max batch runs", vn::MessageIcon::Warning},
        {"no batch name", 3, "", vn::BatchRunOutcome::NoBatchName, "Provide batch name",
         "Information", vn::MessageIcon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        rt.iBatchNum = c.runsBefore;
        EXPECT_EQ(vn::AddRunToBatch(c.batchName), c.outcome);
        EXPECT_EQ(rt.iBatchNum, c.runsBefore);
        EXPECT_FALSE(fs::exists(page / ("data" + std::to_string(c.runsBefore + 1) + ".set")));
        // runsBefore % 20 + 1 is the slot the refused run would have filled: 20 gives 1 and 3
        // gives 4.
        EXPECT_TRUE(model.ComplexParameters[c.runsBefore % 20 + 1] == COMPLEX_PARAMETERS{});
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].caption, c.caption);
        EXPECT_EQ(platform.messages[0].icon, c.icon);
    }
}

TEST_F(BatchRunsTest, ARunFileThatCannotBeWrittenCountsNoRun)
{
    // A directory named data1.set blocks the run file, so the run is refused with one error
    // message and no slot is filled.
    fs::create_directories(page / "data1.set" / "inside");
    EXPECT_EQ(vn::AddRunToBatch("wells"), vn::BatchRunOutcome::NotWritten);
    EXPECT_EQ(rt.iBatchNum, 0);
    EXPECT_TRUE(model.ComplexParameters[1] == COMPLEX_PARAMETERS{});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(BatchRunsTest, TheBatchListNamesEveryRunWithLineFeeds)
{
    const ScopedDataHome dataHome((page / "data").string());

    rt.iBatchNum = 2;
    ASSERT_TRUE(vn::SetupBatchRun());
    const std::string folder = (page / "data").string() + "/Ostrel/Welltide 3.5/temp/";
    EXPECT_EQ(vn::BatchFolder(), folder);
    EXPECT_EQ(Read(folder + "data.set"), "BATCH\n2\n" + folder + "data1.set\n1 1 1 0\n0\n" +
                                             folder + "data2.set\n1 1 1 0\n0\n");

    // A file in the folder's place: nothing can be created.
    fs::remove_all(page / "data");
    // A plain file where the data folder belongs stops the batch folder from being created.
    std::ofstream(page / "data") << "in the way";
    EXPECT_FALSE(vn::SetupBatchRun());
}

} // namespace
