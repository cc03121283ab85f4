// Editing a page without a user: a script of strokes and deletions replayed
// on the loaded model, then the page saved as OK saves it.
#include "session/EditScript.h"
#include "ui/CFrmMain.h"

#include <QApplication>

int CFrmMain::RunEditScript(const std::string& script, std::string& report)
{
    if (!isVisible())
        show();
    QApplication::processEvents();
    const vn::EditScriptResult result = vn::RunEditScript(*objC2DCalculation, script);
    if (result.code != vn::EditScriptResult::kApplied) {
        report = "line " + std::to_string(result.line) + " (" + result.text + ") " +
                 (result.code == vn::EditScriptResult::kMalformed ? "cannot be read: "
                                                                  : "was refused: ") +
                 result.reason;
        return result.code;
    }
    if (!SaveChanges()) {
        report = "the page could not be saved";
        return vn::EditScriptResult::kRefused;
    }
    report = "applied " + std::to_string(result.operations) + " operations and saved the page";
    return vn::EditScriptResult::kApplied;
}
