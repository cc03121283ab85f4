#pragma once

#include "host/ModuleState.h"

#include <QDialog>

class CDrawingPanel;
class QPushButton;

// The module's main window, shown modally by the host. It inherits the
// process-wide model and the host's values as statics.
class CFrmMain final : public QDialog, public CFrmMainStatics {
    Q_OBJECT
  public:
    // Builds the window and, on first use, the model; the host record is kept
    // by reference (by the first construction).
    explicit CFrmMain(RESERVOIR_COPY1* record, QWidget* parent = nullptr);
    ~CFrmMain() override;

    // Runs the window modally: 1 after OK, 2 after Cancel or close.
    int ShowDialog();

    CDrawingPanel* DrawingPanel() const { return m_drawingPanel; }

  protected:
    // Cancel, Escape and the close box.
    void reject() override;

  private:
    void btnOK_Click();

    CDrawingPanel* m_drawingPanel = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    // 0 while open, 1 after OK, 2 after Cancel.
    int m_iFormClosing = 0;
};
