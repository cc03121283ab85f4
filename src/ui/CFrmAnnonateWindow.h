#pragma once

#include <QSize>
#include <QWidget>

class C2DCalculation;
class QPainter;

// The region key: a small legend of the regions' colours floating over the
// top left of the drawing panel, as a child of the panel (so it never keeps
// the main window from closing). It shows while the engine's bShowRegionKey
// is set and the model has regions and nodes, and follows every repaint of
// the panel. A double click hides it; so does an attempt to close it while
// the main window stays open.
class CFrmAnnonateWindow final : public QWidget {
  public:
    CFrmAnnonateWindow(C2DCalculation& engine, QWidget* panel);

    // Shows, sizes and redraws the key, or hides it, as the model and
    // bShowRegionKey ask.
    void DrawAnnotWnd();
    // Draws the entries downwards from (0, 0) onto any surface (the key's
    // panel, a printout) and gives the size they take.
    static QSize DrawAnnotWnd(QPainter& surface, const C2DCalculation& engine);

    QWidget* AnnonatePanel = nullptr;
    // Set by the main window as it closes: a close of the key is then
    // accepted instead of only hiding it.
    bool bMainFormClosed = false;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void HideKey();

    C2DCalculation& m_engine;
    bool m_redrawPending = false;
};
