/*
 * Previews templates for import. For the standard library it lists reservoir-type folders, and for
 * user templates it browses to a folder, then lists the .wtl files found there. Run fills the
 * lists before the dialog is shown. Selecting a template reads it into the engine's own model, so
 * Import keeps what was read and reject reinitialises the reservoir. bTemplatePreview stays set
 * for the dialog's lifetime.
 */
#include "ui/CFrmImportTemplatePreview.h"

#include "base/HostServices.h"
#include "base/MessageTable.h"
#include "base/Paths.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"
#include "session/TemplateImport.h"
#include "ui/CFrmHelp.h"
#include "ui/CFrmImportTemplate.h"
#include "ui/SmallDialog.h"
#include "ui/TemplatePreviewBox.h"
#include "ui/UnitConversionWidgets.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CFrmImportTemplatePreview::CFrmImportTemplatePreview(C2DCalculation& engine, CFileManager& files,
                                                     int source, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_files(files), m_source(source)
{
    const bool standard = source == CFrmImportTemplate::kStandardLibrary;
    vn::ui::SetUpSmallDialog(this, "CFrmImportTemplatePreview", "");
    setWindowTitle(QString::fromStdString(
        engine.RTData->resManager.Text(standard ? "ST_TEMPLATE_STANDARD" : "ST_TEMPLATE_USER")));
    lblReservoirType = vn::ui::NamedLabel(this, "lblReservoirType", "Reservoir Type");
    lstReservoirTypes = new QListWidget(this);
    lstReservoirTypes->setObjectName(QStringLiteral("lstReservoirTypes"));
    lblTemplates = vn::ui::NamedLabel(this, "lblTemplates", "Select a template");
    lstTemplates = new QListWidget(this);
    lstTemplates->setObjectName(QStringLiteral("lstTemplates"));
    picPreview = new CTemplatePreviewBox(engine, this);
    btnBrowse = vn::ui::NamedButton(this, "btnBrowse", "&Browse");
    btnCancel = vn::ui::NamedButton(this, "btnCancel", "&Cancel");
    btnHelp = vn::ui::NamedButton(this, "btnHelp", "&Help");
    btnImport = vn::ui::NamedButton(this, "btnImport", "&Import");
    // Enter imports, but Import stays disabled until a template reads completely.
    btnImport->setDefault(true);

    auto* lists = new QVBoxLayout;
    lists->addWidget(lblReservoirType);
    lists->addWidget(lstReservoirTypes);
    lists->addWidget(lblTemplates);
    lists->addWidget(lstTemplates);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);
    auto* layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addWidget(picPreview, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);

    // The standard library is browsed by type folders and user templates by Browse, so only the
    // matching controls show.
    lblReservoirType->setVisible(standard);
    lstReservoirTypes->setVisible(standard);
    btnBrowse->setVisible(!standard);
    // TemplateChanged enables these once a template is read and a help page exists beside it.
    btnImport->setEnabled(false);
    btnHelp->setEnabled(false);
    lstReservoirTypes->setMinimumWidth(220);
    resize(760, 460);

    connect(lstReservoirTypes, &QListWidget::currentRowChanged, this,
            &CFrmImportTemplatePreview::ReservoirTypeChanged);
    connect(lstTemplates, &QListWidget::currentRowChanged, this,
            &CFrmImportTemplatePreview::TemplateChanged);
    connect(btnBrowse, &QPushButton::clicked, this, &CFrmImportTemplatePreview::Browse);
    connect(btnHelp, &QPushButton::clicked, this, &CFrmImportTemplatePreview::ShowHelpPage);
    // Accepts directly, because the model already holds the template read for the preview.
    connect(btnImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &CFrmImportTemplatePreview::reject);
    if (CultureNeedsLocalisation())
        vn::LoadResourceString(this, "CFrmImportTemplatePreview");

    // The main window's panel keeps its last frame while the preview owns
    // the model.
    m_engine.RTData->bTemplatePreview = true;
}

// Clears both flags however the dialog ended, so neither outlives it.
CFrmImportTemplatePreview::~CFrmImportTemplatePreview()
{
    m_engine.RTData->bTemplatePreview = false;
    m_engine.RTData->bViewingTemplate = false;
}

// If no library folder is found or no file is chosen, the dialog is rejected without being shown,
// which also reinitialises the model.
int CFrmImportTemplatePreview::Run()
{
    const bool found =
        m_source == CFrmImportTemplate::kStandardLibrary ? OpenStandardLibrary() : Browse();
    if (!found) {
        reject();
        return QDialog::Rejected;
    }
    return exec();
}

// For example, a run-time folder /opt/app gives /opt/app/StdTemplates/, and no run-time folder
// gives an empty result.
QString CFrmImportTemplatePreview::StandardLibraryFolder()
{
    const std::string runTime = vn::GetRunTimeFolder();
    if (runTime.empty())
        return {};
    return QString::fromStdString(vn::WithTrailingSeparator(vn::ToNativeSeparators(runTime)) +
                                  "StdTemplates/");
}

// Replaces the suffix after the last dot with htm, so a.b.wtl gives a.b.htm. A name without a
// suffix gets .htm appended.
QString CFrmImportTemplatePreview::HelpPagePath(const QString& templatePath)
{
    const QFileInfo info(templatePath);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return templatePath + QStringLiteral(".htm");
    return templatePath.left(templatePath.size() - suffix.size()) + QStringLiteral("htm");
}

