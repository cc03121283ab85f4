// Help of the main window: the help window on a path, and the help topics of
// the tabs in the help folder under the host's run-time folder.
#include "ui/CFrmMain.h"

#include "base/Platform.h"
#include "ui/CFrmHelp.h"

#include <QTextBrowser>

#include <cstdio>
#include <filesystem>
#include <iterator>

std::string CFrmMain::HelpTopicPath(int iTopic) const
{
    const std::filesystem::path folder(vn::GetRunTimeFolder());
    return (folder / "help" / "wtide" / (std::to_string(iTopic) + ".html")).string();
}

int CFrmMain::HelpTopicOfTab(int tab)
{
    // Geometry, well, materials, run mode; the model check reports on the
    // whole model and has no page: it opens the first page, the geometry.
    constexpr int kTopics[] = {415, 416, 417, 418};
    return tab >= 0 && tab < static_cast<int>(std::size(kTopics)) ? kTopics[tab] : kTopics[0];
}

void CFrmMain::ShowHelp(const std::string& strHelpPath)
{
    // Nobody is there to close a modal help window: name the page instead.
    if (vn::NonInteractive()) {
        std::fprintf(stderr, "Help: %s\n", strHelpPath.c_str());
        return;
    }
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
