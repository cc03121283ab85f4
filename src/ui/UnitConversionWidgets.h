#pragma once

#include "base/StringTables.h"

#include <string_view>

class QWidget;

// The unit conversions that read or write widgets: values shown in and read
// from text boxes through a unit title, and control texts from a string table.
namespace vn {
// Shows an internal value in a control and the title's unit label in
// `cUnitID`, but only when that label already shows a text.
void DisplayParameterValue(int iParameterID, QWidget* cControlID, QWidget* cUnitID, double fParam);
// The control's text as a typed value in internal units.
double fGetDialogValue(const QWidget* hEditBox, int iUnits);
// Localises a control and, recursively, its children from the string table
// `strBaseName`: key = control name + ".Text"; a tool-tip from the key
// control name + ".ToolTip".
void LoadResourceString(QWidget* CtrlObj, std::string_view strBaseName,
                        vn::StringTableSource objAssembly = nullptr);
} // namespace vn
