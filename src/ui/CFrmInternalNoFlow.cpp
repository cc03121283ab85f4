/*
 * Edits the control points and segment flags of one internal line at a time, working on the model
 * itself. The constructor copies each line's count into RTData and into the opening snapshot.
 * ShowLine then works out the current line's end points, length and slider scale, and every later
 * step reads those values. The slider sets a distance along the line: Add places a control point
 * there, Delete removes the last one, and activating a list row toggles that segment's flag. Each
 * change ends in RefreshList, which commits the counts and repaints; OK checks the counts against
 * the snapshot, and Cancel writes the snapshot back.
 */
#include "ui/CFrmInternalNoFlow.h"

#include "base/HandleError.h"
#include "base/MessageTable.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmRegionDelete.h"
#include "ui/DrawingPanel.h"
#include "ui/SmallDialog.h"
#include "ui/TickSlider.h"
#include "ui/UnitConversionWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {
// The slider has at most this many steps, however long the line.
constexpr int kMaxSliderSteps = 32767;
// Adding stops at this count; reopening the dialog allows up to the most a
// line can hold.
constexpr int kAddedControlPointsLimit = 8;

// A box for values the dialog computes itself; the user cannot type into it.
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

// Formats in the user's number format with a fixed count of decimals; Coordinate always uses two.
QString Fixed(double value, int decimals)
{
    return QString::fromStdString(vn::FormatUserFixed(value, decimals));
}

QString Coordinate(double value)
{
    return Fixed(value, 2);
}
} // namespace

