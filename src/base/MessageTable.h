#pragma once

#include "base/StringTables.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Keyed string tables compiled into the module, one per culture. A table is
// named like the string resource it stands for ("VNNumDataPrep.WinFormStrings"
// for the messages, a window's class name for its control texts).
class CResourceManager {
  public:
    static constexpr const char* kWinFormStrings = "VNNumDataPrep.WinFormStrings";

    // `module` is where the tables come from; null means the module's own.
    explicit CResourceManager(std::string baseName, vn::StringTableSource module = nullptr);

    // The entry in the current culture, falling back to its language (for
    // "de-AT" the table "de") and then to "en-US"; nothing for an empty key, a
    // missing table or a missing key.
    std::optional<std::string> GetString(std::string_view key) const;
    // The entry, or the key itself when the table lacks it, so that a missing
    // entry shows up as its name instead of an empty message.
    std::string Text(std::string_view key) const;

    const std::string& BaseName() const { return m_baseName; }

  private:
    std::string m_baseName;
    vn::StringTableSource m_module;
};

// The user-interface culture ("en-US", "de-DE", ...): the override when one is
// set, else VNNUMDATAPREP_CULTURE, else LC_ALL / LC_MESSAGES / LANG.
std::string CurrentCulture();
// Forces a culture (tests); an empty string returns to the environment.
void SetCultureOverride(std::string culture);
// True when the current culture is not "en-US": windows then replace their
// designed control texts from their string tables.
bool CultureNeedsLocalisation();

namespace vn {
// Replaces "{0}", "{1}", ... in a message-table text by the arguments; "{{"
// and "}}" stand for single braces. A placeholder without an argument stays
// as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
} // namespace vn
