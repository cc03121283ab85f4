#pragma once

// Steps of the main window whose features are built by later changes. Each
// one says so once on standard error. The change that builds the feature
// replaces it with the real operation.
namespace vn::ui {
// The marking of well entries whose checks fail, after the well panel is shown.
void MarkWellEntries();
} // namespace vn::ui
