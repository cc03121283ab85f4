#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class C2DCalculation;
class CDrawingPanel;
class CTickSlider;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
struct AREAL_LINE;

// "Define internal no flow boundaries": control points cut an internal line
// into segments, each open to flow or sealed. The dialog edits the line
// RTData->iCurrentLine (the spinner changes it) on the model itself, keeping
// the control-point counts in RTData->iNumControlPoints and rebuilding the
// regions' control-point vertices after each change; the caller keeps a
// snapshot to put back when the dialog does not end with OK. While the
// slider moves, a marker on the plan view shows where it is along the line.
class CFrmInternalNoFlow : public QDialog {
  public:
    // `panel` shows the slider marker; it may be null.
    CFrmInternalNoFlow(C2DCalculation& engine, CDrawingPanel* panel, QWidget* parent = nullptr);
    ~CFrmInternalNoFlow() override;

    QSpinBox* numSpinLine = nullptr;
    QLineEdit* txtNode1 = nullptr;
    QLineEdit* txtNode2 = nullptr;
    CTickSlider* trackBar = nullptr;
    QLineEdit* txtDistance = nullptr;
    QLineEdit* txtLength = nullptr;
    QLabel* lblLength = nullptr;
    QTreeWidget* objNoFlowListView = nullptr;
    QPushButton* btnAddControlPoint = nullptr;
    QPushButton* btDeleteControl = nullptr;
    QPushButton* btnDeleteALLControlPoints = nullptr;
    QPushButton* btnDeleteLine = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    double dDistance = 0.0;
    int iSliderMax = 0;
    double dCurrentDist = 0.0;
    double dPreviousDist = 0.0;

    // True when the dialog ended because Delete Line deleted a line; the
    // model's undo state is saved already.
    bool LineDeleted() const { return m_bLineDeleted; }

  protected:
    void reject() override;

  private:
    AREAL_LINE& Line() const;
    int& Count() const;
    // The distance of control point c from the line's first node.
    double ControlPointDistance(int c) const;
    int SliderPosition(double distance) const;
    void ShowLine();
    void ShowSliderDistance();
    void RebuildTicks();
    void RefreshList();
    void numSpinLine_ValueChanged(int value);
    void trackBar_ValueChanged(int position);
    void btnAddControlPoint_Click();
    void btDeleteControl_Click();
    void btnDeleteALLControlPoints_Click();
    void btnDeleteLine_Click();
    void btnOk_Click();
    void objNoFlowListView_ItemActivated(QTreeWidgetItem* item);

    C2DCalculation& m_engine;
    QPointer<CDrawingPanel> m_panel;
    // The lines' control-point counts at opening: with a template's internal
    // regions the counts must not change.
    std::vector<int> iNumTemplateControlPoints;
    double dx1 = 0.0;
    double dy1 = 0.0;
    double dx2 = 0.0;
    double dy2 = 0.0;
    bool m_bLineDeleted = false;
};
