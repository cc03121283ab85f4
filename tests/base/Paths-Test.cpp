/*
 * Checks that VoronelSetPath joins a folder and the settings file name with exactly one forward
 * slash, turning backslashes into slashes and giving the bare name for an empty folder.
 */
#include "base/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, SettingsFileOfAPageFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "voronel.set"},
        {"/data/page", "/data/page/voronel.set"},
        {"/data/page/", "/data/page/voronel.set"},
        {"page", "page/voronel.set"},
        {"C:\\wells\\page\\", "C:/wells/page/voronel.set"},
        {"/", "/voronel.set"},
    };
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(vn::VoronelSetPath(folder), path) << '"' << folder << '"';
}
