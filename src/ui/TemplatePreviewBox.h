#pragma once

#include "model/DrawingPanel.h"
#include "view2d/PlanViewRenderer.h"

#include <QImage>
#include <QString>
#include <QWidget>

class C2DCalculation;

// The preview box of the template browser: the plan view of the model as it
// stands, fitted to the box. The frame is drawn when the model changes
// (ShowModel) or the box changes its size; a paint shows the frame already
// drawn. A template that could not be read shows its error text instead.
class CTemplatePreviewBox final : public QWidget, public IDrawingPanel {
  public:
    CTemplatePreviewBox(C2DCalculation& engine, QWidget* parent = nullptr);

    // Draws the model into the box.
    void ShowModel();
    // Shows the text instead of a model.
    void ShowText(const QString& text);

    const QImage& Frame() const { return m_frame; }
    const QString& Text() const { return m_text; }

    // The box as the engine sees its panel while the frame is drawn.
    IRECT Bounds() const override;
    void Refresh() override { update(); }
    void Focus() override {}

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void DrawFrame();

    C2DCalculation& m_engine;
    CPlanViewRenderer m_renderer;
    QImage m_frame;
    QString m_text;
    bool m_showModel = false;
};
