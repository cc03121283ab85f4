#pragma once

#include "base/Platform.h"

// Message boxes and file dialogs as Qt dialogs, owned by the active window;
// images decoded by Qt's image readers.
class QtPlatform final : public vn::IPlatformServices {
  public:
    std::optional<MapBitmap> LoadImage(const std::string& path) override;

    // Installs the Qt services; when the module runs non-interactively,
    // services that show no dialog (messages to standard error) but still
    // decode images.
    static void InstallUnlessNonInteractive();

  protected:
    vn::MessageAnswer DoShowMessage(const std::string& text, const std::string& caption,
                                    vn::MessageButtons buttons, vn::MessageIcon icon) override;
    std::optional<std::string> DoOpenFileName(const vn::FileDialogRequest& request) override;
    std::optional<std::string> DoSaveFileName(const vn::FileDialogRequest& request) override;
};

// Decodes an image file with Qt into 32-bit ARGB pixels; nothing when the
// file cannot be read or decoded.
std::optional<MapBitmap> LoadImageWithQt(const std::string& path);
