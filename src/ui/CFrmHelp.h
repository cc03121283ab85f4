#pragma once

#include <QDialog>

#include <string>

class QTextBrowser;

// The help window: one help page, or any file or address, in a text browser.
class CFrmHelp final : public QDialog {
    Q_OBJECT
  public:
    explicit CFrmHelp(QWidget* parent = nullptr);

    // Lets the viewer open the given file or address; a refusal is shown in a
    // plain message box and the window still opens.
    void SetHelpFilePath(const std::string& path);

    QTextBrowser* Browser() const { return m_browser; }

  private:
    QTextBrowser* m_browser = nullptr;
};
