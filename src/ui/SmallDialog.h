#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// What the small dialogs of the main window have in common: their frame and
// font, named controls, the OK and Cancel row, and their texts in the user's
// language.
namespace vn::ui {
// Names the dialog after its class, gives it its English caption, the
// window font and a fixed frame without minimise, maximise or help button.
void SetUpSmallDialog(QDialog* dialog, const char* className, const char* caption);
QLabel* NamedLabel(QWidget* parent, const char* name, const char* text);
QPushButton* NamedButton(QWidget* parent, const char* name, const char* text);
// "&OK" (the default button) and "&Cancel" at the right of a row; Cancel
// rejects the dialog.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);
// Once the controls exist: the dialog keeps the size of its contents, and
// takes its texts from the string table named after its class when the
// culture is not English.
void FinishSmallDialog(QDialog* dialog, const char* className);
} // namespace vn::ui
