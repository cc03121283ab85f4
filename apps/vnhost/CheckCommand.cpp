/*
 * Prints the model check of a page folder. CheckPage reads the page's settings and runs the
 * exported model check, passing PrintItem as the callback for every tree item. PrintItem formats
 * each line through CheckItemLine.
 */
#include "CheckCommand.h"

#include "PageSettings.h"

#include <cstdio>

namespace vnhost {
namespace {
const char* Status(int image)
{
    switch (image) {
    case 0:
        return "[ok]";
    case 1:
        return "[FAILED]";
    default:
        return "[warning]";
    }
}

void PrintItem(int32_t depth, int32_t image, const char* text, const char* explanation,
               void* /*user*/)
{
    // A negative depth marks the verdict rather than a tree item.
    if (depth < 0) {
        std::printf("Verdict: %s\n", text);
        return;
    }
    std::printf("%s\n", CheckItemLine(depth, image, text, explanation).c_str());
}
} // namespace

std::string CheckItemLine(int depth, int image, const std::string& text,
                          const std::string& explanation)
{
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += Status(image);
    line += ' ';
    line += text;
    if (explanation.empty())
        return line;
    line += ": ";
    // Any run of CR and LF becomes one space, or none if the text already ends in a space:
    // "a\r\nb" gives "a b".
    bool breakPending = false;
    for (const char c : explanation) {
        if (c == '\r' || c == '\n') {
            breakPending = true;
            continue;
        }
        if (breakPending && line.back() != ' ')
            line += ' ';
        breakPending = false;
        line += c;
    }
    return line;
}

int CheckPage(const ModuleApi& api, void* window, const std::string& page, double simulationTime)
{
    VORONELVariables flags{};
    if (ReadPageSettings(api, page, simulationTime, flags) != PageSettings::Read)
        return 1;
    std::printf("Model check of %s\n", page.c_str());
    return api.DisplayModelCheck(window, PrintItem, nullptr) == 1 ? 0 : 1;
}
} // namespace vnhost
