#pragma once

#include <QDialog>

#include <vector>

class C2DCalculation;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Boundary Condition": constant pressure or no flow for each outline edge
// and for the reservoir's top and bottom. The dialog works on a copy and
// writes the model on OK only. Edge i runs from outline node i to the next
// one; its condition is node i's flag, the flag the plan view, the node
// dialog and the simulator file read for the edge that starts at the node.
// The stepper moves RTData->iCurrentNode one edge at a time, and the edge
// reached stays current however the dialog closes.
class CFrmBoundaryParamaterConfig : public QDialog {
  public:
    CFrmBoundaryParamaterConfig(C2DCalculation& engine, QWidget* parent = nullptr);

    QGroupBox* groupBox1 = nullptr;
    QLineEdit* txtNodesList = nullptr;
    QSpinBox* numericUpDown1 = nullptr;
    QRadioButton* rbConstantPressure = nullptr;
    QRadioButton* rbNoFlow = nullptr;
    QLabel* lblReservoirTop = nullptr;
    QRadioButton* rbTopBoundaryConstantPressure = nullptr;
    QRadioButton* rbTopBoundaryNoFlow = nullptr;
    QLabel* lblReservoirBottom = nullptr;
    QRadioButton* rbBottomBoundaryConstantPressure = nullptr;
    QRadioButton* rbBottomBoundaryNoFlow = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    int OutlineNodes() const;
    void ShowEdge();
    void numericUpDown1_ValueChanged(int value);
    void btnOK_Click();

    C2DCalculation& m_engine;
    // The condition of each outline edge (true: constant pressure).
    std::vector<bool> CopyReservoirArea;
    bool m_bTopFlow = false;
    bool m_bBotFlow = false;
    int iPreNumValue = 1;
};
