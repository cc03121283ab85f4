#pragma once

#include <QDialog>

class CReservoirData;
class QPushButton;
class QRadioButton;

// "Import Templates": the choice between the standard template library and
// the user's own templates. OK records the choice and puts the 3D view back
// to its defaults, so that the template is first seen as a whole.
class CFrmImportTemplate final : public QDialog {
  public:
    static constexpr int kStandardLibrary = 1;
    static constexpr int kUserTemplates = 2;

    explicit CFrmImportTemplate(CReservoirData& rtData, QWidget* parent = nullptr);

    // kStandardLibrary or kUserTemplates once OK was pressed, else 0.
    int iChoice = 0;

    QRadioButton* rbStandard = nullptr;
    QRadioButton* rbUser = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    void btnOK_Click();

    CReservoirData& m_rtData;
};
