#pragma once

#include <QDialog>

#include <functional>

class C2DCalculation;
class QCheckBox;
class QPushButton;

// "Map Options": shows or hides the loaded map, resets its scale for a new
// georeference, replaces it or removes it. The last three ask first, since
// the map's scaling is lost.
class BMPOptions : public QDialog {
  public:
    // What the dialog asks of the main window.
    struct Actions {
        std::function<void()> repaint;
        // The hint box that tells how to georeference the map.
        std::function<void()> openReviewBox;
        std::function<void()> importMap;
    };

    BMPOptions(C2DCalculation& engine, Actions actions, QWidget* parent = nullptr);

    QCheckBox* chkMapOn = nullptr;
    QPushButton* btnResetScale = nullptr;
    QPushButton* btnImportNewMap = nullptr;
    QPushButton* btnRemoveMap = nullptr;
    QPushButton* btnClose = nullptr;

    void chkMapOn_CheckedChanged(bool checked);
    void btnResetScale_Click();
    void btnImportNewMap_Click();
    void btnRemoveMap_Click();

  private:
    // Asks whether to go on with a step that loses the map's data.
    bool Confirm(const char* key) const;

    C2DCalculation& m_engine;
    Actions m_actions;
};
