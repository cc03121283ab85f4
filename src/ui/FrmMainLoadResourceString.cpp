/*
 * Replaces an action's tooltip (type 1) or its text (types 2 to 6) with the string the table holds
 * under its object name plus ".Text". It does nothing when the action is null or has no name, when
 * that text is already empty, for any other type, or when no string is found.
 */
#include "base/UnitConversion.h"
#include "ui/CFrmMain.h"

#include <QAction>

void CFrmMain::LoadResourceString(QAction* Control, int iCtrlType, std::string_view strBaseName,
                                  vn::StringTableSource objAssembly)
{
    if (Control == nullptr || Control->objectName().isEmpty())
        return;
    const bool tooltip = iCtrlType == 1;
    const bool text = iCtrlType >= 2 && iCtrlType <= 6;
    if (!tooltip && !text)
        return;
    if (tooltip ? Control->toolTip().isEmpty() : Control->text().isEmpty())
        return;
    const std::string key = Control->objectName().toStdString() + ".Text";
    const auto localised = CUnitConversion::szLoadString(key, strBaseName, objAssembly);
    if (!localised)
        return;
    if (tooltip)
        Control->setToolTip(QString::fromStdString(*localised));
    else
        Control->setText(QString::fromStdString(*localised));
}
