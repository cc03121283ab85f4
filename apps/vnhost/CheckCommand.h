#pragma once

#include "ModuleApi.h"

#include <string>

// `vnhost check`: the model check of a page folder, printed as an indented
// tree.
namespace vnhost {
// One printed line of the tree: two spaces per level, the status in brackets
// ("ok", "FAILED", "warning"), the item's text and, after a colon, its
// explanation with every line break turned into a space.
std::string CheckItemLine(int depth, int image, const std::string& text,
                          const std::string& explanation);
// Reads the page's settings file through the exports, runs the model check
// of the window and prints its tree and verdict. Exit code 0 when the model
// is valid, 1 when it is not or the settings file cannot be read.
int CheckPage(const ModuleApi& api, void* window, const std::string& page, double simulationTime);
} // namespace vnhost