CFrmInternalNoFlow::CFrmInternalNoFlow(C2DCalculation& engine, CDrawingPanel* panel,
                                       QWidget* parent)
    : QDialog(parent), m_engine(engine), m_panel(panel)
{
    vn::ui::SetUpSmallDialog(this, "CFrmInternalNoFlow", "Define internal no flow boundaries");
    // The list grows with the window.
    setWindowFlags(Qt::Dialog);
    const CResourceManager& texts = engine.RTData->resManager;

    numSpinLine = new QSpinBox(this);
    numSpinLine->setObjectName("numSpinLine");
    // Only the arrows can change the line, so the spinner's value stays a whole line number within
    // its range.
    numSpinLine->findChild<QLineEdit*>()->setReadOnly(true);
    txtNode1 = ReadOnlyBox(this, "txtNode1");
    txtNode2 = ReadOnlyBox(this, "txtNode2");
    trackBar = new CTickSlider(this);
    trackBar->setObjectName("trackBar");
    txtDistance = ReadOnlyBox(this, "txtDistance");
    txtLength = ReadOnlyBox(this, "txtLength");
    // The unit label shows a text, so that the title's unit replaces it.
    lblLength = vn::ui::NamedLabel(this, "lblLength", "ft");
    objNoFlowListView = new QTreeWidget(this);
    objNoFlowListView->setObjectName("objNoFlowListView");
    objNoFlowListView->setRootIsDecorated(false);
    objNoFlowListView->setColumnCount(5);
    QStringList headers;
    for (const char* key : {"ST_FLOW_CONTROL", "ST_START_X", "ST_START_Y", "ST_END_X", "ST_END_Y"})
        headers << QString::fromStdString(texts.Text(key));
    objNoFlowListView->setHeaderLabels(headers);
    // Five columns of equal width, a fifth of the list each.
    objNoFlowListView->header()->setSectionResizeMode(QHeaderView::Stretch);
    objNoFlowListView->setMinimumSize(560, 200);
    btnAddControlPoint = vn::ui::NamedButton(this, "btnAddControlPoint", "Add &control point");
    btDeleteControl = vn::ui::NamedButton(this, "btDeleteControl", "Delete &last control point");
    btnDeleteALLControlPoints =
        vn::ui::NamedButton(this, "btnDeleteALLControlPoints", "Delete &ALL control points");
    btnDeleteLine = vn::ui::NamedButton(this, "btnDeleteLine", "&Delete Line");
    btnOk = vn::ui::NamedButton(this, "btnOk", "&OK");
    btnCancel = vn::ui::NamedButton(this, "btnCancel", "&Cancel");
    // Enter in the list toggles a segment; it presses no button.
    for (QPushButton* button : {btnAddControlPoint, btDeleteControl, btnDeleteALLControlPoints,
                                btnDeleteLine, btnOk, btnCancel})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(vn::ui::NamedLabel(this, "lblLine", "Line number"));
    lineRow->addWidget(numSpinLine);
    lineRow->addWidget(vn::ui::NamedLabel(this, "lblJoiningNode", "Joining node"));
    lineRow->addWidget(txtNode1);
    lineRow->addWidget(vn::ui::NamedLabel(this, "lblTo", "to"));
    lineRow->addWidget(txtNode2);
    grid->addLayout(lineRow, 0, 0);
    grid->addWidget(trackBar, 1, 0);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(
        vn::ui::NamedLabel(this, "lblSliderPosition", "Current slider position"));
    positionRow->addWidget(txtDistance);
    positionRow->addWidget(vn::ui::NamedLabel(this, "lblPercent", "% or"));
    positionRow->addWidget(txtLength);
    positionRow->addWidget(lblLength);
    grid->addLayout(positionRow, 2, 0);
    grid->addWidget(objNoFlowListView, 3, 0);
    auto* pointRow = new QHBoxLayout;
    for (QPushButton* button :
         {btnAddControlPoint, btDeleteControl, btnDeleteALLControlPoints, btnDeleteLine})
        pointRow->addWidget(button);
    grid->addLayout(pointRow, 4, 0);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnOk);
    closeRow->addWidget(btnCancel);
    grid->addLayout(closeRow, 5, 0);
    if (CultureNeedsLocalisation())
        vn::LoadResourceString(this, "CFrmInternalNoFlow");

    // The working counts start as the model's.
    CReservoirData& rt = *engine.RTData;
    const AREAL_CONFIG& config = engine.VNData->ResGeometry.ArealConfig;
    // A negative line count is taken as no lines at all.
    const int lines = std::max(config.iNoLines, 0);
    // The vector grows only when it is too short; a longer one keeps its extra entries.
    if (static_cast<int>(rt.iNumControlPoints.size()) < lines)
        rt.iNumControlPoints.resize(static_cast<std::size_t>(lines), 0);
    iNumTemplateControlPoints.resize(static_cast<std::size_t>(lines));
    for (int l = 0; l < lines; ++l) {
        // A count outside 0..kMaxControlPoints is pulled into that range. The snapshot takes the
        // clamped value, so OK compares against what the dialog really started with.
        rt.iNumControlPoints[l] =
            std::clamp(config.Lines[l].iNumControlPoints, 0, vn::kMaxControlPoints);
        iNumTemplateControlPoints[l] = rt.iNumControlPoints[l];
    }
    // With no lines, the current line becomes 0 and the spinner shows 1, while ShowLine returns at
    // once.
    rt.iCurrentLine = std::clamp(rt.iCurrentLine, 0, std::max(lines - 1, 0));
    numSpinLine->setRange(1, std::max(lines, 1));
    numSpinLine->setValue(rt.iCurrentLine + 1);
    // Runs before the signals are connected, so the setValue above and ShowLine's own writes reach
    // no handler.
    ShowLine();

    connect(numSpinLine, &QSpinBox::valueChanged, this,
            &CFrmInternalNoFlow::numSpinLine_ValueChanged);
    connect(trackBar, &QSlider::valueChanged, this, &CFrmInternalNoFlow::trackBar_ValueChanged);
    connect(btnAddControlPoint, &QPushButton::clicked, this,
            &CFrmInternalNoFlow::btnAddControlPoint_Click);
    connect(btDeleteControl, &QPushButton::clicked, this,
            &CFrmInternalNoFlow::btDeleteControl_Click);
    connect(btnDeleteALLControlPoints, &QPushButton::clicked, this,
            &CFrmInternalNoFlow::btnDeleteALLControlPoints_Click);
    connect(btnDeleteLine, &QPushButton::clicked, this, &CFrmInternalNoFlow::btnDeleteLine_Click);
    connect(btnOk, &QPushButton::clicked, this, &CFrmInternalNoFlow::btnOk_Click);
    connect(btnCancel, &QPushButton::clicked, this, &CFrmInternalNoFlow::reject);
    connect(objNoFlowListView, &QTreeWidget::itemActivated, this,
            &CFrmInternalNoFlow::objNoFlowListView_ItemActivated);
}

