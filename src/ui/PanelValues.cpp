#include "ui/PanelValues.h"
#include "ui/UnitConversionWidgets.h"

#include "base/UnitConversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace vn::ui {
namespace {
constexpr const char* kShownText = "vnShownText";
constexpr const char* kOutOfRange = "vnOutOfRange";
} // namespace

void ShowValue(int iTitle, QLineEdit* box, QLabel* unit, double value)
{
    if (box == nullptr)
        return;
    vn::DisplayParameterValue(iTitle, box, unit, value);
    box->setProperty(kShownText, box->text());
}

bool ReadValue(const QLineEdit* box, int iTitle, double& target)
{
    if (box == nullptr)
        return false;
    const QVariant shown = box->property(kShownText);
    if (shown.isValid() && shown.toString() == box->text())
        return false;
    target = vn::fGetDialogValue(box, iTitle);
    return true;
}

void SetOutOfRange(QWidget* widget, bool outOfRange)
{
    if (widget == nullptr || IsOutOfRange(widget) == outOfRange)
        return;
    widget->setProperty(kOutOfRange, outOfRange);
    QPalette palette = widget->palette();
    const QPalette normal = QPalette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        palette.setColor(QPalette::Active, role,
                         outOfRange ? QColor(Qt::red) : normal.color(QPalette::Active, role));
        palette.setColor(QPalette::Inactive, role,
                         outOfRange ? QColor(Qt::red) : normal.color(QPalette::Inactive, role));
    }
    widget->setPalette(palette);
}

bool IsOutOfRange(const QWidget* widget)
{
    return widget != nullptr && widget->property(kOutOfRange).toBool();
}
} // namespace vn::ui
