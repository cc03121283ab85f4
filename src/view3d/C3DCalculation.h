#pragma once

#include "view3d/C3DCamera.h"
#include "view3d/C3DPainter.h"
#include "view3d/C3DScene.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>
#include <QTimer>

#include <string>

class C2DCalculation;

// The 3D view: an OpenGL control in the main window's drawing area that
// shows the scene of the current model with the camera held in the run-time
// state, so that it survives switching between the plan and 3D. It repaints
// continuously while shown; the repaint is the clock of the toolbar's
// press-and-hold repeat.
class C3DCalculation : public QOpenGLWidget {
    Q_OBJECT
  public:
    C3DCalculation(C2DCalculation& engine, std::string pagePath, QWidget* parent = nullptr);
    ~C3DCalculation() override;

    // Rebuilds the render state, the scene and its display lists from the
    // current model (at the next paint when the context does not exist yet).
    void InitGLContext();
    // One navigation step (1 to 21, see vn::view3d::ApplyNavigationStep;
    // 21 saves the picture). False for an unknown step.
    bool Handle3DEvents(int step);
    // The key handler's entry: F5 to F9 as their function-key number; false
    // when the key has no step.
    bool HandleFunctionKey(int functionKeyNumber);
    // A 3D toolbar button pressed (or entered with the left button held) or
    // released (or left).
    void Toggle3DFlags(int step, bool pressed);
    const vn::view3d::PressAndHold& PressState() const { return pressAndHold; }

    // The frame as a picture of the control's size, and the same picture
    // saved as JPEG to the page folder + "temp.jpeg".
    QImage Dump3DScreen();
    bool CsGLDumpToFile();
    // Frees the display lists and the polygons.
    void CsGLDelete();

    const C3DScene& Scene() const { return scene; }
    double dFOV = vn::view3d::kDefaultFOV;
    double daspect = 0.0;
    std::string strSavePath;

  protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void glDraw();
    void Rebuild();

    C2DCalculation& m_engine;
    C3DScene scene;
    vn::view3d::C3DPainter painter;
    vn::view3d::PressAndHold pressAndHold;
    QTimer repaintClock;
    QPoint previousMouse;
    bool bRebuild = true;
    bool bLeftDown = false;
    bool bMiddleDown = false;
    bool bRightDown = false;
};
