#pragma once

#include <string>

// The host's side of the registry stand-in: an INI file in which an installed
// host records where it lives, for the module to read. Each registry key is a
// section named by the key path ("Software/VNHost/VNHost/Conf"); each value is
// a "name=value" line in its section. vnhost writes the file itself, as a
// host's installer writes the registry, without any code of the module.
namespace vnhost {
// Where vnhost records its run-time folder: the four strings it hands to
// CFrmMain_SetVNRegData (configuration, value name, program key, key
// location).
inline constexpr const char* kRegConf = "Conf";
inline constexpr const char* kRegName = "RunTimeFolder";
inline constexpr const char* kRegIniFile = "VNHost";
inline constexpr const char* kRegKeyLocation = "Software/VNHost";

// The file the module reads: $VNNUMDATAPREP_REGISTRY when set, else
// registry.ini in the folder VNNumDataPrep of the XDG config home
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config).
std::string RegistryFile();
// Sets the value `name` of the key `key`; the key and the file (with its
// folders) are created when missing and every other line is kept. False when
// the file cannot be written.
bool SetRegistryValue(const std::string& key, const std::string& name, const std::string& value);
// Records the run-time folder under the key and value name above.
bool RecordRunTimeFolder(const std::string& folder);
} // namespace vnhost
