/*
 * Looks up localised texts: CurrentCulture takes an override, then the VNNUMDATAPREP_CULTURE
 * variable, then the locale variables, and CResourceManager searches that culture's table, then
 * "en-US", then falls back to the key itself.
 */
#include "host/MessageTable.h"

#include "host/StringTables.h"

#include <cstdlib>
#include <utility>

namespace {
std::string& CultureOverride()
{
    static std::string culture;
    return culture;
}

// "de_DE.UTF-8@euro" -> "de-DE"; "C" and "POSIX" mean the invariant "en-US".
std::string CultureFromLocaleName(std::string_view name)
{
    // find_first_of gives npos when neither '.' nor '@' occurs, and substr then keeps the whole
    // name.
    const auto end = name.find_first_of(".@");
    std::string culture(name.substr(0, end));
    if (culture.empty() || culture == "C" || culture == "POSIX")
        return "en-US";
    for (char& c : culture)
        if (c == '_')
            c = '-';
    return culture;
}

const char* FirstSetVariable(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES or LANG decide.
        if (value != nullptr && *value != '\0')
            return value;
    }
    return nullptr;
}
} // namespace

std::string CurrentCulture()
{
    if (!CultureOverride().empty())
        return CultureOverride();
    if (const char* forced = FirstSetVariable({"VNNUMDATAPREP_CULTURE"}))
        return forced;
    if (const char* locale = FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}))
        return CultureFromLocaleName(locale);
    return "en-US";
}

void SetCultureOverride(std::string culture)
{
    CultureOverride() = std::move(culture);
}

CResourceManager::CResourceManager(std::string baseName) : m_baseName(std::move(baseName)) {}

std::optional<std::string> CResourceManager::GetString(std::string_view key) const
{
    if (key.empty())
        return std::nullopt;
    const std::string culture = CurrentCulture();
    // For "de-DE" with no table of its own, the "en-US" text is used.
    for (const std::string& candidate : {culture, std::string("en-US")}) {
        if (const vn::StringTable* table = vn::FindStringTable(m_baseName, candidate)) {
            if (auto it = table->find(key); it != table->end())
                return std::string(it->second);
        }
    }
    return std::nullopt;
}

// A key no table has is shown as it is, so a missing text stays visible rather than blank.
std::string CResourceManager::Text(std::string_view key) const
{
    return GetString(key).value_or(std::string(key));
}
