// The template dialogs: the standard library and the user's templates with
// their preview, the import into the main window, the cancel that gives
// everything back, the read error in the preview and saving from the menu.
#include "FrmMainFixture.h"
#include "HostRegistry.h"
#include "ui/CFrmHelp.h"
#include "ui/CFrmImportTemplate.h"
#include "ui/CFrmImportTemplatePreview.h"
#include "ui/TemplatePreviewBox.h"

#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {
// Each subfolder of this folder is one reservoir type. The first test requires the subfolder to
// hold .wtl templates, each with a .htm help page beside it.
const std::filesystem::path kLibrary = std::filesystem::path(VN_RUNTIME_DIR) / "StdTemplates";

class ImportTemplateTest : public FrmMainFixture {
  protected:
    ImportTemplateTest()
    {
        // The previous value is kept so the destructor can restore it. When the variable was
        // unset, an empty value is stored and later set.
        const char* previous = std::getenv("VNNUMDATAPREP_REGISTRY");
        savedRegistry = previous != nullptr ? previous : "";
        // Points the registry file at the fixture's page folder for the duration of the test.
        setenv("VNNUMDATAPREP_REGISTRY", (page / "registry.ini").c_str(), 1);
        CFrmMainStatics::SetVNRegData(
            {vnhost::kRegConf, vnhost::kRegName, vnhost::kRegIniFile, vnhost::kRegKeyLocation});
        // The standard library path is found through the recorded runtime folder.
        // MissingRunTimeFolderIsTheTemplatePathError records other folders to reach the path
        // error.
        vnhost::RecordRunTimeFolder(VN_RUNTIME_DIR);
    }
    // Restores the variable saved in the constructor.
    ~ImportTemplateTest() override { setenv("VNNUMDATAPREP_REGISTRY", savedRegistry.c_str(), 1); }

    // Runs `step` on the modal dialog that opens next, once it is shown.
    static void OnNextDialog(std::function<void(QWidget*)> step)
    {
        // A zero-delay timer runs only once the event loop turns, which happens inside the modal
        // dialog's own loop. If no modal widget is active yet, the lambda posts itself again and
        // keeps doing so until one appears. step is captured by value because the lambda outlives
        // this call.
        QTimer::singleShot(0, [step] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                OnNextDialog(step);
                return;
            }
            step(dialog);
        });
    }
    static void SaveScreenshot(QWidget* dialog, const char* name)
    {
        // The folder is created first so that the save does not fail on a missing directory.
        std::filesystem::create_directories(VN_SCREENSHOT_DIR);
        // grab renders the dialog as it stands. A failed write shows up as a test failure, not as
        // a missing file found later.
        EXPECT_TRUE(dialog->grab().save(QString::fromLatin1(VN_SCREENSHOT_DIR "/") + name));
    }
    // Reads the file manager held in CFrmMainStatics, the same one the previews are given.
    CFileManager& files() const { return *CFrmMainStatics::objCFileManager; }

    std::string savedRegistry;
};

// Walks every type folder and every .wtl in it, reading each one into the model. Each type must
// have two or three templates, and there must be at least four types.
TEST_F(ImportTemplateTest, TheLibraryHasItsReservoirTypesEachWithTemplatesAndHelpPages)
{
    int types = 0;
    for (const auto& type : std::filesystem::directory_iterator(kLibrary)) {
        ++types;
        int templates = 0;
        for (const auto& file : std::filesystem::directory_iterator(type.path())) {
            if (file.path().extension() != ".wtl")
                continue;
            ++templates;
            std::filesystem::path help = file.path();
            help.replace_extension(".htm");
            EXPECT_TRUE(std::filesystem::exists(help)) << help;
            // Each one reads back completely.
            EXPECT_TRUE(files().ReadTemplateFile(file.path().string(), 2)) << file.path();
            EXPECT_GE(model().ResGeometry.iNumNodes, 4) << file.path();
        }
        EXPECT_GE(templates, 2) << type.path();
        EXPECT_LE(templates, 3) << type.path();
    }
    EXPECT_GE(types, 4);
    // Any message box raised while reading the library turns into a test failure, with its caption
    // and text.
    for (const auto& message : platform.messages)
        ADD_FAILURE() << message.caption << ": " << message.text;
}

