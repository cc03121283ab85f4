#pragma once

#include "files/CFileManager.h"
#include "session/ModuleState.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// Reads the example page's settings file into the model through a copy in a
// folder of its own (reading also writes the page's simulator input file).
// The test program defines VN_SOURCE_DIR.
inline bool ReadExamplePage()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vn_example_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(VN_SOURCE_DIR) / "examples/page/voronel.set",
                               folder / "voronel.set");
    vn::PagePath() = folder.string() + "/";
    const bool read = CFrmMainStatics::objCFileManager->ReadVoronelIniFile();
    std::filesystem::remove_all(folder);
    return read;
}
