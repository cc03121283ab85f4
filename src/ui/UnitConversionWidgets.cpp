// The operations of CUnitConversion that read or write widgets.
#include "ui/UnitConversionWidgets.h"
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "ui/ControlText.h"

#include <QToolButton>
#include <QWidget>

void vn::DisplayParameterValue(int iParameterID, QWidget* cControlID, QWidget* cUnitID,
                               double fParam)
{
    vn::ui::SetControlText(cControlID, QString::fromStdString(CUnitConversion::DisplayParameterText(
                                           iParameterID, fParam)));
    // A unit label left empty in the layout (the skin box's) stays empty.
    if (cUnitID != nullptr && !vn::ui::ControlText(cUnitID).isEmpty())
        vn::ui::SetControlText(
            cUnitID,
            QString::fromStdString(CUnitConversion::bGetTitleData(iParameterID).szUnitName));
}

double vn::fGetDialogValue(const QWidget* hEditBox, int iUnits)
{
    return CUnitConversion::fValidateForDoubleValue(vn::ui::ControlText(hEditBox).toStdString(),
                                                    iUnits);
}

void vn::LoadResourceString(QWidget* CtrlObj, std::string_view strBaseName,
                            vn::StringTableSource objAssembly)
{
    if (CtrlObj == nullptr)
        return;
    const QString name = CtrlObj->objectName();
    // Tool buttons that show an action are localised through their action;
    // Qt's own inner widgets ("qt_...") and value boxes carry no designed text.
    const auto* toolButton = qobject_cast<const QToolButton*>(CtrlObj);
    const bool designed = !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
                          !vn::ui::ShowsValue(CtrlObj) &&
                          (toolButton == nullptr || toolButton->defaultAction() == nullptr);
    if (designed && !vn::ui::ControlText(CtrlObj).isEmpty()) {
        const std::string key = name.toStdString() + ".Text";
        if (const auto text = CUnitConversion::szLoadString(key, strBaseName, objAssembly))
            vn::ui::SetControlText(CtrlObj, QString::fromStdString(*text));
    }
    if (designed && !CtrlObj->toolTip().isEmpty()) {
        const std::string key = name.toStdString() + ".ToolTip";
        if (const auto tip = CUnitConversion::szLoadString(key, strBaseName, objAssembly))
            CtrlObj->setToolTip(QString::fromStdString(*tip));
    }
    const QList<QWidget*> children = CtrlObj->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Windows owned by this one (dialogs, menus) have tables of their own.
    for (QWidget* child : children)
        if (!child->isWindow())
            LoadResourceString(child, strBaseName, objAssembly);
}
