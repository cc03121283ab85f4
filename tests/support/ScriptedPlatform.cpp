/*
 * Test platform services. The constructor installs this object and keeps the services it replaced;
 * the destructor reinstalls them, so instances can nest. A message is recorded before its scripted
 * answer is taken, and file dialogs take their answers from their own queues.
 */
#include "ScriptedPlatform.h"

ScriptedPlatform::ScriptedPlatform() : m_previous(vn::SetPlatform(this)) {}

ScriptedPlatform::~ScriptedPlatform()
{
    vn::SetPlatform(m_previous);
}

vn::MessageAnswer ScriptedPlatform::DoShowMessage(const std::string& text,
                                                  const std::string& caption,
                                                  vn::MessageButtons buttons, vn::MessageIcon icon)
{
    messages.push_back(Message{text, caption, buttons, icon});
    // Runs before an answer is taken, so the callback already sees the message in messages and may
    // still push the answer it should get.
    if (whileMessageOpen)
        whileMessageOpen();
    // With no scripted answer, the neutral answer for the buttons shown is returned, so an
    // unscripted question changes nothing.
    if (answers.empty())
        return vn::NeutralAnswer(buttons);
    const vn::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {
// The next scripted file, or a cancelled dialog once the queue is empty.
std::optional<std::string> NextFile(std::deque<std::optional<std::string>>& queue)
{
    if (queue.empty())
        return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
}
} // namespace

std::optional<std::string> ScriptedPlatform::DoOpenFileName(const vn::FileDialogRequest& request)
{
    openFileRequests.push_back(request);
    return NextFile(openFileAnswers);
}

std::optional<std::string> ScriptedPlatform::DoSaveFileName(const vn::FileDialogRequest&)
{
    return NextFile(saveFileAnswers);
}

std::optional<MapBitmap> ScriptedPlatform::LoadImage(const std::string& path)
{
    const auto image = images.find(path);
    if (image == images.end())
        return std::nullopt;
    return image->second;
}
