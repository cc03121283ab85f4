// File operations that are not built yet. Each one does nothing, says so on
// standard error and reports failure; the change that builds the file format
// replaces it here.
#include "files/CFileManager.h"

#include <cstdio>

namespace {
bool NotBuiltYet(const char* operation)
{
    std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; no file was read or written.\n",
                 operation);
    return false;
}
} // namespace

bool CFileManager::ReadVoronelIniFile()
{
    return NotBuiltYet("Reading the settings file");
}

bool CFileManager::WriteVoronelIniFile()
{
    return NotBuiltYet("Writing the settings file");
}
