/*
 * Resolves the UI culture from a test override, an environment variable or the POSIX locale
 * variables. Keyed strings are looked up through a chain of culture tables. GetString asks the
 * table source for each culture in the chain and returns the first entry found, while Text falls
 * back to the key. FormatText fills numbered placeholders in such a text.
 */
#include "base/MessageTable.h"

#include "base/StringTables.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {
std::string& CultureOverride()
{
    // Empty means no override; SetCultureOverride writes it and CurrentCulture reads it first.
    static std::string culture;
    return culture;
}

// "de_DE.UTF-8@euro" -> "de-DE"; "C" and "POSIX" mean the invariant "en-US".
std::string CultureFromLocaleName(std::string_view name)
{
    // Everything from the first '.' (codeset) or '@' (modifier) onward is cut off.
    const auto end = name.find_first_of(".@");
    std::string culture(name.substr(0, end));
    if (culture.empty() || culture == "C" || culture == "POSIX")
        return "en-US";
    for (char& c : culture)
        if (c == '_')
            c = '-';
    return culture;
}

// "DE-de" -> "de-DE": the language in lower case, the region in upper case.
std::string CanonicalCulture(std::string_view culture)
{
    std::string out(culture);
    // Without a dash, dash is npos, so every character counts as language and is lower-cased: "EN"
    // gives "en".
    const std::size_t dash = out.find('-');
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (i < dash && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (dash != std::string::npos && i > dash && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The tables asked in turn: the culture, its language, then "en-US".
std::vector<std::string> CultureFallbacks(std::string_view culture)
{
    std::vector<std::string> chain;
    const std::string canonical = CanonicalCulture(culture);
    // For "de-AT" the chain is "de-AT", "de", "en-US"; for "en-US" it is only "en-US"; for "en" it
    // is "en", "en-US", since the language equals the canonical name.
    if (!canonical.empty())
        chain.push_back(canonical);
    const std::string language = canonical.substr(0, canonical.find('-'));
    if (!language.empty() && language != canonical)
        chain.push_back(language);
    if (canonical != "en-US")
        chain.push_back("en-US");
    return chain;
}

const char* FirstSetVariable(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const char* value = std::getenv(name);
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

bool CultureNeedsLocalisation()
{
    return CanonicalCulture(CurrentCulture()) != "en-US";
}

CResourceManager::CResourceManager(std::string baseName, vn::StringTableSource module)
    : m_baseName(std::move(baseName)), m_module(module != nullptr ? module : vn::FindStringTable)
{
}

std::optional<std::string> CResourceManager::GetString(std::string_view key) const
{
    if (key.empty())
        return std::nullopt;
    // The chain is rebuilt on every call, so a change of override or environment takes effect at
    // once.
    for (const std::string& culture : CultureFallbacks(CurrentCulture())) {
        if (const vn::StringTable* table = m_module(m_baseName, culture)) {
            if (auto it = table->find(key); it != table->end())
                return std::string(it->second);
        }
    }
    return std::nullopt;
}

std::string CResourceManager::Text(std::string_view key) const
{
    return GetString(key).value_or(std::string(key));
}

namespace vn {
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A doubled brace is written once and both characters are consumed.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            std::size_t index = 0;
            bool number = close != std::string_view::npos && close > i + 1;
            for (std::size_t k = i + 1; number && k < close; ++k) {
                // The k - i > 3 test allows at most three index digits, so "{1234}" is never a
                // placeholder.
                if (pattern[k] < '0' || pattern[k] > '9' || k - i > 3)
                    number = false;
                else
                    index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
            }
            // Otherwise only this '{' is written and the scan goes on from the next character, so
            // the rest of the placeholder is copied unchanged.
            if (number && index < args.size()) {
                out += *(args.begin() + index);
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace vn
