/*
 * Prints a one-line notice to standard error the first time each operation name is seen, keeping
 * the names already reported in a mutex-guarded set.
 */
#include "base/NotBuiltYet.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

void vn::NotBuiltYet(std::string_view operation, std::string_view outcome)
{
    static std::mutex mutex;
    static std::set<std::string, std::less<>> said;
    const std::lock_guard lock(mutex);
    if (!said.emplace(operation).second)
        return;
    const std::string line = "VNNumDataPrep: " + std::string(operation) + " is not built yet; " +
                             std::string(outcome) + ".\n";
    std::fputs(line.c_str(), stderr);
}
