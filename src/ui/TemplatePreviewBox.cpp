/*
 * Renders by borrowing the engine. DrawFrame swaps this box in as the engine's panel, fits the
 * view and paints into m_frame, then restores the previous panel and preview flag. ShowText drops
 * the frame, and that empty frame is how paintEvent knows to draw the text.
 */
#include "ui/TemplatePreviewBox.h"

#include "engine/C2DCalculation.h"

#include <QPainter>

CTemplatePreviewBox::CTemplatePreviewBox(C2DCalculation& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_renderer(engine)
{
    setObjectName(QStringLiteral("picPreview"));
    setMinimumSize(360, 300);
}

IRECT CTemplatePreviewBox::Bounds() const
{
    return IRECT{height(), 0, 0, width()};
}

void CTemplatePreviewBox::ShowModel()
{
    m_showModel = true;
    m_text.clear();
    DrawFrame();
    update();
}

void CTemplatePreviewBox::ShowText(const QString& text)
{
    m_showModel = false;
    m_text = text;
    m_frame = QImage();
    update();
}

void CTemplatePreviewBox::DrawFrame()
{
    // Skipped while a text is shown, or before the widget has a size, since an empty image cannot
    // be painted into.
    if (!m_showModel || width() <= 0 || height() <= 0)
        return;
    // The engine fits its view to this box while the frame is drawn, then
    // goes back to the main window's panel, which keeps its own frame.
    CReservoirData& rt = *m_engine.RTData;
    IDrawingPanel* mainPanel = m_engine.m_pPanel;
    // The preview flag is saved and cleared for the drawing, then restored, so the main panel's
    // state is unchanged afterwards.
    const bool preview = rt.bTemplatePreview;
    m_engine.SetDrawingPanel(this);
    rt.bTemplatePreview = false;
    m_engine.objView.ZoomExtents();
    m_engine.objView.PreparePaint();
    m_frame = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The painter is scoped so that it finishes with the image before the engine is switched
        // back.
        QPainter painter(&m_frame);
        m_renderer.DrawStandardPicture(painter);
    }
    rt.bTemplatePreview = preview;
    m_engine.SetDrawingPanel(mainPanel);
}

void CTemplatePreviewBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!m_frame.isNull()) {
        // A drawn frame takes precedence over the text; ShowText clears the frame so the text can
        // appear.
        painter.drawImage(0, 0, m_frame);
        return;
    }
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CTemplatePreviewBox::resizeEvent(QResizeEvent* /*event*/)
{
    // Redraws at the new size; in text mode DrawFrame returns at once.
    DrawFrame();
}
