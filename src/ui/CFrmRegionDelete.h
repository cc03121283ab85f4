#pragma once

#include <QDialog>

#include <array>

class C2DCalculation;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Delete areal region": deletes the internal line RTData->iCurrentLine,
// merging the two regions beside it; the user picks which region's material
// the merged region takes. The line can be changed with the arrows.
class CFrmRegionDelete : public QDialog {
  public:
    CFrmRegionDelete(C2DCalculation& engine, QWidget* parent = nullptr);

    // Deleting a line renumbers the control-point vertices of the regions,
    // so the openers refuse, saying so, while any line has control points.
    // True when refused.
    static bool RefusedForControlPoints(const C2DCalculation& engine);

    // True once OK has deleted the line and saved the model's undo state.
    // The dialog ends with OK even when the line could not be deleted.
    bool LineDeleted() const { return m_bLineDeleted; }

    QSpinBox* numLines = nullptr;
    QLabel* lblMessage = nullptr;
    QComboBox* cmbRegion = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The regions beside the line.
    std::array<int, 2> iRegions{-1, -1};

  private:
    void ShowLine();
    void numLines_ValueChanged(int value);
    void btnOK_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;

    C2DCalculation& m_engine;
    bool m_bLineDeleted = false;
};
