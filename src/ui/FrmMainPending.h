#pragma once

// Steps of the main window whose features are built by later changes. Each
// one says so once on standard error; the dialogs also tell the user, so that
// the place a model-check item leads to is visible. The change that builds
// the feature replaces it with the real operation.
namespace vn::ui {
// The marking of well entries whose checks fail, after the well panel is shown.
void MarkWellEntries();
// The node and layer configuration window.
void OpenNodeLayerDialog();
// Refilling the node and layer window's table after the nodes changed.
void UpdateNodeLayerDialog();
// Showing a node's row in the node and layer window.
void ShowNodeLayerRow(int iNode);
// One of the 3D view's commands (17 to 21: the keys F5 to F9).
void Run3DCommand(int iCommand);
} // namespace vn::ui
