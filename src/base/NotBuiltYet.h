#pragma once

#include <string_view>

namespace vn {
// Says on standard error that `operation` is not built yet and what came of
// the call instead ("nothing was done", "nothing was drawn"): one line
// "VNNumDataPrep: <operation> is not built yet; <outcome>.", once per
// operation, so that a loop does not flood the output. Every placeholder of a
// feature that a later change builds calls it.
void NotBuiltYet(std::string_view operation, std::string_view outcome = "nothing was done");
} // namespace vn
