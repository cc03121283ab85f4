#pragma once

// Steps of the main window whose features are built by later changes. Each
// one does nothing and says so once on standard error; the change that builds
// the feature replaces it with the real operation.
namespace vn::ui {
// The model-check tree of the "Model Check" tab.
void DisplayModelCheck();
// The batch step of OK while a batch is being set up.
void AddRunToBatch();
// The marking of well entries whose checks fail, after the well panel is shown.
void MarkWellEntries();
} // namespace vn::ui
