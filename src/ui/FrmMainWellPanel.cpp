// The well tab: the well's boxes to and from the model.
#include "ui/CFrmMain.h"

#include "base/MessageTable.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "model/records/CheckNode.h"
#include "physics/OpenIntervals.h"
#include "ui/PanelValues.h"
#include "ui/WellEntryMarks.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <utility>
#include <vector>

using vn::ui::ReadValue;
using vn::ui::ShowValue;

// The boxes are filled from VNData->WellConfig. m_bDisplaying is set only while the boxes are
// filled; it is cleared again before the orientation and completion handlers run.
void CFrmMain::DisplayWellParameters()
{
    const WELL_CONFIG& well = VNData->WellConfig;
    m_bDisplaying = true;
    ShowValue(vn::kTitleLength, txtXCOORD, lblWellUnits[0], well.dXPosition);
    ShowValue(vn::kTitleLengthY, txtYCOORD, lblWellUnits[1], well.dYPosition);
    ShowValue(vn::kTitleLength, txtZCOORD, lblWellUnits[2], well.dZPosition);
    ShowValue(vn::kTitleLength, txtMDOFFSET, lblWellUnits[3], well.dCompletionsOffset);
    ShowValue(vn::kTitleAngle, txtDEVIATION, lblWellUnits[4], well.dDeviation);
    ShowValue(vn::kTitleAngle, txtDIP, lblWellUnits[5], well.dDip);
    ShowValue(vn::kTitleAngle, txtAZIMUTH, lblWellUnits[6], well.dAzimuth);
    ShowValue(vn::kTitleWellboreRadius, txtWELLRADIUS, lblWellUnits[7], well.dWellBoreRadius);
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const PERFORATION& p = well.perforations[static_cast<std::size_t>(i)];
        // Interval limits are stored relative to the completions offset but shown as measured
        // depths: with an offset of 100 and a stored dStart of 20, the start box shows 120.
        ShowValue(vn::kTitleWellboreRadius, txtStart[i], lblOpenIntervals[i],
                  p.dStart + well.dCompletionsOffset);
        ShowValue(vn::kTitleWellboreRadius, txtEnd[i], nullptr, p.dEnd + well.dCompletionsOffset);
    }
    m_bDisplaying = false;

    // The orientation, and with it the enabled boxes and the offset's label.
    if (well.iOrientation == 1)
        rbOrientationHorizontal->setChecked(true);
    else
        rbOrientationVertical->setChecked(true);
    // Called directly, so the enabled boxes, the offset label and iOrientation follow the model
    // whether or not setChecked changed the button.
    rbOrientationVertical_CheckedChanged();

    // A stored count outside 1..kMaxPerforations is shown clamped, so 0 shows as 1; the handler
    // below writes the clamped count back into the model.
    const int completions = std::clamp(well.iNumPerforations, 1, vn::kMaxPerforations);
    {
        // The spinner's signal is blocked while its value is set, and the handler is then called
        // by hand, so it runs exactly once, even when the value did not change.
        const QSignalBlocker block(numDropCompletion);
        numDropCompletion->setValue(completions);
    }
    numDropCompletion_ValueChanged(completions);
    // Arms GetWellParameters; without this flag, a read does nothing.
    m_bWellDisplayed = true;
}

