#pragma once

#include <exception>

namespace vn {
// Shows the failure of a host call as an error message ("Error", error icon).
void ReportHostCallFailure(const char* text);

// Runs a call that came from the host so that no exception ever reaches it:
// any failure is shown as an error message and the call returns normally.
template <typename Call> void GuardHostCall(const char* failureText, Call&& call) noexcept
{
    try {
        call();
    } catch (...) {
        try {
            ReportHostCallFailure(failureText);
        } catch (...) {
            // Nothing is left that could report it; the host must not see it.
        }
    }
}

inline constexpr const char* kTaskFailed = "An error occurred while performing the task";
} // namespace vn
