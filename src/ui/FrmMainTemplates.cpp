// Templates from the main window: saving the model as a template, importing
// one through the two template dialogs, and both without a user.
#include "base/Platform.h"
#include "files/CFileManager.h"
#include "session/TemplateImport.h"
#include "ui/CFrmImportTemplate.h"
#include "ui/CFrmImportTemplatePreview.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"

#include <QApplication>

void CFrmMain::SaveTemplate()
{
    // The menu item is enabled only for a model a template can hold.
    if (objCFileManager->TemplateCanBeSaved())
        objCFileManager->SaveTemplateFile(true);
}

void CFrmMain::ImportTemplate()
{
    C2DCalculation& engine = *objC2DCalculation;
    SwitchTo2D();
    // Importing replaces a closed outline only after the user answers OK to the warning. A model
    // with no closed outline is replaced without asking.
    if (VNData->ResGeometry.bDrawn &&
        vn::Platform().ShowMessage(
            RTData->resManager.Text("MESSAGE4"), RTData->resManager.Text("ST_GENERAL_STRING1"),
            vn::MessageButtons::OKCancel, vn::MessageIcon::Warning) != vn::MessageAnswer::OK)
        return;
    // The current model is captured before either dialog opens, so a cancelled preview can put it
    // back exactly.
    vn::TemplateImportMemory kept;
    kept.Keep(engine);
    CFrmImportTemplate choice(*RTData, this);
    if (choice.exec() != QDialog::Accepted)
        return;
    bool imported = false;
    {
        CFrmImportTemplatePreview preview(engine, *objCFileManager, choice.iChoice, this);
        imported = preview.Run() == QDialog::Accepted;
    }
    if (imported) {
        vn::AcceptImportedTemplate(engine);
    } else {
        // Cancelling restores the kept model and re-fits the view to it.
        kept.PutBack(engine);
        engine.objView.ZoomExtents();
    }
    // Both outcomes end by rebuilding the view layer, refreshing the node dialog and repainting.
    SetUpViewLayer();
    vn::ui::UpdateNodeLayerDialog();
    Repaint();
}

bool CFrmMain::SaveTemplateTo(const std::string& path)
{
    return objCFileManager->SaveTemplateFile(false, path);
}

// Import without dialogs: returns 0 on success and 1 on failure, with a one-line report either
// way. The window is shown and pending events handled before reading the file.
int CFrmMain::ImportTemplateFrom(const std::string& path, std::string& report)
{
    if (!isVisible())
        show();
    QApplication::processEvents();
    if (!vn::ImportTemplateFile(*objC2DCalculation, *objCFileManager, path)) {
        report = "the template '" + path +
                 "' could not be read: " + objCFileManager->TemplateReadProblem();
        return 1;
    }
    SetUpViewLayer();
    // If saving fails, the template has already been imported, yet the call still reports 1.
    if (!SaveChanges()) {
        report = "the page could not be saved";
        return 1;
    }
    report = "imported '" + path + "' and saved the page";
    return 0;
}
