/*
 * Reads integer and number fields through the unit conversion routines; an unreadable integer or a
 * failed condition ends the read through the derived reader's value error.
 */
#include "files/FieldLineReader.h"

#include "base/UnitConversion.h"

int FieldLineReader::IntField(std::string_view field) const
{
    int value = 0;
    try {
        value = CUnitConversion::ConvertStringToInt(field);
    } catch (const std::exception&) {
        // Only the first 40 characters are quoted, so a long field keeps the message short.
        ValueError("'" + std::string(field.substr(0, 40)) + "' is not an integer");
    }
    return value;
}

double FieldLineReader::DoubleField(std::string_view field)
{
    return CUnitConversion::ConvertStringToDouble(field);
}

void FieldLineReader::Require(bool condition, const char* what) const
{
    if (!condition)
        ValueError(what);
}
