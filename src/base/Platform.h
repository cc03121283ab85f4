#pragma once

#include "base/MapBitmap.h"

#include <optional>
#include <string>

// Platform facilities the core needs: message boxes, questions, file dialogs
// and decoding map images. The window layer installs a Qt implementation; tests install a
// scripted one; without either, messages go to standard error.
namespace vn {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MessageAnswer { OK, Cancel, Yes, No };

struct FileDialogRequest {
    std::string title;
    std::string filter;    // "Settings (*.set);;All files (*)"
    std::string directory; // start folder, may be empty
    std::string fileName;  // proposed name (save dialogs)
};

class IPlatformServices {
  public:
    virtual ~IPlatformServices() = default;
    // Shows a modal message box and returns the button the user pressed.
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons, MessageIcon icon);
    // The chosen file, or nothing when the dialog was cancelled.
    std::optional<std::string> OpenFileName(const FileDialogRequest& request);
    std::optional<std::string> SaveFileName(const FileDialogRequest& request);
    // Decodes an image file (JPEG, GIF, BMP, TIFF...) into its size and
    // pixels; nothing when the file cannot be read or decoded.
    virtual std::optional<MapBitmap> LoadImage(const std::string& path) = 0;

  protected:
    // The dialogs themselves; the public operations above count them open.
    virtual MessageAnswer DoShowMessage(const std::string& text, const std::string& caption,
                                        MessageButtons buttons, MessageIcon icon) = 0;
    virtual std::optional<std::string> DoOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> DoSaveFileName(const FileDialogRequest& request) = 0;
};

// True while a message box or a file dialog is open. Its event loop still
// delivers paint, resize and input events to the windows behind it, in the
// middle of the operation that opened it: event handlers check this and
// neither change the view nor start an operation meanwhile.
bool ModalDialogOpen();

// The services in force: the installed ones, or the standard-error services.
IPlatformServices& Platform();
// Installs services (null returns to standard error) and returns the previous
// installation. The caller keeps ownership.
IPlatformServices* SetPlatform(IPlatformServices* services);

// True when VNNUMDATAPREP_NONINTERACTIVE=1: no dialog may ever open.
bool NonInteractive();

// The answer that changes nothing: No, Cancel, or OK for a plain message.
MessageAnswer NeutralAnswer(MessageButtons buttons);

// "<caption>: <text>" on one line, line breaks written as "\n".
std::string OneLineMessage(const std::string& caption, const std::string& text);

// Writes every message to standard error and answers every question with the
// answer that changes nothing; file dialogs are cancelled. Without an image
// library it decodes no image.
class StandardErrorPlatform : public IPlatformServices {
  public:
    std::optional<MapBitmap> LoadImage(const std::string& path) override;

  protected:
    MessageAnswer DoShowMessage(const std::string& text, const std::string& caption,
                                MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> DoOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> DoSaveFileName(const FileDialogRequest& request) override;
};

} // namespace vn
