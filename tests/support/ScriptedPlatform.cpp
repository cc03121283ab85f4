#include "ScriptedPlatform.h"

ScriptedPlatform::ScriptedPlatform() : m_previous(vn::SetPlatform(this)) {}

ScriptedPlatform::~ScriptedPlatform()
{
    vn::SetPlatform(m_previous);
}

vn::MessageAnswer ScriptedPlatform::ShowMessage(const std::string& text, const std::string& caption,
                                                vn::MessageButtons buttons, vn::MessageIcon icon)
{
    messages.push_back(Message{text, caption, buttons, icon});
    if (answers.empty())
        return vn::NeutralAnswer(buttons);
    const vn::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::OpenFileName(const vn::FileDialogRequest&)
{
    if (openFileAnswers.empty())
        return std::nullopt;
    auto answer = openFileAnswers.front();
    openFileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::SaveFileName(const vn::FileDialogRequest&)
{
    if (saveFileAnswers.empty())
        return std::nullopt;
    auto answer = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return answer;
}
