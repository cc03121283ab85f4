#pragma once

#include "base/StringTables.h"

namespace vn {
// The control texts of each window, in a table named after the window's
// class. Keys are a control's name followed by ".Text" (a grid column's name
// followed by ".HeaderText"); the window's own name gives its caption. A tool
// button's ".Text" entry holds the tooltip it shows; a control's name followed
// by ".ToolTip" gives the tool-tip of a control that shows no text (a toolbar,
// a menu button).
const StringTable& CFrmMainStrings_en_US();
const StringTable& CFrmMainStrings_de();
const StringTable& CFrmNodeLayerConfigStrings_en_US();
const StringTable& CFrmNodeLayerConfigStrings_de();
const StringTable& CFrmInternalNoFlowStrings_en_US();
const StringTable& CFrmInternalNoFlowStrings_de();
const StringTable& CFrmBoundaryParamaterConfigStrings_en_US();
const StringTable& CFrmBoundaryParamaterConfigStrings_de();
const StringTable& CFrmRegionDeleteStrings_en_US();
const StringTable& CFrmRegionDeleteStrings_de();
const StringTable& CFrmRadialConfigurationStrings_en_US();
const StringTable& CFrmRadialConfigurationStrings_de();
const StringTable& CFrmModelScaleStrings_en_US();
const StringTable& CFrmModelScaleStrings_de();
const StringTable& CFrmReviewMsgBoxStrings_en_US();
const StringTable& CFrmReviewMsgBoxStrings_de();
// The map's georeferencing point dialog and its options dialog
// (MapFormStrings.cpp).
const StringTable& CFrmMapCoordinatesStrings_en_US();
const StringTable& CFrmMapCoordinatesStrings_de();
const StringTable& BMPOptionsStrings_en_US();
const StringTable& BMPOptionsStrings_de();
const StringTable& CFrmHelpStrings_en_US();
const StringTable& CFrmHelpStrings_de();
const StringTable& CFrmImportTemplateStrings_en_US();
const StringTable& CFrmImportTemplateStrings_de();
const StringTable& CFrmImportTemplatePreviewStrings_en_US();
const StringTable& CFrmImportTemplatePreviewStrings_de();
} // namespace vn
