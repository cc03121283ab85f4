/*
 * Looks a string up by key in a named table through CResourceManager. An empty key or any standard
 * exception gives no result.
 */
#include "base/MessageTable.h"
#include "base/UnitConversion.h"

#include <exception>

std::optional<std::string> CUnitConversion::szLoadString(std::string_view strStringID,
                                                         std::string_view strBaseName,
                                                         vn::StringTableSource objAssembly)
{
    // A lookup never fails outward: the designed text then stands.
    try {
        // An empty key returns before any resource manager is built.
        if (strStringID.empty())
            return std::nullopt;
        const CResourceManager resources{std::string(strBaseName), objAssembly};
        return resources.GetString(strStringID);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
