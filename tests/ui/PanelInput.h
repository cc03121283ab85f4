#pragma once

#include "ui/DrawingPanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

// Pointer, wheel and key events on a drawing panel, as the user makes them.
class PanelInput {
  public:
    explicit PanelInput(CDrawingPanel* panel) : m_panel(panel) {}

    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mousePress(m_panel, button, modifiers, p);
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseRelease(m_panel, button, modifiers, p);
    }
    // A pointer move with the keys held (QTest's moves carry none).
    void MoveTo(QPoint p, Qt::KeyboardModifiers modifiers = {}) const
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(m_panel->mapToGlobal(p)),
                         Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(m_panel, &move);
    }
    // Press, two moves, release: one drawn line or one drag.
    void Stroke(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) const
    {
        Press(from, Qt::LeftButton, modifiers);
        MoveTo((from + to) / 2, modifiers);
        MoveTo(to, modifiers);
        Release(to, Qt::LeftButton, modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(m_panel, static_cast<Qt::Key>(key), modifiers);
    }
    void Wheel(int delta) const
    {
        const QPointF at(m_panel->width() / 2.0, m_panel->height() / 2.0);
        QWheelEvent wheel(at, m_panel->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_panel, &wheel);
    }

  private:
    CDrawingPanel* m_panel;
};
