/*
 * Helpers that give the main window's small dialogs a common frame, font, named controls and
 * OK/Cancel row, then localise them. Call SetUpSmallDialog first, then build the controls with
 * NamedLabel, NamedButton and OkCancelRow and lay them out. Call FinishSmallDialog last, because
 * it needs the layout and the object names already in place.
 */
#include "ui/SmallDialog.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace vn::ui {

void SetUpSmallDialog(QDialog* dialog, const char* className, const char* caption)
{
    // Object names are the keys LoadResourceString looks up (name plus ".Text"), so they must
    // match the string table.
    dialog->setObjectName(QString::fromLatin1(className));
    dialog->setWindowTitle(QString::fromLatin1(caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setFont(QFont(QStringLiteral("Carlito"), 11));
}

QLabel* NamedLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = NamedButton(dialog, "btnOK", "&OK");
    ok->setDefault(true);
    cancel = NamedButton(dialog, "btnCancel", "&Cancel");
    // OK is left unconnected here, so the dialog's own code decides what accepting does.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void FinishSmallDialog(QDialog* dialog, const char* className)
{
    // A dialog without a layout is not fixed to the size of its contents.
    if (dialog->layout() != nullptr)
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (CultureNeedsLocalisation())
        vn::LoadResourceString(dialog, className);
}

} // namespace vn::ui
