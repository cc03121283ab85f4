#pragma once

#include <QString>

class QWidget;

// The one text a control shows, whatever kind of widget it is: the text of a
// label, button, line edit, combo box or text editor, a group box's title, a
// tab page's tab text, or else a window's caption. Widgets without such a text
// give an empty string and ignore a new one.
namespace vn::ui {
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
// True for widgets whose text is a value, not a designed text (spin boxes
// and their inner line edits): localisation leaves them alone.
bool ShowsValue(const QWidget* control);
} // namespace vn::ui
