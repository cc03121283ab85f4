// Printing the plan view through the system print dialog.
#include "ui/CFrmMain.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/DrawingPanel.h"
#include "view2d/PlanViewRenderer.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <exception>

void CFrmMain::tBtnPrint_Click()
{
    // A module that runs without dialogs prints nothing.
    if (vn::NonInteractive())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTo(printer);
}

QImage CFrmMain::PrintImage()
{
    // The panel with what floats over it: the region key when it is shown.
    C2DCalculation& engine = *objC2DCalculation;
    engine.objView.bPrinting = true;
    const QImage frame = m_drawingPanel->grab().toImage();
    engine.objView.bPrinting = false;
    return frame;
}

bool CFrmMain::PrintTo(QPrinter& printer)
{
    C2DCalculation& engine = *objC2DCalculation;
    try {
        // The whole frame (the plan on a white background, or the 3D view),
        // as large as the page's printable area allows and centred there, in
        // the screen's aspect ratio.
        const QImage frame = RTData->bElevation ? Dump3DScreen() : PrintImage();
        if (frame.isNull())
            return false;
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        painter.drawImage(
            CPlanViewRenderer::FittedRect(frame.size(), QRect(QPoint(0, 0), page.size())), frame);
        return painter.end();
    } catch (const std::exception&) {
        engine.objView.bPrinting = false;
        return false;
    }
}