bool CFrmImportTemplatePreview::OpenStandardLibrary()
{
    // A run-time folder that is missing is never taken as the current
    // folder: the library must be where the host is installed.
    const QString folder = StandardLibraryFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        ShowError("ST_ERROR_TEMP1", "ST_ERROR_TEMP2");
        return false;
    }
    m_folder = folder;
    // Each subfolder is one type, sorted ignoring case. Selecting row 0 fires
    // ReservoirTypeChanged, which lists that type's templates.
    const QStringList types =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    lstReservoirTypes->addItems(types);
    if (!types.isEmpty())
        lstReservoirTypes->setCurrentRow(0);
    return true;
}

// A cancelled or empty choice returns false and leaves the lists alone. Otherwise the chosen
// file's folder becomes m_folder, where the next browse starts, and its templates are listed with
// the chosen file selected.
bool CFrmImportTemplatePreview::Browse()
{
    vn::FileDialogRequest request;
    request.title = "Open";
    request.filter = "Wtd Template Library (*.wtl)";
    request.directory =
        m_folder.isEmpty() ? CFileManager::TemplateFolder() : m_folder.toStdString();
    const std::optional<std::string> chosen = vn::Platform().OpenFileName(request);
    if (!chosen || chosen->empty())
        return false;
    const QFileInfo file(QString::fromStdString(*chosen));
    m_folder = file.absolutePath() + QLatin1Char('/');
    ListTemplates(m_folder, file.fileName());
    return true;
}

// Selects the named file, or row 0 when the name is empty or absent. Setting the row fires
// TemplateChanged, and an empty list fires nothing, so TemplateChanged is called directly to clear
// the preview.
void CFrmImportTemplatePreview::ListTemplates(const QString& folder, const QString& select)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.wtl")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    lstTemplates->clear();
    lstTemplates->addItems(names);
    const int chosen = select.isEmpty() ? 0 : std::max<int>(0, names.indexOf(select));
    if (!names.isEmpty())
        lstTemplates->setCurrentRow(chosen);
    else
        TemplateChanged();
}

void CFrmImportTemplatePreview::ReservoirTypeChanged()
{
    const QListWidgetItem* type = lstReservoirTypes->currentItem();
    if (type == nullptr)
        return;
    ListTemplates(StandardLibraryFolder() + type->text() + QLatin1Char('/'), {});
}

void CFrmImportTemplatePreview::TemplateChanged()
{
    const QListWidgetItem* item = lstTemplates->currentItem();
    // The standard library uses the current type's folder; user templates use m_folder.
    const QString folder =
        m_source == CFrmImportTemplate::kStandardLibrary &&
                lstReservoirTypes->currentItem() != nullptr
            ? StandardLibraryFolder() + lstReservoirTypes->currentItem()->text() + QLatin1Char('/')
            : m_folder;
    if (item == nullptr) {
        // Nothing is shown, so the next template selected is read and shown
        // again, even the one shown before.
        m_shownPath.clear();
        btnImport->setEnabled(false);
        btnHelp->setEnabled(false);
        picPreview->ShowText({});
        return;
    }
    const QFileInfo file(folder + item->text());
    btnHelp->setEnabled(QFileInfo::exists(HelpPagePath(file.filePath())));
    // The file is read again only when it is another file, or changed.
    if (file.filePath() == m_shownPath && file.size() == m_shownSize &&
        file.lastModified() == m_shownTime)
        return;
    // Recorded before the read, so a template that failed is not read again until it changes.
    m_shownPath = file.filePath();
    m_shownSize = file.size();
    m_shownTime = file.lastModified();
    ++iTemplateReads;
    // The read replaces the engine's model. If it fails, the preview shows the ST_ERROR_TEMP4 text
    // instead.
    const bool read = vn::ReadTemplateForPreview(m_engine, m_files, m_shownPath.toStdString());
    // A template that was not read completely is never imported.
    btnImport->setEnabled(read);
    if (read)
        picPreview->ShowModel();
    else
        picPreview->ShowText(
            QString::fromStdString(m_engine.RTData->resManager.Text("ST_ERROR_TEMP4")));
}

// Opens the help page of the template last read, in a modal help window. It does nothing when no
// template was read or the page is missing.
void CFrmImportTemplatePreview::ShowHelpPage()
{
    const QString page = HelpPagePath(m_shownPath);
    if (m_shownPath.isEmpty() || !QFileInfo::exists(page))
        return;
    CFrmHelp help(this);
    help.SetHelpFilePath(page.toStdString());
    help.exec();
}

// Both texts are looked up by key in the engine's resource texts and shown with OK only.
void CFrmImportTemplatePreview::ShowError(const char* textKey, const char* captionKey) const
{
    const CResourceManager& texts = m_engine.RTData->resManager;
    vn::Platform().ShowMessage(texts.Text(textKey), texts.Text(captionKey), vn::MessageButtons::OK,
                               vn::MessageIcon::Error);
}

// Reinitialises the reservoir and its scale, then closes. It also runs when Run finds no source.
void CFrmImportTemplatePreview::reject()
{
    // Nothing of a template shown stays in the model.
    m_engine.InitialiseReservoir();
    m_engine.objView.ResetReservoirScale();
    m_engine.RTData->bViewingTemplate = false;
    QDialog::reject();
}
