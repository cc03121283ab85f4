/*
 * Stores a check result on an entry widget as a dynamic property and tints the entry's base colour
 * to match. EntryMark reads the property back and treats an unmarked entry as passed, so marking a
 * fresh entry Passed changes nothing.
 */
#include "ui/WellEntryMarks.h"

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace vn::ui {
namespace {
constexpr const char* kMark = "vnCheckMark";
const QColor kErrorBackground(255, 200, 200);
const QColor kWarningBackground(255, 236, 170);
} // namespace

void MarkEntry(QWidget* entry, CheckImage result)
{
    // An unchanged mark returns early and leaves any palette set elsewhere alone.
    if (entry == nullptr || EntryMark(entry) == result)
        return;
    entry->setProperty(kMark, static_cast<int>(result));
    // Only the enabled looks change: a disabled entry keeps the style's
    // disabled background, marked or not.
    QPalette palette = entry->palette();
    // A default palette gives back the application's normal base colour for a passing entry.
    const QPalette normal;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor background = result == CheckImage::Failed ? kErrorBackground
                                  : result == CheckImage::Warning
                                      ? kWarningBackground
                                      : normal.color(group, QPalette::Base);
        palette.setColor(group, QPalette::Base, background);
    }
    entry->setPalette(palette);
}

CheckImage EntryMark(const QWidget* entry)
{
    const QVariant mark = entry->property(kMark);
    // An entry that never got the property reads as Passed.
    return mark.isValid() ? static_cast<CheckImage>(mark.toInt()) : CheckImage::Passed;
}
} // namespace vn::ui