CFrmInternalNoFlow::~CFrmInternalNoFlow()
{
    // The marker belongs to the open dialog.
    m_engine.RTData->bMovingSlider = false;
    // The QPointer is null once the panel is gone; otherwise this refresh removes the marker, now
    // that bMovingSlider is false.
    if (m_panel)
        m_panel->RefreshOverlays();
}

AREAL_LINE& CFrmInternalNoFlow::Line() const
{
    // Both accessors follow iCurrentLine, so they switch lines whenever the spinner or the region
    // delete dialog moves it.
    return m_engine.VNData->ResGeometry.ArealConfig.Lines[m_engine.RTData->iCurrentLine];
}

int& CFrmInternalNoFlow::Count() const
{
    // Returned by reference: Add's increment writes straight into RTData's count for the current
    // line.
    return m_engine.RTData->iNumControlPoints[m_engine.RTData->iCurrentLine];
}

double CFrmInternalNoFlow::ControlPointDistance(int c) const
{
    const DPOINT& point = Line().ControlPoints[c];
    // A straight-line distance: a point at (3,4) with the first node at (0,0) gives 5. For points
    // that Add placed on the line, this is their position along it.
    return std::hypot(point.x - dx1, point.y - dy1);
}

int CFrmInternalNoFlow::SliderPosition(double distance) const
{
    if (dDistance <= 0.0)
        return 0;
    // Scales a distance to slider steps: 75.35 along a line of 150.7, with iSliderMax 150, gives
    // round(0.5 × 150) = 75.
    return static_cast<int>(std::lround(distance / dDistance * iSliderMax));
}

void CFrmInternalNoFlow::ShowLine()
{
    if (m_engine.VNData->ResGeometry.ArealConfig.iNoLines <= 0)
        return;
    const AREAL_LINE& line = Line();
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    const int nodes = m_engine.VNData->NodesInUse();
    // A line whose nodes are not in use leaves the previous line's values on show.
    if (line.pt1 < 0 || line.pt1 >= nodes || line.pt2 < 0 || line.pt2 >= nodes)
        return;
    dx1 = geometry.Area[line.pt1].x;
    dy1 = geometry.Area[line.pt1].y;
    dx2 = geometry.Area[line.pt2].x;
    dy2 = geometry.Area[line.pt2].y;
    dDistance = std::hypot(dx1 - dx2, dy1 - dy2);
    // One step per whole length unit, up to 32767 steps. A length of 150.7 gives 150 steps, 50000
    // gives 32767, and a line shorter than 1 gives a slider whose only position is 0.
    iSliderMax =
        dDistance > kMaxSliderSteps ? kMaxSliderSteps : static_cast<int>(std::floor(dDistance));

    const int count = Count();
    // The slider starts at the last control point, or at the first node, because Add only accepts
    // points beyond that place.
    dPreviousDist = count > 0 ? ControlPointDistance(count - 1) : 0.0;
    {
        // Blocked so that setting the range and value does not reach trackBar_ValueChanged, which
        // would switch the marker on.
        const QSignalBlocker quiet(trackBar);
        trackBar->setRange(0, iSliderMax);
        trackBar->setValue(SliderPosition(dPreviousDist));
    }
    RebuildTicks();
    dCurrentDist = dPreviousDist;
    ShowSliderDistance();
    btnAddControlPoint->setEnabled(count < vn::kMaxControlPoints);
    btDeleteControl->setEnabled(count > 0);
    txtNode1->setText(QString::number(line.pt1 + 1));
    txtNode2->setText(QString::number(line.pt2 + 1));
    RefreshList();
}

void CFrmInternalNoFlow::RebuildTicks()
{
    trackBar->ClearTicks();
    for (int c = 0; c < Count(); ++c)
        trackBar->AddTick(SliderPosition(ControlPointDistance(c)));
}

