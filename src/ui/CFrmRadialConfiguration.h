#pragma once

#include <QDialog>

#include <array>

class C2DCalculation;
class QLabel;
class QLineEdit;
class QPushButton;

// "Radial Region Around the Well Bore": the radius of the radial composite
// zone around the well, the same for every sub-layer. A radius above 0 makes
// the zone, 0 or less removes it; the regions' numbers and material columns
// follow.
class CFrmRadialConfiguration : public QDialog {
  public:
    CFrmRadialConfiguration(C2DCalculation& engine, QWidget* parent = nullptr);

    QLineEdit* txtRadialRegion = nullptr;
    QLabel* lbl_Units = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The radii as they were when the dialog opened.
    std::array<double, 31> dCopyRegionWidths{};

  private:
    void btnOK_Click();

    C2DCalculation& m_engine;
};
