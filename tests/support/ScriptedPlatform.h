#pragma once

#include "base/Platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Platform services for tests: records every message with its caption, icon
// and buttons, answers questions and file dialogs from queues (the answer
// that changes nothing once a queue is empty), records the file dialogs it was
// asked for, and decodes only the images a test put in `images` (by path).
// Installed for its lifetime.
class ScriptedPlatform final : public vn::IPlatformServices {
  public:
    struct Message {
        std::string text;
        std::string caption;
        vn::MessageButtons buttons;
        vn::MessageIcon icon;
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    std::optional<MapBitmap> LoadImage(const std::string& path) override;

    std::vector<Message> messages;
    std::vector<vn::FileDialogRequest> openFileRequests;
    std::map<std::string, MapBitmap> images;
    std::deque<vn::MessageAnswer> answers;
    std::deque<std::optional<std::string>> openFileAnswers;
    std::deque<std::optional<std::string>> saveFileAnswers;
    // Runs while a message is open, after it was recorded: a test runs an
    // event loop here, as a real message box does.
    std::function<void()> whileMessageOpen;

  protected:
    vn::MessageAnswer DoShowMessage(const std::string& text, const std::string& caption,
                                    vn::MessageButtons buttons, vn::MessageIcon icon) override;
    std::optional<std::string> DoOpenFileName(const vn::FileDialogRequest& request) override;
    std::optional<std::string> DoSaveFileName(const vn::FileDialogRequest& request) override;

  private:
    vn::IPlatformServices* m_previous;
};
