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
    if (entry == nullptr || EntryMark(entry) == result)
        return;
    entry->setProperty(kMark, static_cast<int>(result));
    QPalette palette = entry->palette();
    const QColor normal = QPalette().color(QPalette::Base);
    const QColor background = result == CheckImage::Failed    ? kErrorBackground
                              : result == CheckImage::Warning ? kWarningBackground
                                                              : normal;
    palette.setColor(QPalette::Base, background);
    entry->setPalette(palette);
}

CheckImage EntryMark(const QWidget* entry)
{
    const QVariant mark = entry->property(kMark);
    return mark.isValid() ? static_cast<CheckImage>(mark.toInt()) : CheckImage::Passed;
}
} // namespace vn::ui
