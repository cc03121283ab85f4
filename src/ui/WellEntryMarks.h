#pragma once

#include "model/records/CheckNode.h"

class QWidget;

// The well tab's marks on the entries whose check fails: errors and warnings
// each have their background, a passing entry the normal one.
namespace vn::ui {
void MarkEntry(QWidget* entry, CheckImage result);
// The mark an entry carries.
CheckImage EntryMark(const QWidget* entry);
} // namespace vn::ui
