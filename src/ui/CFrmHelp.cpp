/*
 * Builds the help dialog as one text browser that fills the window, and loads a page into it on
 * request. Links to outside pages open outside the dialog. A local file that does not exist is
 * reported in a message box and is not loaded.
 */
#include "ui/CFrmHelp.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "base/UnitConversion.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CFrmHelp::CFrmHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName("CFrmHelp");
    setWindowTitle("Voronel Data Prep help");
    setFont(QFont(QStringLiteral("Carlito"), 11));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("webBrowser1");
    m_browser->setMinimumSize(20, 20);
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(962, 712);
    if (CultureNeedsLocalisation())
        vn::LoadResourceString(this, "CFrmHelp");
}

void CFrmHelp::SetHelpFilePath(const std::string& path)
{
    const QString text = QString::fromStdString(path);
    const QUrl url = QUrl::fromUserInput(text, QString(), QUrl::AssumeLocalFile);
    // Only local paths are checked for existence; any other address goes to the browser as given.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        vn::Platform().ShowMessage("The help file " + path + " could not be found.", "",
                                   vn::MessageButtons::OK, vn::MessageIcon::None);
        return;
    }
    m_browser->setSource(url);
}
