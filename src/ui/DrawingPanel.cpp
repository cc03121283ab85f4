#include "ui/DrawingPanel.h"

CDrawingPanel::CDrawingPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
}

IRECT CDrawingPanel::Bounds() const
{
    const QRect r = rect();
    return IRECT{r.top() + r.height(), r.left(), r.top(), r.left() + r.width()};
}

void CDrawingPanel::Refresh()
{
    update();
}

void CDrawingPanel::Focus()
{
    setFocus(Qt::OtherFocusReason);
}