void CFrmMain::GetWellParameters()
{
    // Only what was shown since the last read is read back.
    if (!m_bWellDisplayed)
        return;
    // Cleared at once, so a second read without a new display leaves the model untouched.
    m_bWellDisplayed = false;
    WELL_CONFIG& well = VNData->WellConfig;
    ReadValue(txtXCOORD, vn::kTitleLength, well.dXPosition);
    ReadValue(txtYCOORD, vn::kTitleLengthY, well.dYPosition);
    ReadValue(txtZCOORD, vn::kTitleLength, well.dZPosition);
    // The interval limits are measured depths: each is kept relative to the
    // offset that was in force when it was shown, unless it was retyped.
    const double oldOffset = well.dCompletionsOffset;
    ReadValue(txtMDOFFSET, vn::kTitleLength, well.dCompletionsOffset);
    ReadValue(txtDEVIATION, vn::kTitleAngle, well.dDeviation);
    ReadValue(txtDIP, vn::kTitleAngle, well.dDip);
    ReadValue(txtAZIMUTH, vn::kTitleAngle, well.dAzimuth);
    ReadValue(txtWELLRADIUS, vn::kTitleWellboreRadius, well.dWellBoreRadius);
    // The engine's reservoir data keeps its own copy of the radius, updated here when that data
    // exists.
    if (objC2DCalculation->WelltideReservoirData != nullptr)
        objC2DCalculation->WelltideReservoirData->fWellboreRadius = well.dWellBoreRadius;
    // 1 stands for horizontal and 0 for vertical, as in DisplayWellParameters.
    well.iOrientation = rbOrientationHorizontal->isChecked() ? 1 : 0;
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        PERFORATION& p = well.perforations[static_cast<std::size_t>(i)];
        // Each box is seeded with its measured depth under the old offset, then stored relative to
        // the new one: with the offset changed from 100 to 110 and the start box still showing
        // 120, dStart becomes 10, so the measured depth stays 120.
        double start = p.dStart + oldOffset;
        double end = p.dEnd + oldOffset;
        ReadValue(txtStart[i], vn::kTitleWellboreRadius, start);
        ReadValue(txtEnd[i], vn::kTitleWellboreRadius, end);
        p.dStart = start - well.dCompletionsOffset;
        p.dEnd = end - well.dCompletionsOffset;
    }
}

// A vertical well takes a deviation but no z; a horizontal well takes the reverse. The offset
// label switches between two message texts. The model's iOrientation is written at once, not on
// the next read.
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
    // Writes the count straight into the model, then re-marks and re-enables the interval rows.
    VNData->WellConfig.iNumPerforations = value;
    ToggleWellBoreOpenIntervalTextBox(value);
}

void CFrmMain::MarkWellEntries()
{
    // The well's checks of the model check, as data: each item marks the
    // entries that set what it tests.
    C2DCalculation& engine = *objC2DCalculation;
    // bCheckWellConfiguration fills this node with one child per finding; each child carries a
    // text and an image.
    CheckNode well;
    engine.objWell.bCheckWellConfiguration(well);
    const CResourceManager& texts = RTData->resManager;
    const std::pair<const char*, std::vector<QWidget*>> entries[] = {
        {"ST_WELL_POS", {txtXCOORD, txtYCOORD}}, {"ST_WELL_RADIUS", {txtWELLRADIUS}},
        {"ST_WELL_DEPTH", {txtZCOORD}},          {"ST_AZIMUTH", {txtAZIMUTH}},
        {"ST_DEVIATION", {txtDEVIATION}},
    };
    // An entry with no matching child is marked Passed; when several children match, the last one
    // sets the mark.
    for (const auto& [key, boxes] : entries) {
        CheckImage result = CheckImage::Passed;
        for (const CheckNode& item : well.children)
            if (item.text == texts.Text(key))
                result = item.image;
        for (QWidget* box : boxes)
            vn::ui::MarkEntry(box, result);
    }
    // The open intervals: the start for its limit and order, the end for its
    // limit and length; the rows not in use carry no mark.
    const int intervals = vn::OpenIntervalCount(VNData->WellConfig);
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const OpenIntervalFindings findings =
            i < intervals ? engine.objWell.CheckOpenInterval(i) : OpenIntervalFindings{};
        vn::ui::MarkEntry(txtStart[static_cast<std::size_t>(i)], findings.StartEntry());
        vn::ui::MarkEntry(txtEnd[static_cast<std::size_t>(i)], findings.EndEntry());
    }
}

void CFrmMain::ToggleWellBoreOpenIntervalTextBox(int iCompletions)
{
    // The marks are set before the rows are enabled. With a count of 2, rows 0 and 1 are enabled
    // and the remaining rows are disabled.
    MarkWellEntries();
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const bool on = i < iCompletions;
        txtStart[i]->setEnabled(on);
        txtEnd[i]->setEnabled(on);
    }
}
