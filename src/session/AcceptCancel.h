#pragma once

// What accepting or cancelling the main window does to the model, the page's
// files and the host record.
namespace vn {
// Accept: with a closed outline, writes the simulator input file of run 0 and
// (unless a batch is being set up) the settings file. Only when every file was
// written does it mark the data initialised and to be saved, and write the
// fluid type and the model type back into the host record; a failed write
// leaves the marks as they were and returns false so that the window stays
// open.
bool AcceptModel();
// With a closed outline: writes the simulator input file of run 0 and
// (unless a batch is being set up) the settings file, and marks the data to
// be saved. False when a file could not be written (its error was shown).
bool WriteModelFiles();
// After the window closed with OK: the runtime object's multiphase option
// mirrors the host's global data object again (without one, it is the option
// the window opened with).
void FinishAccept();
// Cancel: the data count as not initialised, and the fluid type and multiphase
// option the window opened with come back.
void CancelModel();
} // namespace vn
