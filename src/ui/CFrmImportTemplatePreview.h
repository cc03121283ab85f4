#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class C2DCalculation;
class CFileManager;
class CTemplatePreviewBox;
class QLabel;
class QListWidget;
class QPushButton;

// The template browser with its live preview. From the standard library the
// user picks a reservoir type (a folder of the run-time folder's
// StdTemplates) and a template in it; from the user's own templates, a file
// in the folder an open-file dialog chose. Each template selected is read
// into the live model and drawn in the preview box; Import keeps it, Cancel
// (or closing the window) clears the reservoir again.
class CFrmImportTemplatePreview final : public QDialog {
  public:
    // `source`: CFrmImportTemplate::kStandardLibrary or kUserTemplates.
    CFrmImportTemplatePreview(C2DCalculation& engine, CFileManager& files, int source,
                              QWidget* parent = nullptr);
    ~CFrmImportTemplatePreview() override;

    // Finds the templates (the library's folder, or the user's file through
    // the open-file dialog) and shows the dialog modally. Rejected without
    // showing it when the library's folder is missing or the user cancels
    // the file dialog.
    int Run();

    // The standard library's folder: <run-time folder>/StdTemplates/, or ""
    // when the host recorded no run-time folder.
    static QString StandardLibraryFolder();
    // The help page beside a template: its path with the extension replaced
    // by ".htm", whatever the extension's case; the rest keeps its case.
    static QString HelpPagePath(const QString& templatePath);

    QLabel* lblReservoirType = nullptr;
    QListWidget* lstReservoirTypes = nullptr;
    QLabel* lblTemplates = nullptr;
    QListWidget* lstTemplates = nullptr;
    CTemplatePreviewBox* picPreview = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnImport = nullptr;

    // How often a template was read for the preview (a repaint reads none).
    int iTemplateReads = 0;

  protected:
    void reject() override;

  private:
    bool OpenStandardLibrary();
    bool Browse();
    void ListTemplates(const QString& folder, const QString& select);
    void ReservoirTypeChanged();
    void TemplateChanged();
    void ShowHelpPage();
    void ShowError(const char* textKey, const char* captionKey) const;

    C2DCalculation& m_engine;
    CFileManager& m_files;
    int m_source;
    QString m_folder;
    // The file shown, as it was when it was read.
    QString m_shownPath;
    qint64 m_shownSize = -1;
    QDateTime m_shownTime;
};
