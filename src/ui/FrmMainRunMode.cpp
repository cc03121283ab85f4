// The run-mode tab: single run or batch, and the set-up of a batch, where OK
// adds a run and the window stays open.
#include "base/Platform.h"
#include "session/BatchRuns.h"
#include "session/SaveWtdFile.h"
#include "ui/CFrmMain.h"

#include <QLineEdit>
#include <QPushButton>

// Sets the OK button and batch controls for one of two states, so callers set
// RTData->bSettingUpBatch first. While setting up, OK shows the batch label, Cancel is disabled,
// and Save Wtd File and End Batch Setup are available. Outside set-up, OK shows the ordinary label
// and those controls are hidden or disabled. OK stays enabled either way.
void CFrmMain::ShowBatchSetup(bool settingUp)
{
    btnOK->setText(QString::fromStdString(
        RTData->resManager.Text(settingUp ? "ST_VORONEL_GEN_24" : "ST_GEN_1")));
    btnOK->setEnabled(true);
    btnCancel->setEnabled(!settingUp);
    btnSaveWtdFile->setVisible(settingUp);
    btnSaveWtdFile->setEnabled(settingUp);
    btnEndBatchSetup->setEnabled(settingUp);
}

void CFrmMain::rbGbModeSingleRun_CheckedChanged(bool checked)
{
    // toggled fires for the button that loses its check as well as the one that gains it, so only
    // the newly checked button acts.
    if (!checked)
        return;
    // Leaving batch mode also ends any set-up in progress. All four batch controls are then
    // disabled, even if a batch already has runs.
    RTData->bBatchMode = false;
    RTData->bSettingUpBatch = false;
    ShowBatchSetup(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnStartNewBatch, btnExtendBatchSetup,
                                                      btnEndBatchSetup, txtBatchName})
        w->setEnabled(false);
}

void CFrmMain::rbGbModeBatch_CheckedChanged(bool checked)
{
    if (!checked)
        return;
    RTData->bBatchMode = true;
    // Start New Batch is always offered in batch mode. Extend and the name box only open once a
    // batch holds at least one run (iBatchNum > 0). Set-up itself does not start until a button is
    // pressed.
    btnStartNewBatch->setEnabled(true);
    if (RTData->iBatchNum > 0) {
        btnExtendBatchSetup->setEnabled(true);
        txtBatchName->setEnabled(true);
    }
}

void CFrmMain::btnStartNewBatch_Click()
{
    // Starting again over a batch that has runs needs an explicit Yes. Any other answer keeps the
    // old batch untouched. An empty batch (iBatchNum 0) is replaced without asking.
    if (RTData->iBatchNum > 0 &&
        vn::Platform().ShowMessage(RTData->resManager.Text("ST_VORONEL_GEN_22"),
                                   RTData->resManager.Text("ST_GENERAL_STRING1"),
                                   vn::MessageButtons::YesNo,
                                   vn::MessageIcon::Warning) != vn::MessageAnswer::Yes)
        return;
    RTData->bSettingUpBatch = true;
    RTData->iBatchNum = 0;
    txtBatchName->clear();
    txtBatchName->setEnabled(true);
    // A fresh batch has no runs to extend, so Extend stays off until set-up ends. The run count
    // label is then written with the reset count of 0.
    btnExtendBatchSetup->setEnabled(false);
    ShowBatchSetup(true);
    txtBatchRuns->setText(QString::fromStdString(RTData->resManager.Text("ST_VORONEL_GEN_23") +
                                                 std::to_string(RTData->iBatchNum)));
}

void CFrmMain::btnExtendBatchSetup_Click()
{
    // Reopens set-up on the current batch without resetting its run count or name.
    RTData->bSettingUpBatch = true;
    ShowBatchSetup(true);
}

void CFrmMain::btnEndBatchSetup_Click()
{
    RTData->bSettingUpBatch = false;
    ShowBatchSetup(false);
    // After set-up ends, Extend becomes the way back into it.
    btnExtendBatchSetup->setEnabled(true);
}

void CFrmMain::txtBatchName_TextChanged(const QString& text)
{
    // Kept as a plain string because AddRunToBatch passes it on for each run.
    szBatchName = text.toStdString();
}

void CFrmMain::btnSaveWtdFile_Click()
{
    vn::SaveWtdFile();
}

void CFrmMain::AddRunToBatch()
{
    // The label is refreshed only when the outcome is Added, and it then shows RTData->iBatchNum
    // as it stands after the call.
    if (vn::AddRunToBatch(szBatchName) == vn::BatchRunOutcome::Added)
        txtBatchRuns->setText(QString::fromStdString(RTData->resManager.Text("MESSAGE8") +
                                                     std::to_string(RTData->iBatchNum)));
}
