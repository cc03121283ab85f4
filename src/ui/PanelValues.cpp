/*
 * Keeps number boxes and the model in step by storing per-box state as dynamic Qt properties: the
 * text last shown, the title it was shown with, the out-of-range and invalid marks, and the box's
 * own tool-tip while an error tip covers it. ShowValue writes and records. TypedValue sets or
 * clears the invalid mark, and WatchTypedText runs it on each keystroke. ReadValue writes back
 * only edited text. Colour is recomputed from both marks whenever either changes.
 */
#include "ui/PanelValues.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"
#include "base/UnitConversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace vn::ui {
namespace {
// Property names under which the functions below keep a box's state, so no wrapper class is
// needed.
constexpr const char* kShownText = "vnShownText";
constexpr const char* kOutOfRange = "vnOutOfRange";
constexpr const char* kInvalid = "vnInvalid";
constexpr const char* kOwnToolTip = "vnOwnToolTip";
constexpr const char* kTitle = "vnTitle";

// Red while the widget is out of range or its text gives no value, else the
// normal text colour.
void Colour(QWidget* widget)
{
    // Both marks feed one colour, so clearing one leaves the box red while the other still holds.
    const bool red = IsOutOfRange(widget) || IsInvalid(widget);
    QPalette palette = widget->palette();
    // A default palette supplies the normal colours, so restoring does not depend on what the
    // widget held while red.
    const QPalette normal = QPalette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        palette.setColor(QPalette::Active, role,
                         red ? QColor(Qt::red) : normal.color(QPalette::Active, role));
        palette.setColor(QPalette::Inactive, role,
                         red ? QColor(Qt::red) : normal.color(QPalette::Inactive, role));
    }
    widget->setPalette(palette);
}

// Marks the box invalid with the reason as its tool-tip (its own tool-tip is
// kept aside), or clears the mark and gives its own tool-tip back.
void SetInvalid(QLineEdit* box, std::string_view faultKey)
{
    const bool invalid = !faultKey.empty();
    // The own tool-tip is saved only on the first fault; saving on a later fault would store the
    // error tip and lose the original.
    if (invalid && !IsInvalid(box))
        box->setProperty(kOwnToolTip, box->toolTip());
    if (invalid)
        box->setToolTip(QString::fromStdString(
            CResourceManager(CResourceManager::kWinFormStrings).Text(faultKey)));
    else if (IsInvalid(box))
        box->setToolTip(box->property(kOwnToolTip).toString());
    // The tip is updated above on every call, since the reason can change between two faults; the
    // mark and colour change only on a transition.
    if (IsInvalid(box) == invalid)
        return;
    box->setProperty(kInvalid, invalid);
    Colour(box);
}
} // namespace

void ShowValue(int iTitle, QLineEdit* box, QLabel* unit, double value)
{
    if (box == nullptr)
        return;
    box->setProperty(kTitle, iTitle);
    vn::DisplayParameterValue(iTitle, box, unit, value);
    // The remembered text lets ReadValue tell an untouched, possibly rounded display from a user
    // edit.
    box->setProperty(kShownText, box->text());
    SetInvalid(box, {});
}

void WatchTypedText(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        // Boxes never passed to ShowValue have no title and are left alone.
        if (const QVariant title = box->property(kTitle); title.isValid())
            TypedValue(box, title.toInt());
    });
}

std::optional<double> TypedValue(QLineEdit* box, int iTitle)
{
    const CUnitConversion::TypedValue typed =
        CUnitConversion::ReadTypedValue(box->text().toStdString(), iTitle);
    SetInvalid(box, typed.faultKey);
    return typed.value;
}

bool ReadValue(QLineEdit* box, int iTitle, double& target)
{
    if (box == nullptr)
        return false;
    const QVariant shown = box->property(kShownText);
    // Example: a model value of 1.23456 shown as 1.23 and left untouched is not written back as
    // 1.23.
    if (shown.isValid() && shown.toString() == box->text())
        return false;
    const std::optional<double> value = TypedValue(box, iTitle);
    if (value)
        target = *value;
    return value.has_value();
}

void SetOutOfRange(QWidget* widget, bool outOfRange)
{
    if (widget == nullptr || IsOutOfRange(widget) == outOfRange)
        return;
    widget->setProperty(kOutOfRange, outOfRange);
    Colour(widget);
}

bool IsOutOfRange(const QWidget* widget)
{
    return widget != nullptr && widget->property(kOutOfRange).toBool();
}

bool IsInvalid(const QWidget* widget)
{
    return widget != nullptr && widget->property(kInvalid).toBool();
}
} // namespace vn::ui
