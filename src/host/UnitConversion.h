#pragma once

#include <array>
#include <cstdint>
#include <string>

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
};
