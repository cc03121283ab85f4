// Help of the main window: the help window on a path, and the help topics of
// the tabs in the help folder under the host's run-time folder.
#include "ui/CFrmMain.h"

#include "ui/CFrmHelp.h"

#include <QTextBrowser>

#include <filesystem>

std::string CFrmMain::HelpTopicPath(int iTopic) const
{
    const std::filesystem::path folder(vn::GetRunTimeFolder());
    return (folder / "help" / "wtide" / (std::to_string(iTopic) + ".html")).string();
}

void CFrmMain::ShowHelp(const std::string& strHelpPath)
{
    CFrmHelp help(this);
    help.SetHelpFilePath(strHelpPath);
    help.exec();
}

void CFrmMain::ShowTopicHelp()
{
    // One help window beside the main window, showing the current topic.
    auto* help = findChild<CFrmHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new CFrmHelp(this);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setModal(false);
    }
    help->SetHelpFilePath(HelpTopicPath(m_iCurrentHelpid));
    help->show();
    help->raise();
}
