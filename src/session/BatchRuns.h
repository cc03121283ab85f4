#pragma once

#include <string>

namespace vn {

// A batch holds at most 20 runs: complex-parameter set 0 is the single run,
// sets 1 to 20 the runs of a batch.
inline constexpr int kMaxBatchRuns = 20;

// The simulated time of a batch run in hours: twice the host's simulation
// time when that is above 0, else 100 hours.
double BatchSimulationTime(double hostHours);

enum class BatchRunOutcome {
    Added,        // data<N>.set written, the run counted, set N filled
    LimitReached, // 20 runs exist; the limit was shown
    NoBatchName,  // the batch name is empty; the user was asked for one
    NotWritten,   // the run's input file could not be written (shown)
};

// Adds the current model as the next run of the batch being set up: writes
// its simulator input file data<N>.set and, only when that was written,
// counts the run and fills complex-parameter set N from the model.
BatchRunOutcome AddRunToBatch(const std::string& batchName);

// The folder of the batch list file and of the run files it names:
// <application data>/Ostrel/Welltide 3.5/temp/.
std::string BatchFolder();

// Writes the batch list file BatchFolder() + "data.set" (LF line ends):
// "BATCH", the number of runs, then for each run k its file
// BatchFolder() + "data<k>.set", "1 1 1 0" and "0". False, with nothing
// written, when the file cannot be created.
bool SetupBatchRun();

} // namespace vn
