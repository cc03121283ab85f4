#pragma once

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

// Moving values between the panels' number boxes and the model through the
// unit titles.
namespace vn::ui {
// Shows an internal value in a box (and the unit label, when the label shows
// a text) and remembers the text shown.
void ShowValue(int iTitle, QLineEdit* box, QLabel* unit, double value);
// Marks the box invalid while the user types a text that gives no value
// through the title it was last shown with (ShowValue), and clears the mark
// when the text gives one.
void WatchTypedText(QLineEdit* box);
// The box's text as a value in internal units. A text that gives no value
// (not a number, or too large) marks the box invalid: the out-of-range colour
// and a tool-tip that says why; it gives nothing, so that the caller keeps
// the value in force. A text that gives a value clears that mark.
std::optional<double> TypedValue(QLineEdit* box, int iTitle);
// Stores the box's value (internal units) into `target` when the user changed
// the text since it was shown and it gives a value; a value shown rounded is
// not written back over the model's exact value. True when it stored.
bool ReadValue(QLineEdit* box, int iTitle, double& target);
// Marks a box and its labels as out of range (red) or in range (the normal
// text colour). A box marked invalid stays red either way.
void SetOutOfRange(QWidget* widget, bool outOfRange);
bool IsOutOfRange(const QWidget* widget);
// True while the box's text gives no value.
bool IsInvalid(const QWidget* widget);
} // namespace vn::ui
