/*
 * Routes the core's message boxes and file dialogs through one replaceable IPlatformServices
 * object, falling back to a standard-error implementation when none is installed. The public
 * ShowMessage, OpenFileName and SaveFileName wrappers hold an OpenDialog guard around the
 * protected Do* call, so ModalDialogOpen reports true for the whole dialog, nested ones included.
 */
#include "base/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vn {
namespace {
IPlatformServices* g_installed = nullptr;
} // namespace

IPlatformServices& Platform()
{
    // A function-local static built on first use, so Platform() works even before any SetPlatform
    // call.
    static StandardErrorPlatform standardError;
    return g_installed != nullptr ? *g_installed : standardError;
}

IPlatformServices* SetPlatform(IPlatformServices* services)
{
    IPlatformServices* previous = g_installed;
    g_installed = services;
    return previous;
}

bool NonInteractive()
{
    const char* value = std::getenv("VNNUMDATAPREP_NONINTERACTIVE");
    // Only the exact text "1" counts; "true" or "yes" leave dialogs allowed.
    return value != nullptr && std::strcmp(value, "1") == 0;
}

MessageAnswer NeutralAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
        return MessageAnswer::OK;
    case MessageButtons::OKCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    // Reached only for a value outside the enumerators, which still gets the cautious Cancel.
    return MessageAnswer::Cancel;
}

std::string OneLineMessage(const std::string& caption, const std::string& text)
{
    std::string line = caption + ": ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            line += "\\n";
            // A "\r\n" pair yields one "\n", while a lone '\r' or '\n' yields one each:
            // "a\r\nb\nc" becomes "a\nb\nc".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    return line;
}

namespace {
// A count rather than a flag, so a dialog opened from inside another keeps ModalDialogOpen true
// until the outer one closes too.
int modalDialogsOpen = 0;

// Counts a dialog open for as long as it lives, exceptions included.
class OpenDialog {
  public:
    OpenDialog() { ++modalDialogsOpen; }
    ~OpenDialog() { --modalDialogsOpen; }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
};
} // namespace

bool ModalDialogOpen()
{
    return modalDialogsOpen > 0;
}

MessageAnswer IPlatformServices::ShowMessage(const std::string& text, const std::string& caption,
                                             MessageButtons buttons, MessageIcon icon)
{
    const OpenDialog open;
    return DoShowMessage(text, caption, buttons, icon);
}

std::optional<std::string> IPlatformServices::OpenFileName(const FileDialogRequest& request)
{
    const OpenDialog open;
    return DoOpenFileName(request);
}

std::optional<std::string> IPlatformServices::SaveFileName(const FileDialogRequest& request)
{
    const OpenDialog open;
    return DoSaveFileName(request);
}

MessageAnswer StandardErrorPlatform::DoShowMessage(const std::string& text,
                                                   const std::string& caption,
                                                   MessageButtons buttons, MessageIcon /*icon*/)
{
    const std::string line = OneLineMessage(caption, text) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The icon is ignored and nothing waits for input: the result is the answer that changes
    // nothing.
    return NeutralAnswer(buttons);
}

std::optional<std::string> StandardErrorPlatform::DoOpenFileName(const FileDialogRequest&)
{
    return std::nullopt;
}

std::optional<std::string> StandardErrorPlatform::DoSaveFileName(const FileDialogRequest&)
{
    return std::nullopt;
}

std::optional<MapBitmap> StandardErrorPlatform::LoadImage(const std::string&)
{
    return std::nullopt;
}

} // namespace vn
