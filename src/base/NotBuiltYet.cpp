#include "base/NotBuiltYet.h"

#include <cstdio>
#include <set>
#include <string>

void vn::NotBuiltYet(const char* operation)
{
    static std::set<std::string> said;
    if (said.insert(operation).second)
        std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; nothing was done.\n", operation);
}
