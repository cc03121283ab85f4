#pragma once

#include <optional>
#include <string>

// The registry stand-in: an INI file. Each registry key is a section whose
// name is the key path with '/' separators; values are "name=value" lines.
// The file is VNNUMDATAPREP_REGISTRY when set, else
// $XDG_CONFIG_HOME/VNNumDataPrep/registry.ini (default ~/.config).
namespace vn {
std::string RegistryFilePath();
// The key path formed from its parts; empty parts and doubled separators
// collapse, and Windows '\' separators become '/'.
std::string RegistryKeyPath(const std::string& keyLocation, const std::string& iniFile,
                            const std::string& conf);
// The value, or nothing when the file, the key or the value is missing. The
// module only reads the registry; the host (its installer) writes it.
std::optional<std::string> ReadRegistryValue(const std::string& keyPath, const std::string& name);
} // namespace vn
