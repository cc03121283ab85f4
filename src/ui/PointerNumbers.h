#pragma once

#include "base/NumberText.h"

#include <string>
#include <string_view>

// The numbers the drawing panel shows in its tooltips and in the cursor
// read-out: short, in the user's units and the user's number format.
namespace vn::ui {

// Cuts a number text two characters after its first decimal separator (the
// one of `format`), without rounding, so that at most two decimals remain. A
// number in exponent form is kept whole, and so is a text without the
// separator.
std::string ShortenedNumber(std::string_view text, const NumberFormat& format);

// An internal value of a title (length: vn::kTitleLength) in display units,
// shortened as above in the user's number format.
std::string ShortDisplayValue(int iTitle, double value);

} // namespace vn::ui
