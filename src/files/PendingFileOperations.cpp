// File operations that are not built yet. Each one does nothing, says so on
// standard error (once per operation, so that repeated calls do not flood the
// output) and reports failure; the change that builds the file format
// replaces it here.
#include "files/CFileManager.h"

#include <cstdio>
#include <set>
#include <string>

namespace {
bool NotBuiltYet(const char* operation)
{
    static std::set<std::string> said;
    if (said.insert(operation).second)
        std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; no file was read or written.\n",
                     operation);
    return false;
}
} // namespace

bool CFileManager::WriteInterfaceFile(int /*iBatchNum*/)
{
    return NotBuiltYet("Writing the simulator input file");
}
