#pragma once

#include "host/ModuleState.h"

#include "host/StringTables.h"

#include <QDialog>

#include <string_view>

class CDrawingPanel;
class QAction;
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

    // Localises one tool-bar or menu item from the string table
    // `strBaseName` (key: the item's name + ".Text"). Type 1 replaces the
    // item's tooltip, when it has one; types 2 to 6 (menu items and the items
    // of its submenus) replace its text, when it is not empty.
    static void LoadResourceString(QAction* Control, int iCtrlType, std::string_view strBaseName,
                                   vn::StringTableSource objAssembly = nullptr);

  protected:
    // Cancel, Escape and the close box.
    void reject() override;
    // The first showing loads the window: the page's model is read.
    void showEvent(QShowEvent* event) override;

  private:
    void btnOK_Click();

    CDrawingPanel* m_drawingPanel = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    // 0 while open, 1 after OK, 2 after Cancel.
    int m_iFormClosing = 0;
    bool m_bLoaded = false;
};
