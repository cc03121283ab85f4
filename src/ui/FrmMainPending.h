#pragma once

// Steps of the main window whose features are built by later changes. Each
// one says so once on standard error; the dialogs also tell the user, so that
// the place a model-check item leads to is visible. The change that builds
// the feature replaces it with the real operation.
namespace vn::ui {
// The marking of well entries whose checks fail, after the well panel is shown.
void MarkWellEntries();
// The node and layer configuration window (CFrmNodeLayerConfig.cpp): shown
// and brought to the front, refilled after the nodes or layers changed
// (quietly, also during drags), and shown on a node's row.
void OpenNodeLayerDialog();
void UpdateNodeLayerDialog();
void ShowNodeLayerRow(int iNode);
} // namespace vn::ui
