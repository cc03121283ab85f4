#pragma once

#include "ModuleApi.h"

#include <string>

// `vnhost template save` and `vnhost template import`: templates through the
// module's exports, without a window on screen.
namespace vnhost {
// Reads the page's settings file and writes the model as the template
// `file`. Exit code 0 when written, 1 when the page's settings file is
// missing or unreadable or the template could not be written.
int SaveTemplate(const ModuleApi& api, void* window, const std::string& page,
                 const std::string& file, double simulationTime);
// Reads the template `file` into the window's model as the import dialog
// does and saves the page as OK does. Exit code 0 when saved, 1 when the
// template could not be read or the page not saved.
int ImportTemplate(const ModuleApi& api, void* window, const std::string& file);
} // namespace vnhost