void CFrmInternalNoFlow::ShowSliderDistance()
{
    // For example, 30 along a line of 120 shows 25.0.
    const double percent = dDistance > 0.0 ? dCurrentDist / dDistance * 100.0 : 0.0;
    txtDistance->setText(Fixed(percent, 1));
    // lblLength is passed along to carry the length title's unit; the box's text is then written
    // again below, in the user's unit with three decimals.
    vn::DisplayParameterValue(vn::kTitleLength, txtLength, lblLength, dCurrentDist);
    const double shown = CUnitConversion::fConvertInternalToUserUnit(
        CUnitConversion::bGetTitleData(vn::kTitleLength), dCurrentDist);
    txtLength->setText(Fixed(shown, 3));
    // The marker on the plan stands where the slider does, also when the
    // line changes or a point is deleted.
    CReservoirData& rt = *m_engine.RTData;
    // The marker is placed by linear interpolation: halfway along (0,0)–(100,40) is (50,20).
    const double along = dDistance > 0.0 ? dCurrentDist / dDistance : 0.0;
    rt.dCurrSliderX = dx1 + along * (dx2 - dx1);
    rt.dCurrSliderY = dy1 + along * (dy2 - dy1);
    // The coordinates are always updated, but the plan is redrawn only once the slider has been
    // moved.
    if (rt.bMovingSlider && m_panel)
        m_panel->RefreshOverlays();
}

void CFrmInternalNoFlow::RefreshList()
{
    const CResourceManager& texts = m_engine.RTData->resManager;
    const AREAL_LINE& line = Line();
    const int count = Count();
    objNoFlowListView->clear();
    double x = dx1;
    double y = dy1;
    // count points make count+1 segments. Each segment starts where the previous one ended;
    // segment k ends at point k, and the last ends at the second node. Flags[k] belongs to segment
    // k.
    for (int k = 0; k <= count; ++k) {
        const double endX = k < count ? line.ControlPoints[k].x : dx2;
        const double endY = k < count ? line.ControlPoints[k].y : dy2;
        const QString flow = QString::fromStdString(
            texts.Text(line.Flags[k] ? "ST_SEGMENT_NO_FLOW" : "ST_SEGMENT_FLOW"));
        new QTreeWidgetItem(objNoFlowListView, {flow, Coordinate(x), Coordinate(y),
                                                Coordinate(endX), Coordinate(endY)});
        x = endX;
        y = endY;
    }
    // Every add, delete and toggle comes through here, so the regions and the plan follow each
    // change.
    m_engine.objRegionEditing.CommitControlPointCounts();
    m_engine.objView.DoPaint();
}

void CFrmInternalNoFlow::numSpinLine_ValueChanged(int value)
{
    const int lines = m_engine.VNData->ResGeometry.ArealConfig.iNoLines;
    // Out-of-range values and the line already shown are ignored, so the slider is not reset for
    // nothing.
    if (value < 1 || value > lines || value - 1 == m_engine.RTData->iCurrentLine)
        return;
    m_engine.RTData->iCurrentLine = value - 1;
    ShowLine();
}

void CFrmInternalNoFlow::trackBar_ValueChanged(int position)
{
    const double percent =
        iSliderMax > 0 ? static_cast<double>(position) / iSliderMax * 100.0 : 0.0;
    dCurrentDist = percent / 100.0 * dDistance;
    // The marker shows from the first move of the slider on.
    m_engine.RTData->bMovingSlider = true;
    ShowSliderDistance();
}

void CFrmInternalNoFlow::btnAddControlPoint_Click()
{
    const CResourceManager& texts = m_engine.RTData->resManager;
    const double d = dCurrentDist;
    // Points are kept in order along the line from the first node, so a new point must lie beyond
    // the last one.
    if (d <= dPreviousDist) {
        bHandleError(100, texts.Text("ST_SLIDER_MOVE_RIGHT"));
        return;
    }
    // A position at or past the second node is refused, with a message asking for one below 100%.
    if (d >= dDistance) {
        vn::Platform().ShowMessage(texts.Text("ST_SLIDER_BELOW_100"), texts.Text("ST_INFO_MSG"),
                                   vn::MessageButtons::OK, vn::MessageIcon::None);
        return;
    }
    int& count = Count();
    if (count >= vn::kMaxControlPoints)
        return;
    // The tick goes at the slider's current position.
    trackBar->AddTick(trackBar->value());
    // z keeps the fraction along the line: 75.35 of 150.7 stores 0.5 and puts the point halfway
    // between the nodes.
    const double z = d / dDistance;
    DPOINT& point = Line().ControlPoints[count];
    point.x = dx1 + z * (dx2 - dx1);
    point.y = dy1 + z * (dy2 - dy1);
    point.z = z;
    ++count;
    RefreshList();
    // The button is disabled only when the count reaches exactly 8 or the maximum. A line opened
    // with more than 8 points can keep adding up to the maximum, since ShowLine enables the button
    // below it.
    if (count == kAddedControlPointsLimit || count == vn::kMaxControlPoints)
        btnAddControlPoint->setEnabled(false);
    btDeleteControl->setEnabled(true);
    // The next point must go beyond this one.
    dPreviousDist = d;
}

