/*
 * Deletes one internal line of the areal configuration, merging the two regions on its sides. The
 * dialog starts on RTData's current line, and each arrow step rewrites RTData->iCurrentLine and
 * relists that line's two neighbouring regions. OK removes the line's control points and asks the
 * region editor to delete the line, keeping the chosen region. It saves an undo state only on
 * success, then clears the selection, repaints and always closes with accept.
 * RefusedForControlPoints is a separate static check that shows a message and returns true while
 * any line has control points.
 */
#include "ui/CFrmRegionDelete.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/SmallDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <exception>

CFrmRegionDelete::CFrmRegionDelete(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    vn::ui::SetUpSmallDialog(this, "CFrmRegionDelete", "Delete areal region");

    QLabel* lblLines = vn::ui::NamedLabel(this, "lblLines", "Delete Line");
    numLines = new QSpinBox(this);
    numLines->setObjectName("numLines");
    // Only the arrows change the line.
    numLines->findChild<QLineEdit*>()->setReadOnly(true);
    lblMessage = vn::ui::NamedLabel(this, "lblMessage", "");
    QLabel* lblRegion = vn::ui::NamedLabel(this, "lblRegion", "Use Regional Properties");
    cmbRegion = new QComboBox(this);
    cmbRegion->setObjectName("cmbRegion");
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblLines, 0, 0);
    grid->addWidget(numLines, 0, 1);
    grid->addWidget(lblMessage, 1, 0, 1, 2);
    grid->addWidget(lblRegion, 2, 0);
    grid->addWidget(cmbRegion, 2, 1);
    grid->addLayout(vn::ui::OkCancelRow(this, btnOK, btnCancel), 3, 0, 1, 2);
    vn::ui::FinishSmallDialog(this, "CFrmRegionDelete");

    const int lines = engine.VNData->ResGeometry.ArealConfig.iNoLines;
    numLines->setRange(1, std::max(1, lines));
    // The spinner counts from 1 and the line index from 0. valueChanged is connected only after
    // this, so this setValue does not rerun ShowLine.
    numLines->setValue(engine.RTData->iCurrentLine + 1);
    ShowLine();

    connect(numLines, &QSpinBox::valueChanged, this, &CFrmRegionDelete::numLines_ValueChanged);
    connect(btnOK, &QPushButton::clicked, this, &CFrmRegionDelete::btnOK_Click);
    // Enter in the line number or the list presses OK.
    numLines->installEventFilter(this);
    cmbRegion->installEventFilter(this);
}

// Returns false without a message when no line has control points; otherwise it shows ST_DELETE2
// with an empty title and returns true.
bool CFrmRegionDelete::RefusedForControlPoints(const C2DCalculation& engine)
{
    if (!engine.objRegionEditing.bAnyLineHasControlPoints())
        return false;
    vn::Platform().ShowMessage(engine.RTData->resManager.Text("ST_DELETE2"), "",
                               vn::MessageButtons::OK, vn::MessageIcon::None);
    return true;
}

void CFrmRegionDelete::ShowLine()
{
    const CReservoirData& rt = *m_engine.RTData;
    const VNResData& model = *m_engine.VNData;
    m_engine.objRegionEditing.GetRegions(rt.iCurrentLine, iRegions[0], iRegions[1]);
    const AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
    cmbRegion->clear();
    lblMessage->clear();
    // For a line outside the configuration, the list and the message stay empty. currentIndex is
    // then -1, which btnOK_Click raises to 0.
    if (rt.iCurrentLine < 0 || rt.iCurrentLine >= config.iNoLines)
        return;
    const AREAL_LINE& line = config.Lines[rt.iCurrentLine];
    lblMessage->setText(QString::fromStdString(
        vn::FormatText("{0} {1} {2} {3} ",
                       {rt.resManager.Text("ST_JOINING_NODE"), std::to_string(line.pt1 + 1),
                        rt.resManager.Text("ST_JOINING_NODE_TO"), std::to_string(line.pt2 + 1)})));
    // Each region number is listed plus the count of radial regions, e.g. region 0 shows as 2 when
    // iNumRadialRegions is 2. List index i matches iRegions[i].
    for (int region : iRegions)
        cmbRegion->addItem(QString::number(region + model.ResGeometry.iNumRadialRegions));
    cmbRegion->setCurrentIndex(0);
}

void CFrmRegionDelete::numLines_ValueChanged(int value)
{
    // Values outside 1..iNoLines are ignored, so with no lines the spinner's fixed 1 leaves the
    // current line unchanged.
    if (value < 1 || value > m_engine.VNData->ResGeometry.ArealConfig.iNoLines)
        return;
    m_engine.RTData->iCurrentLine = value - 1;
    ShowLine();
}

void CFrmRegionDelete::btnOK_Click()
{
    CReservoirData& rt = *m_engine.RTData;
    try {
        rt.Delete_ControlPoints(rt.iCurrentLine, *m_engine.VNData);
        // An empty list gives index -1, and clamping it to 0 picks iRegions[0].
        const int chosen = std::max(0, cmbRegion->currentIndex());
        if (!m_engine.objRegionEditing.DeleteRegion(rt.iCurrentLine, iRegions[chosen]))
            vn::Platform().ShowMessage(rt.resManager.Text("ST_VORONEL_RES_ERR_21"),
                                       rt.resManager.Text("ST_GENERAL_STRING4"),
                                       vn::MessageButtons::OK, vn::MessageIcon::Error);
        else {
            m_engine.objUndo.SaveCurrentModel();
            // Set only when the deletion succeeded; LineDeleted reports it once the dialog has
            // ended.
            m_bLineDeleted = true;
        }
        // The selection is cleared and the view repainted whether or not the deletion succeeded.
        rt.iSelectedLine = -1;
        rt.bSomethingSelected = false;
        m_engine.objView.DoPaint();
    } catch (const std::exception&) {
        // The dialog closes with OK whatever happened.
    }
    // accept also runs after a caught exception, so only LineDeleted tells a caller whether the
    // line went.
    accept();
}

bool CFrmRegionDelete::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the spinner and the list. Enter in either clicks OK and is consumed, so
    // the widget itself does not handle it too.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