TEST_F(ImportTemplateTest, StandardLibraryPreviewShowsTheFirstTemplateOfTheFirstType)
{
    CFrmImportTemplatePreview preview(engine(), files(), CFrmImportTemplate::kStandardLibrary,
                                      window.get());
    int shownNodes = 0;
    QString title;
    // The checks run inside preview.Run's modal loop, while the dialog is open. Values needed
    // afterwards are copied out to locals captured by reference.
    OnNextDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        EXPECT_EQ(preview.lstReservoirTypes->currentRow(), 0);
        EXPECT_EQ(preview.lstTemplates->currentRow(), 0);
        EXPECT_TRUE(preview.btnImport->isEnabled());
        EXPECT_TRUE(preview.btnHelp->isEnabled());
        EXPECT_FALSE(preview.btnBrowse->isVisible());
        // The whole box is drawn, the model fitted into it: a region's
        // colour fills the middle, the background the corner.
        const QImage& frame = preview.picPreview->Frame();
        // ASSERT returns only from this lambda, so the rest of the callback is skipped. In that
        // case Run is still waiting for the dialog to close.
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.size(), preview.picPreview->size());
        const QPoint middle(frame.width() / 2, frame.height() / 2);
        // Two pixels in from the bottom-right corner, where the fitted model leaves background.
        const QPoint corner(frame.width() - 2, frame.height() - 2);
        EXPECT_EQ(qAlpha(frame.pixel(corner)), 255);
        EXPECT_EQ(qAlpha(frame.pixel(middle)), 255);
        EXPECT_NE(frame.pixel(middle), frame.pixel(corner));
        shownNodes = model().ResGeometry.iNumNodes;
        // A type further down the list, looked at in a screenshot.
        preview.lstReservoirTypes->setCurrentRow(preview.lstReservoirTypes->count() - 1);
        QApplication::processEvents();
        SaveScreenshot(dialog, "import_standard_template.png");
        // Help shows the page beside the template.
        QString helpPage;
        // Posted before the click, because btnHelp->click() blocks in the help dialog's modal
        // loop. helpPage stays valid because the click returns only after the help dialog is
        // closed.
        QTimer::singleShot(0, [&helpPage] {
            auto* help = dynamic_cast<CFrmHelp*>(QApplication::activeModalWidget());
            ASSERT_NE(help, nullptr);
            helpPage = help->Browser()->source().toLocalFile();
            help->close();
        });
        preview.btnHelp->click();
        EXPECT_TRUE(helpPage.endsWith("/Rectangular/Rectangle 2 to 1 off-centre well.htm"))
            << helpPage.toStdString();
        // Accepting the preview ends Run with QDialog::Accepted.
        preview.btnImport->click();
    });
    EXPECT_EQ(preview.Run(), QDialog::Accepted);
    EXPECT_EQ(title, "Import Standard Template");
    EXPECT_GE(shownNodes, 4);
    // The file name is the library folder joined with the current type and the current template,
    // as they stand after the last type was selected.
    EXPECT_EQ(files().strTemplateFileName,
              (kLibrary / preview.lstReservoirTypes->currentItem()->text().toStdString() /
               (preview.lstTemplates->currentItem()->text().toStdString()))
                  .string());
    EXPECT_GE(model().ResGeometry.iNumNodes, 4);
}

TEST_F(ImportTemplateTest, UserTemplatesListTheChosenFilesFolderAndCancelClearsTheModel)
{
    const std::filesystem::path chosen = kLibrary / "Faulted" / "Leaky fault.wtl";
    // A queued answer for the file dialog. The preview lists the folder of the chosen file and
    // selects that file.
    platform.openFileAnswers.push_back(chosen.string());
    CFrmImportTemplatePreview preview(engine(), files(), CFrmImportTemplate::kUserTemplates,
                                      window.get());
    OnNextDialog([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Import User Template");
        EXPECT_FALSE(preview.lstReservoirTypes->isVisible());
        EXPECT_TRUE(preview.btnBrowse->isVisible());
        EXPECT_EQ(preview.lstTemplates->currentItem()->text(), "Leaky fault.wtl");
        EXPECT_GE(preview.lstTemplates->count(), 2);
        // The chosen template holds two regions, and the preview has already read it into the
        // model.
        EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);
        SaveScreenshot(dialog, "import_user_template.png");
        dialog->close();
    });
    EXPECT_EQ(preview.Run(), QDialog::Rejected);
    // Rejecting the user-template preview leaves the model without nodes.
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);

    // Cancelling the file dialog closes the preview at once.
    CFrmImportTemplatePreview again(engine(), files(), CFrmImportTemplate::kUserTemplates,
                                    window.get());
    // No file answer is queued this time, so the file dialog comes back empty and Run returns
    // without opening the preview.
    EXPECT_EQ(again.Run(), QDialog::Rejected);
}

