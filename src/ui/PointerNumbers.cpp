#include "ui/PointerNumbers.h"

#include "base/UnitConversion.h"

namespace vn::ui {

std::string ShortenedNumber(std::string_view text, const NumberFormat& format)
{
    std::string result(text);
    if (result.find_first_of("eE") != std::string::npos || format.decimalSeparator.empty())
        return result;
    // The separator of the culture the number was written in: with a decimal
    // comma the cut happens at the comma as it does at the point.
    const std::size_t separator = result.find(format.decimalSeparator);
    if (separator == std::string::npos)
        return result;
    const std::size_t keep = separator + format.decimalSeparator.size() + 2;
    if (keep < result.size())
        result.resize(keep);
    return result;
}

std::string ShortDisplayValue(int iTitle, double value)
{
    return ShortenedNumber(CUnitConversion::DisplayStringValue(iTitle, value), UserNumberFormat());
}

} // namespace vn::ui
