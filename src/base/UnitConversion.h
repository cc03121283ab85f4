#pragma once

#include "base/StringTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One unit title: a physical quantity with its symbol, unit label, range and
// the linear conversion between internal and display units.
struct TITLE_DATA {
    std::string szTitleName;
    std::string szTitleSymbol;
    double dLower = 0.0;
    double dUpper = 0.0;
    std::string szUnitName;
    double dShift = 0.0;
    double dMultiply = 0.0;
    std::string szFloatFormat;
    std::string szExpFormat;
    int32_t iReserved1 = 0; // lower bound kind: 0 none, 1 exclusive, 2 inclusive
    int32_t iReserved2 = 0; // upper bound kind
};

// The host's 31 titles; title n is element n - 1.
struct TITLEDATA_VNNumDataPrep {
    static constexpr int kTitles = 31;
    std::array<TITLE_DATA, kTitles> getTitleData{};
    int32_t iNoOfTitles = 0;
};

// Unit conversion, reading and displaying values, range checks and the lookup
// of localised texts. Numbers the user types or sees follow the user's
// regional settings (the user-interface culture); numbers in files follow
// "en-US". Nothing here depends on the process's C locale.
class CUnitConversion {
  public:
    // The table in force, replaced each time the host copies its titles in.
    static TITLEDATA_VNNumDataPrep TitleData_VN;

    // The title record itself (not a copy). Numbers outside 1..31 give a
    // blank record that is not part of the table.
    static TITLE_DATA& bGetTitleData(int iTitleID);

    // user = (internal + shift) * multiply, and back. A title with shift and
    // multiply both -1 converts between specific and API gravity; a blank
    // title (multiply 0) converts as identity.
    static double fConvertInternalToUserUnit(const TITLE_DATA& title, double fInternalValue);
    static double fConvertUserToInternalUnit(const TITLE_DATA& title, double fUserValue);
    // True for a title that converts specific gravity to API gravity: shift
    // and multiply both -1 (within 1e-8 held in single precision).
    static bool bIsApiGravityTitle(const TITLE_DATA& title);

    // --- Reading values -----------------------------------------------------

    // What a typed text gives: its value in internal units, or, when it gives
    // none, the message-table key of the reason.
    struct TypedValue {
        std::optional<double> value;
        std::string_view faultKey;
    };
    static constexpr std::string_view kNotANumberKey = "ST_VALUE_NOT_A_NUMBER";
    static constexpr std::string_view kTooLargeKey = "ST_VALUE_TOO_LARGE";
    // A typed value in the user's regional settings converted to internal
    // units with title `iUnits`. Text that does not parse is not a number; a
    // magnitude above the single-precision range, or one whose conversion
    // leaves the range of double, is too large. A magnitude below the normal
    // single-precision range reads as 0.
    static TypedValue ReadTypedValue(std::string_view szText, int iUnits);
    // ReadTypedValue for callers that take a number in every case: a text
    // that gives no value counts as a typed 0.
    static double fValidateForDoubleValue(std::string_view szText, int iUnits);
    // A number in the user's regional settings, every number style accepted;
    // 0 for text that does not parse.
    static double dValidateValue(std::string_view szText);
    // A number in "en-US" conventions (files); 0 for text that does not parse.
    static double ConvertStringToDouble(std::string_view szText);
    // A decimal integer (files). Throws std::invalid_argument for bad text and
    // std::out_of_range for a value outside int.
    static int ConvertStringToInt(std::string_view szText);

    // --- Displaying values --------------------------------------------------

    // The text DisplayParameterValue shows for an internal value: converted
    // to user units, "0" for exactly 0, else in the title's display form
    // ("%.7g", "%g", "%.4e"; anything else as "%g").
    static std::string DisplayParameterText(int iParameterID, double fParam);
    // The display text for tooltips, read-outs and grid cells: user units,
    // general form with 15 significant digits.
    static std::string DisplayStringValue(int iParameterID, double fParam);
    // Removes trailing fractional zeros and then a trailing '.'; texts
    // without '.' and texts in exponent form come back unchanged.
    static std::string RemoveExpZeros(std::string_view szText);

    // The range check of an internal value. On failure a range message such
    // as "0 < phi <= 1" and "\r\n" are appended to szError, except for a title
    // number outside the table, which fails silently.
    static bool bValidateTitleValue(int iTitleID, double dTitleValue, std::string& szError);

    // --- Localised texts ----------------------------------------------------

    // One entry of the string table `strBaseName` of a module (null: this
    // module) in the current culture; nothing for an empty key, a missing
    // table or a missing key.
    static std::optional<std::string> szLoadString(std::string_view strStringID,
                                                   std::string_view strBaseName,
                                                   vn::StringTableSource objAssembly = nullptr);
};
