/*
 * Reads and writes the single text a widget shows by testing its type in a fixed order: label,
 * button, group box, line edit, combo box, plain and rich text editors, then tab page, then
 * top-level window. ControlText and SetControlText test the types in the same order, so a text
 * that is read is written back to the same property. ShowsValue separately marks spin boxes and
 * their inner line edits.
 */
#include "ui/ControlText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace vn::ui {
namespace {
// The tab widget showing `page` and its index there, if it is a page.
QTabWidget* OwningTabWidget(const QWidget* page, int& index)
{
    // A page's parent is the tab widget's internal stack.
    const QWidget* stack = page->parentWidget();
    // tabs stays null when the page has no parent, or when the parent's parent is not a
    // QTabWidget.
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    index = tabs != nullptr ? tabs->indexOf(const_cast<QWidget*>(page)) : -1;
    // indexOf gives -1 for a widget nested deeper inside a page, so only a direct page counts as a
    // tab.
    return index >= 0 ? tabs : nullptr;
}
} // namespace

QString ControlText(const QWidget* control)
{
    if (control == nullptr)
        return {};
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    // Only widgets that match none of the typed cases reach the tab check, so a label that is
    // itself a tab page still gives its label text.
    int index = -1;
    if (QTabWidget* tabs = OwningTabWidget(control, index))
        return tabs->tabText(index);
    if (control->isWindow())
        return control->windowTitle();
    return {};
}

void SetControlText(QWidget* control, const QString& text)
{
    if (control == nullptr)
        return;
    int index = -1;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A non-editable combo shows its current item, which is left unchanged; the new text is
        // ignored.
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        // The text goes in as plain text, so any markup in it is shown literally.
        rich->setPlainText(text);
    } else if (QTabWidget* tabs = OwningTabWidget(control, index)) {
        tabs->setTabText(index, text);
    } else if (control->isWindow()) {
        control->setWindowTitle(text);
    }
}

bool ShowsValue(const QWidget* control)
{
    // qobject_cast of a null pointer gives null, so a null control falls through to false.
    if (qobject_cast<const QAbstractSpinBox*>(control) != nullptr)
        return true;
    const QWidget* parent = control != nullptr ? control->parentWidget() : nullptr;
    // A line edit counts only when its direct parent is a spin box, as with a spin box's own
    // editor.
    return qobject_cast<const QLineEdit*>(control) != nullptr &&
           qobject_cast<const QAbstractSpinBox*>(parent) != nullptr;
}
} // namespace vn::ui