TEST_F(ImportTemplateTest, TemplateIsReadAgainOnlyWhenTheSelectedFileChanges)
{
    const std::filesystem::path folder = page / "mine";
    std::filesystem::create_directories(folder);
    for (const char* name : {"a.wtl", "b.wtl"})
        std::filesystem::copy_file(kLibrary / "Rectangular" / "Square 2000 ft.wtl", folder / name);
    platform.openFileAnswers.push_back((folder / "a.wtl").string());
    CFrmImportTemplatePreview preview(engine(), files(), CFrmImportTemplate::kUserTemplates,
                                      window.get());
    OnNextDialog([&](QWidget* dialog) {
        // iTemplateReads counts reads of the template file. Repaints and resizes must not add to
        // it.
        EXPECT_EQ(preview.iTemplateReads, 1);
        preview.picPreview->repaint();
        preview.resize(preview.width() + 40, preview.height());
        QApplication::processEvents();
        EXPECT_EQ(preview.iTemplateReads, 1);
        // Selecting the other file reads it, so the count goes from 1 to 2.
        preview.lstTemplates->setCurrentRow(1);
        EXPECT_EQ(preview.iTemplateReads, 2);
        // The same file, changed on disk, is read again when selected again.
        std::ofstream(folder / "a.wtl", std::ios::app) << "# changed\r\n";
        preview.lstTemplates->setCurrentRow(0);
        EXPECT_EQ(preview.iTemplateReads, 3);
        // A folder without templates shows nothing; coming back shows the
        // template again and lets it be imported.
        platform.openFileAnswers.push_back((page / "notes.txt").string());
        preview.btnBrowse->click();
        EXPECT_EQ(preview.lstTemplates->count(), 0);
        EXPECT_FALSE(preview.btnImport->isEnabled());
        platform.openFileAnswers.push_back((folder / "a.wtl").string());
        preview.btnBrowse->click();
        // Coming back to a.wtl reads it a fourth time.
        EXPECT_EQ(preview.iTemplateReads, 4);
        EXPECT_TRUE(preview.btnImport->isEnabled());
        dialog->close();
    });
    // The return value is not checked. The callback closes the dialog, so Run returns.
    preview.Run();
}

TEST_F(ImportTemplateTest, TemplateThatCannotBeReadShowsTheErrorAndCannotBeImported)
{
    const std::filesystem::path folder = page / "broken";
    std::filesystem::create_directories(folder);
    // The node count on the second line is the word "four", so the read fails.
    std::ofstream(folder / "bad.wtl", std::ios::binary) << "VORONEL_TEMPLATE_FILE 2\r\nfour\r\n";
    platform.openFileAnswers.push_back((folder / "bad.wtl").string());
    CFrmImportTemplatePreview preview(engine(), files(), CFrmImportTemplate::kUserTemplates,
                                      window.get());
    OnNextDialog([&](QWidget* dialog) {
        EXPECT_FALSE(preview.btnImport->isEnabled());
        // The error appears both in the preview box and as one message box, which is checked after
        // Run returns.
        EXPECT_EQ(preview.picPreview->Text(), "An error occured while reading template file.");
        EXPECT_FALSE(preview.btnHelp->isEnabled());
        dialog->close();
    });
    EXPECT_EQ(preview.Run(), QDialog::Rejected);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An error occured while reading template file.");
}

