// The well tab: the well's boxes to and from the model.
#include "ui/CFrmMain.h"

#include "engine/C2DCalculation.h"

#include "ui/FrmMainPending.h"
#include "ui/PanelValues.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using vn::ui::ReadValue;
using vn::ui::ShowValue;

namespace {
// Unit titles of the well's entries.
constexpr int kTitleX = 5;
constexpr int kTitleY = 6;
constexpr int kTitleDepth = 5;
constexpr int kTitleAngle = 22;
constexpr int kTitleSmallLength = 4;
} // namespace

void CFrmMain::DisplayWellParameters()
{
    const WELL_CONFIG& well = VNData->WellConfig;
    m_bDisplaying = true;
    ShowValue(kTitleX, txtXCOORD, lblWellUnits[0], well.dXPosition);
    ShowValue(kTitleY, txtYCOORD, lblWellUnits[1], well.dYPosition);
    ShowValue(kTitleDepth, txtZCOORD, lblWellUnits[2], well.dZPosition);
    ShowValue(kTitleDepth, txtMDOFFSET, lblWellUnits[3], well.dCompletionsOffset);
    ShowValue(kTitleAngle, txtDEVIATION, lblWellUnits[4], well.dDeviation);
    ShowValue(kTitleAngle, txtDIP, lblWellUnits[5], well.dDip);
    ShowValue(kTitleAngle, txtAZIMUTH, lblWellUnits[6], well.dAzimuth);
    ShowValue(kTitleSmallLength, txtWELLRADIUS, lblWellUnits[7], well.dWellBoreRadius);
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const PERFORATION& p = well.perforations[static_cast<std::size_t>(i)];
        ShowValue(kTitleSmallLength, txtStart[i], lblOpenIntervals[i],
                  p.dStart + well.dCompletionsOffset);
        ShowValue(kTitleSmallLength, txtEnd[i], nullptr, p.dEnd + well.dCompletionsOffset);
    }
    m_bDisplaying = false;

    // The orientation, and with it the enabled boxes and the offset's label.
    if (well.iOrientation == 1)
        rbOrientationHorizontal->setChecked(true);
    else
        rbOrientationVertical->setChecked(true);
    rbOrientationVertical_CheckedChanged();

    const int completions = std::clamp(well.iNumPerforations, 1, vn::kMaxPerforations);
    {
        const QSignalBlocker block(numDropCompletion);
        numDropCompletion->setValue(completions);
    }
    numDropCompletion_ValueChanged(completions);
    m_bWellDisplayed = true;
}

void CFrmMain::GetWellParameters()
{
    // Only what was shown since the last read is read back.
    if (!m_bWellDisplayed)
        return;
    m_bWellDisplayed = false;
    WELL_CONFIG& well = VNData->WellConfig;
    ReadValue(txtXCOORD, kTitleX, well.dXPosition);
    ReadValue(txtYCOORD, kTitleY, well.dYPosition);
    ReadValue(txtZCOORD, kTitleDepth, well.dZPosition);
    // The interval limits are measured depths: each is kept relative to the
    // offset that was in force when it was shown, unless it was retyped.
    const double oldOffset = well.dCompletionsOffset;
    ReadValue(txtMDOFFSET, kTitleDepth, well.dCompletionsOffset);
    ReadValue(txtDEVIATION, kTitleAngle, well.dDeviation);
    ReadValue(txtDIP, kTitleAngle, well.dDip);
    ReadValue(txtAZIMUTH, kTitleAngle, well.dAzimuth);
    ReadValue(txtWELLRADIUS, kTitleSmallLength, well.dWellBoreRadius);
    if (objC2DCalculation->WelltideReservoirData != nullptr)
        objC2DCalculation->WelltideReservoirData->fWellboreRadius = well.dWellBoreRadius;
    well.iOrientation = rbOrientationHorizontal->isChecked() ? 1 : 0;
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        PERFORATION& p = well.perforations[static_cast<std::size_t>(i)];
        double start = p.dStart + oldOffset;
        double end = p.dEnd + oldOffset;
        ReadValue(txtStart[i], kTitleSmallLength, start);
        ReadValue(txtEnd[i], kTitleSmallLength, end);
        p.dStart = start - well.dCompletionsOffset;
        p.dEnd = end - well.dCompletionsOffset;
    }
}

void CFrmMain::rbOrientationVertical_CheckedChanged()
{
    const bool vertical = rbOrientationVertical->isChecked();
    txtZCOORD->setEnabled(!vertical);
    label5->setText(
        QString::fromStdString(RTData->resManager.Text(vertical ? "MESSAGE5" : "MESSAGE6")));
    txtDEVIATION->setEnabled(vertical);
    VNData->WellConfig.iOrientation = vertical ? 0 : 1;
}

void CFrmMain::numDropCompletion_ValueChanged(int value)
{
    VNData->WellConfig.iNumPerforations = value;
    ToggleWellBoreOpenIntervalTextBox(value);
}

void CFrmMain::ToggleWellBoreOpenIntervalTextBox(int iCompletions)
{
    vn::ui::MarkWellEntries();
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const bool on = i < iCompletions;
        txtStart[i]->setEnabled(on);
        txtEnd[i]->setEnabled(on);
    }
}