void CFrmInternalNoFlow::btDeleteControl_Click()
{
    CReservoirData& rt = *m_engine.RTData;
    if (Count() <= 0)
        return;
    // The ticks, the slider and the list are then rebuilt from the points that remain.
    rt.Delete_ControlPoint(rt.iCurrentLine, *m_engine.VNData);
    RebuildTicks();
    const int count = Count();
    dPreviousDist = count > 0 ? ControlPointDistance(count - 1) : 0.0;
    {
        // Blocked so that moving the slider back does not set bMovingSlider.
        const QSignalBlocker quiet(trackBar);
        trackBar->setValue(SliderPosition(dPreviousDist));
    }
    dCurrentDist = dPreviousDist;
    ShowSliderDistance();
    if (count == 0)
        btDeleteControl->setEnabled(false);
    RefreshList();
    // With one point fewer, there is room to add again.
    btnAddControlPoint->setEnabled(true);
}

void CFrmInternalNoFlow::btnDeleteALLControlPoints_Click()
{
    // Each pass goes through the single delete, so the ticks, slider, buttons and list follow
    // every step.
    while (Count() > 0)
        btDeleteControl_Click();
}

void CFrmInternalNoFlow::btnDeleteLine_Click()
{
    // The check can refuse before the region delete dialog opens.
    if (CFrmRegionDelete::RefusedForControlPoints(m_engine))
        return;
    // The region delete dialog's spinner moves RTData->iCurrentLine; unless
    // a line went, this dialog goes on with the line it shows.
    int& current = m_engine.RTData->iCurrentLine;
    const int shown = current;
    CFrmRegionDelete dialog(m_engine, this);
    dialog.exec();
    if (!dialog.LineDeleted()) {
        current = shown;
        return;
    }
    // Ends the dialog as accepted so that the caller can read LineDeleted; the counts are not
    // compared with the snapshot.
    m_bLineDeleted = true;
    accept();
}

void CFrmInternalNoFlow::btnOk_Click()
{
    const CReservoirData& rt = *m_engine.RTData;
    // The regions of a template's internal lines are the template's own: a
    // change of the control points cannot be carried into them.
    if (rt.bUsingTemplate && rt.bUsingInternalRegions) {
        // Only the final counts are compared: a point added and then deleted again leaves the
        // count equal, and it passes.
        for (std::size_t l = 0; l < iNumTemplateControlPoints.size(); ++l)
            if (rt.iNumControlPoints[l] != iNumTemplateControlPoints[l]) {
                // The user is told that nothing was kept, not left to
                // believe OK saved the change.
                vn::Platform().ShowMessage(rt.resManager.Text("ST_TEMPLATE_CONTROL_POINTS"),
                                           rt.resManager.Text("ST_GENERAL_STRING4"),
                                           vn::MessageButtons::OK, vn::MessageIcon::Error);
                // reject puts the opening counts back.
                reject();
                return;
            }
    }
    m_engine.objRegionEditing.CommitControlPointCounts();
    accept();
}

void CFrmInternalNoFlow::reject()
{
    // The caller puts the model back; the working counts follow it.
    CReservoirData& rt = *m_engine.RTData;
    // Only the counts are restored here; points and flags come back from the caller's snapshot.
    for (std::size_t l = 0; l < iNumTemplateControlPoints.size(); ++l)
        rt.iNumControlPoints[l] = iNumTemplateControlPoints[l];
    QDialog::reject();
}

void CFrmInternalNoFlow::objNoFlowListView_ItemActivated(QTreeWidgetItem* item)
{
    const int k = objNoFlowListView->indexOfTopLevelItem(item);
    // The list has count+1 rows, so k may equal count, which is the last segment, the one ending
    // at the second node.
    if (k < 0 || k > Count())
        return;
    Line().Flags[k] = !Line().Flags[k];
    RefreshList();
    // RefreshList emptied the list, so the toggled row is selected again; pressing Enter again
    // toggles the same segment.
    objNoFlowListView->setCurrentItem(objNoFlowListView->topLevelItem(k));
}