TEST_F(ImportTemplateTest, MissingRunTimeFolderIsTheTemplatePathError)
{
    // Both the empty folder and a folder that does not exist must give the same path error,
    // caption and icon.
    for (const std::string& folder : {std::string(), (page / "nowhere").string() + "/"}) {
        vnhost::RecordRunTimeFolder(folder);
        // Messages are cleared each round, so the count of one refers only to this folder.
        platform.messages.clear();
        CFrmImportTemplatePreview preview(engine(), files(), CFrmImportTemplate::kStandardLibrary,
                                          window.get());
        EXPECT_EQ(preview.Run(), QDialog::Rejected) << folder;
        ASSERT_EQ(platform.messages.size(), 1u) << folder;
        EXPECT_EQ(platform.messages[0].text, "Error in getting template directory path.");
        EXPECT_EQ(platform.messages[0].caption, "Error in template path");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    }
}

TEST_F(ImportTemplateTest, HelpPageReplacesOnlyTheExtension)
{
    struct Case {
        const char* path;
        const char* help;
    };
    // The extension is replaced whatever its case. A dot in a folder name is left alone. A name
    // without an extension gets ".htm" appended.
    const Case cases[] = {
        {"/Data/Std/Faulted/Leaky Fault.WTL", "/Data/Std/Faulted/Leaky Fault.htm"},
        {"/data/x.wtl", "/data/x.htm"},
        {"/Data.Wtl/Name.Wtl", "/Data.Wtl/Name.htm"},
        {"/Data/NoExtension", "/Data/NoExtension.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFrmImportTemplatePreview::HelpPagePath(c.path), c.help) << c.path;
}

TEST_F(ImportTemplateTest, ImportAsksBeforeReplacingADrawnModelAndTakesTheTemplate)
{
    TwoRegionSquare();
    // Saves the drawn square into the undo ring, so that GetLastModel can bring it back after the
    // import.
    engine().objUndo.SaveCurrentModel();
    // The answer to the warning shown before a drawn model is replaced. Without an OK answer the
    // import would not go on.
    platform.answers.push_back(vn::MessageAnswer::OK);
    OnNextDialog([](QWidget* dialog) {
        auto* choice = dynamic_cast<CFrmImportTemplate*>(dialog);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->windowTitle(), "Import Templates");
        EXPECT_TRUE(choice->rbStandard->isChecked());
        // Posted before btnOK is clicked, because that click opens the preview modally and does
        // not return until the preview is closed.
        OnNextDialog([](QWidget* preview) {
            dynamic_cast<CFrmImportTemplatePreview*>(preview)->btnImport->click();
        });
        choice->btnOK->click();
    });
    Action("tBtnImportTemplate")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Importing a template will delete current reservoir geometry.");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OKCancel);
    // After the import the template is the model, and the preview flag has been cleared.
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    EXPECT_TRUE(rt().bUsingTemplate);
    EXPECT_FALSE(rt().bTemplatePreview);
    EXPECT_GE(model().ResGeometry.iNumNodes, 4);
    // The import is a step of its own in the undo ring: undo gives back the
    // square drawn before.
    EXPECT_TRUE(engine().objUndo.GetLastModel());
    // Six is the node count of the square drawn by TwoRegionSquare.
    EXPECT_EQ(model().ResGeometry.iNumNodes, 6);
}

TEST_F(ImportTemplateTest, CancelGivesBackEverythingTheImportTouched)
{
    TwoRegionSquare();
    model().ResGeometry.iNumSubLayers = 2;
    engine().objLayers.bVerticalMeshRefinement[1] = true;
    rt().EliminatedNodes = {{7, 2}};
    rt().iEliminatedNodes = 1;
    rt().iFlip = 1;
    rt().iNumTemplateControlPoints = 3;
    rt().bUsingInternalRegions = true;
    rt().dViewAngle = DPOINT{30.0, 10.0, 0.0, 0};
    rt().dViewZoom = 2.5;
    rt().bUsingMap = true;
    rt().szMapFileName = "/maps/field.png";
    engine().objView.BMP_WOriginX = 123.0;
    // The nodes' pixels as the window shows the model after the cancel.
    engine().objView.ZoomExtents();
    engine().objView.DoPaint();
    QApplication::processEvents();
    // A full copy of the model, compared whole with operator== after each cancel.
    const VNResData modelBefore = model();
    const auto refinementBefore = engine().objLayers.bVerticalMeshRefinement;

    struct Case {
        const char* how;
        bool byCloseBox;
    };
    // Both ways out of the preview, the Cancel button and closing the window, must give back the
    // same state.
    for (const Case c : {Case{"Cancel", false}, Case{"close box", true}}) {
        // Queued each round, because every import first asks before replacing the drawn model.
        platform.answers.push_back(vn::MessageAnswer::OK);
        OnNextDialog([c](QWidget* dialog) {
            // The inner callback runs in the preview's loop. The outer one runs in the choice
            // dialog's loop, started by triggering the action.
            OnNextDialog([c](QWidget* preview) {
                if (c.byCloseBox)
                    preview->close();
                else
                    dynamic_cast<CFrmImportTemplatePreview*>(preview)->btnCancel->click();
            });
            dynamic_cast<CFrmImportTemplate*>(dialog)->btnOK->click();
        });
        Action("tBtnImportTemplate")->trigger();
        EXPECT_EQ(model(), modelBefore) << c.how;
        EXPECT_EQ(engine().objLayers.bVerticalMeshRefinement, refinementBefore) << c.how;
        // Each field of the runtime state changed above is checked one by one, because the model
        // comparison does not cover them.
        EXPECT_EQ(rt().EliminatedNodes, (std::vector<std::array<int32_t, 2>>{{7, 2}})) << c.how;
        EXPECT_EQ(rt().iEliminatedNodes, 1) << c.how;
        EXPECT_EQ(rt().iFlip, 1) << c.how;
        EXPECT_EQ(rt().iNumTemplateControlPoints, 3) << c.how;
        EXPECT_FALSE(rt().bUsingTemplate) << c.how;
        EXPECT_TRUE(rt().bUsingInternalRegions) << c.how;
        EXPECT_EQ(rt().dViewAngle.x, 30.0) << c.how;
        EXPECT_EQ(rt().dViewZoom, 2.5) << c.how;
        EXPECT_TRUE(rt().bUsingMap) << c.how;
        EXPECT_EQ(rt().szMapFileName, "/maps/field.png") << c.how;
        EXPECT_EQ(engine().objView.BMP_WOriginX, 123.0) << c.how;
        EXPECT_FALSE(rt().bTemplatePreview) << c.how;
    }
}

TEST_F(ImportTemplateTest, AnImportWithoutAUserThatCannotReadTheTemplateKeepsTheModel)
{
    TwoRegionSquare();
    rt().szMapFileName = "/maps/field.png";
    engine().objView.BMP_WOriginX = 123.0;
    const VNResData before = model();
    // The node count is no number.
    std::ofstream(page / "cut.wtl", std::ios::binary) << "VORONEL_TEMPLATE_FILE 2\r\nfour\r\n";
    std::string report;
    // Imports directly, with no dialog and no user. The call returns 1 and the reason is written
    // into report.
    EXPECT_EQ(window->ImportTemplateFrom((page / "cut.wtl").string(), report), 1);
    EXPECT_EQ(report, "the template '" + (page / "cut.wtl").string() +
                          "' could not be read: line 2: 'four' is not an integer");
    EXPECT_EQ(model(), before);
    EXPECT_EQ(rt().szMapFileName, "/maps/field.png");
    EXPECT_EQ(engine().objView.BMP_WOriginX, 123.0);
    EXPECT_FALSE(rt().bViewingTemplate);
    // No data file is written when the read fails.
    EXPECT_FALSE(std::filesystem::exists(page / "data.set"));
}

TEST_F(ImportTemplateTest, SaveTemplateFromTheMenuWritesTheChosenFile)
{
    TwoRegionSquare();
    // Both entries are there: the save for a closed outline of more than
    // two nodes.
    Find<QMenu>("objContextMenu")->aboutToShow();
    for (const char* name : {"mnuSaveTemplate", "tBtnImportTemplate"}) {
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
        EXPECT_FALSE(Action(name)->toolTip().endsWith("(not available yet)")) << name;
    }
    // XDG_DATA_HOME points at page only while the save runs, and is unset right after it.
    setenv("XDG_DATA_HOME", page.c_str(), 1);
    platform.saveFileAnswers.push_back((page / "saved.wtl").string());
    Action("mnuSaveTemplate")->trigger();
    unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(std::filesystem::exists(page / "saved.wtl"));
    // The saved file is read back into the model. The two regions of the square must survive the
    // round trip.
    EXPECT_TRUE(files().ReadTemplateFile((page / "saved.wtl").string(), 1));
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);
}
} // namespace
