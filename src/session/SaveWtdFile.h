#pragma once

namespace vn {

// The command the host's menu-handler window takes for saving its document,
// and its parameters.
inline constexpr unsigned kHostCommandMessage = 273;
inline constexpr unsigned long long kHostSaveCommand = 4;

// Saves the current model into the host document while a batch is being set
// up, without changing the page's settings file for good: the settings file
// is backed up, written from the model, the host is asked to save its
// document (the host saves the page, settings file included, before the call
// returns) and the backup is put back. Without a settings file before, the
// written one stays. A settings file that cannot be written, or a host that
// takes no save command, posts nothing; the failure is shown and the result
// is false.
bool SaveWtdFile();

} // namespace vn
