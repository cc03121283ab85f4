/*
 * Adds runs to a batch and writes the list file the batch is run from. AddRunToBatch writes run
 * N's input file before it counts the run. SetupBatchRun then lists runs 1 to iBatchNum in the
 * batch folder. The run count in RTData is shared between them, so runs must be added before the
 * list is written.
 */
#include "session/BatchRuns.h"

#include "base/MessageTable.h"
#include "base/Paths.h"
#include "base/Platform.h"
#include "base/WholeFile.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

#include <filesystem>
#include <system_error>

namespace vn {

namespace {
constexpr double kDefaultBatchHours = 100.0;
} // namespace

double BatchSimulationTime(double hostHours)
{
    // Example: 30 host hours give 60. Zero, a negative value or NaN all give 100, because the
    // comparison is false for each of them.
    return hostHours > 0.0 ? 2.0 * hostHours : kDefaultBatchHours;
}

BatchRunOutcome AddRunToBatch(const std::string& batchName)
{
    CReservoirData& rt = *CFrmMainStatics::RTData;
    const CResourceManager& text = rt.resManager;
    if (rt.iBatchNum >= kMaxBatchRuns) {
        Platform().ShowMessage(
            FormatText(text.Text("ST_BATCH_LIMIT"), {std::to_string(kMaxBatchRuns)}),
            text.Text("MESSAGE7"), MessageButtons::OK, MessageIcon::Warning);
        return BatchRunOutcome::LimitReached;
    }
    if (batchName.empty()) {
        Platform().ShowMessage(text.Text("ST_VORN_MSG5"), text.Text("ST_INFO_MSG"),
                               MessageButtons::OK, MessageIcon::Information);
        return BatchRunOutcome::NoBatchName;
    }
    rt.dSimTime = BatchSimulationTime(CFrmMainStatics::fSimTime);
    // Run numbers start at 1, since set 0 belongs to the single run.
    const int run = rt.iBatchNum + 1;
    if (!CFrmMainStatics::objCFileManager->WriteInterfaceFile(run))
        return BatchRunOutcome::NotWritten;
    // The run is counted only after its file was written, so a failed write leaves the count and
    // set N unchanged.
    rt.iBatchNum = run;
    CFrmMainStatics::objC2DCalculation->objMaterials.SetupComplexParameters(run);
    return BatchRunOutcome::Added;
}

std::string BatchFolder()
{
    return WithTrailingSeparator(ApplicationDataFolder()) + "Ostrel/Welltide 3.5/temp/";
}

bool SetupBatchRun()
{
    const std::string folder = BatchFolder();
    std::error_code error;
    // A folder that already exists is not an error; any other failure returns before the list is
    // built.
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    const int runs = CFrmMainStatics::RTData->iBatchNum;
    std::string list = "BATCH\n" + std::to_string(runs) + "\n";
    // Example: two runs give "BATCH\n2\n" followed by two entries, each a file path line, then "1
    // 1 1 0", then "0".
    for (int k = 1; k <= runs; ++k)
        list += folder + CFileManager::DataSetFileName(k) + "\n1 1 1 0\n0\n";
    return static_cast<bool>(ReplaceWholeFile(folder + "data.set", list, TemporaryName::Unique));
}

} // namespace vn
