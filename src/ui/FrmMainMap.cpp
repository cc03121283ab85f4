// The map backdrop in the main window: importing an image, the calibration
// gesture, the map options and the hint box.
#include "base/MessageTable.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/BMPOptions.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmMapCoordinates.h"
#include "ui/CFrmReviewMsgBox.h"

#include <QAction>

void CFrmMain::MapCalibrationDoubleClick(int x, int y)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (m_frmMapCoordinates == nullptr)
        m_frmMapCoordinates = new CFrmMapCoordinates(engine, this);
    rt.ptStart = IPOINT{x, y};

    // The second point must not share the first one's image column or row.
    if (rt.bShowMap && m_frmMapCoordinates->iCount == 1) {
        double worldX = 0.0;
        double worldY = 0.0;
        int column = 0;
        int row = 0;
        engine.objView.DPtoWP(x, y, worldX, worldY);
        engine.objView.WPtoBMP(worldX, worldY, column, row);
        if (column == m_frmMapCoordinates->ibmpx[0] || row == m_frmMapCoordinates->ibmpy[0]) {
            vn::Platform().ShowMessage(rt.resManager.Text("ST_MAP_DIFFERENT_POINT"),
                                       rt.resManager.Text("ST_GENERAL_STRING1"),
                                       vn::MessageButtons::OK, vn::MessageIcon::Warning);
            return;
        }
    }

    CloseCFrmReviewMsgBox();
    m_frmMapCoordinates->exec();
    if (m_frmMapCoordinates->iCount == 1)
        OpenCFrmReviewMsgBox();

    if (rt.bMapCoordsInit) {
        // The outline is drawn in red over the map.
        rt.cPenColor = CReservoirData::kPenColourRed;
        engine.objView.ShowGeoreferencedMap();
        Repaint();
    }
}

void CFrmMain::ImportMapImage()
{
    tBtnImportMap->setEnabled(false);
    vn::FileDialogRequest request;
    request.filter = vn::kMapFileFilter;
    const std::optional<std::string> file = vn::Platform().OpenFileName(request);
    // The image is decoded before anything changes: a file that cannot be
    // read leaves the current map and its georeference alone.
    std::optional<MapBitmap> image;
    if (file) {
        image = vn::Platform().LoadImage(*file);
        if (image && (image->width <= 0 || image->height <= 0))
            image.reset();
        if (!image)
            vn::Platform().ShowMessage(
                vn::FormatText(RTData->resManager.Text("ST_MAP_NOT_READ"), {*file}),
                RTData->resManager.Text("ST_GENERAL_STRING4"), vn::MessageButtons::OK,
                vn::MessageIcon::Error);
    }
    if (image) {
        SwitchTo2D();
        // A new map starts with a fresh coordinates dialog.
        delete m_frmMapCoordinates;
        m_frmMapCoordinates = new CFrmMapCoordinates(*objC2DCalculation, this);
        objC2DCalculation->objView.TakeMapImage(*file, std::move(*image));
        Repaint();
        OpenCFrmReviewMsgBox();
    }
    Repaint();
    tBtnImportMap->setEnabled(true);
}

void CFrmMain::tBtnImportImage_Click()
{
    if (!RTData->objMapBitmap || !RTData->bMapPorted) {
        ImportMapImage();
        return;
    }
    BMPOptions::Actions actions;
    actions.repaint = [this] { Repaint(); };
    actions.openReviewBox = [this] { OpenCFrmReviewMsgBox(); };
    actions.importMap = [this] { ImportMapImage(); };
    BMPOptions options(*objC2DCalculation, std::move(actions), this);
    options.exec();
}

void CFrmMain::OpenCFrmReviewMsgBox()
{
    CloseCFrmReviewMsgBox();
    m_frmReviewMsgBox = new CFrmReviewMsgBox(this);
    m_frmReviewMsgBox->adjustSize();
    const QSize box = m_frmReviewMsgBox->size();
    const QRect main = frameGeometry();
    m_frmReviewMsgBox->move(main.left() + (main.width() / 2 - box.width() / 2) + 30,
                            main.top() + (main.height() / 2 - box.height() / 2) + 30);
    m_frmReviewMsgBox->show();
}

void CFrmMain::CloseCFrmReviewMsgBox()
{
    if (m_frmReviewMsgBox)
        m_frmReviewMsgBox->close();
}

CFrmReviewMsgBox* CFrmMain::ReviewMsgBox() const
{
    return m_frmReviewMsgBox;
}
