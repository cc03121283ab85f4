#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Moving values between the panels' number boxes and the model through the
// unit titles.
namespace vn::ui {
// Shows an internal value in a box (and the unit label, when the label shows
// a text) and remembers the text shown.
void ShowValue(int iTitle, QLineEdit* box, QLabel* unit, double value);
// Stores the box's value (internal units) into `target` when the user changed
// the text since it was shown; a value shown rounded is not written back
// over the model's exact value. True when it stored.
bool ReadValue(const QLineEdit* box, int iTitle, double& target);
// Marks a box and its labels as out of range (red) or in range (the normal
// text colour).
void SetOutOfRange(QWidget* widget, bool outOfRange);
bool IsOutOfRange(const QWidget* widget);
} // namespace vn::ui
