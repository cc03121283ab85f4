/*
 * Keeps a fixed list that maps each string resource base name and culture to the function
 * producing its compiled string table, and finds an entry by the exact pair.
 */
#include "base/StringTables.h"

#include "base/strings/FormStrings.h"
#include "base/strings/WinFormStrings.h"

namespace vn {
namespace {
struct RegisteredTable {
    std::string_view baseName;
    std::string_view culture;
    // A function rather than the table itself, so a table is produced only when a lookup matches
    // its entry.
    const StringTable& (*table)();
};

// The message table and the control texts of each window, per culture.
constexpr RegisteredTable kTables[] = {
    {"VNNumDataPrep.WinFormStrings", "en-US", WinFormStrings_en_US},
    {"VNNumDataPrep.WinFormStrings", "de", WinFormStrings_de},
    {"CFrmMain", "en-US", CFrmMainStrings_en_US},
    {"CFrmMain", "de", CFrmMainStrings_de},
    {"CFrmNodeLayerConfig", "en-US", CFrmNodeLayerConfigStrings_en_US},
    {"CFrmNodeLayerConfig", "de", CFrmNodeLayerConfigStrings_de},
    {"CFrmInternalNoFlow", "en-US", CFrmInternalNoFlowStrings_en_US},
    {"CFrmInternalNoFlow", "de", CFrmInternalNoFlowStrings_de},
    {"CFrmBoundaryParamaterConfig", "en-US", CFrmBoundaryParamaterConfigStrings_en_US},
    {"CFrmBoundaryParamaterConfig", "de", CFrmBoundaryParamaterConfigStrings_de},
    {"CFrmRegionDelete", "en-US", CFrmRegionDeleteStrings_en_US},
    {"CFrmRegionDelete", "de", CFrmRegionDeleteStrings_de},
    {"CFrmRadialConfiguration", "en-US", CFrmRadialConfigurationStrings_en_US},
    {"CFrmRadialConfiguration", "de", CFrmRadialConfigurationStrings_de},
    {"CFrmModelScale", "en-US", CFrmModelScaleStrings_en_US},
    {"CFrmModelScale", "de", CFrmModelScaleStrings_de},
    {"CFrmReviewMsgBox", "en-US", CFrmReviewMsgBoxStrings_en_US},
    {"CFrmReviewMsgBox", "de", CFrmReviewMsgBoxStrings_de},
    {"CFrmMapCoordinates", "en-US", CFrmMapCoordinatesStrings_en_US},
    {"CFrmMapCoordinates", "de", CFrmMapCoordinatesStrings_de},
    {"BMPOptions", "en-US", BMPOptionsStrings_en_US},
    {"BMPOptions", "de", BMPOptionsStrings_de},
    {"CFrmHelp", "en-US", CFrmHelpStrings_en_US},
    {"CFrmHelp", "de", CFrmHelpStrings_de},
    {"CFrmImportTemplate", "en-US", CFrmImportTemplateStrings_en_US},
    {"CFrmImportTemplate", "de", CFrmImportTemplateStrings_de},
    {"CFrmImportTemplatePreview", "en-US", CFrmImportTemplatePreviewStrings_en_US},
    {"CFrmImportTemplatePreview", "de", CFrmImportTemplatePreviewStrings_de},
};
} // namespace

const StringTable* FindStringTable(std::string_view baseName, std::string_view culture)
{
    // A linear scan comparing both names exactly and case-sensitively; no fallback happens here,
    // so "de-DE" or "en" find nothing even though "de" and "en-US" are listed.
    for (const RegisteredTable& entry : kTables)
        if (entry.baseName == baseName && entry.culture == culture)
            return &entry.table();
    // Null whenever no entry matches both names.
    return nullptr;
}
} // namespace vn
