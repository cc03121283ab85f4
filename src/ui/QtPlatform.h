#pragma once

#include "host/Platform.h"

// Message boxes and file dialogs as Qt dialogs, owned by the active window.
class QtPlatform final : public vn::IPlatformServices {
  public:
    vn::MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                  vn::MessageButtons buttons, vn::MessageIcon icon) override;
    std::optional<std::string> OpenFileName(const vn::FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const vn::FileDialogRequest& request) override;

    // Installs the Qt services unless the module runs non-interactively.
    static void InstallUnlessNonInteractive();
};
