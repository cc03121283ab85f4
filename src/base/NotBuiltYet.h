#pragma once

namespace vn {
// An operation whose subsystem is not built yet: does nothing and says so on
// standard error, once per operation, so that a loop does not flood the
// output. The change that builds the subsystem replaces the call.
void NotBuiltYet(const char* operation);
} // namespace vn
