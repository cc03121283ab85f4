#include "ui/CFrmMapCoordinates.h"

#include "base/Platform.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "ui/PanelValues.h"
#include "ui/SmallDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFrmMapCoordinates::CFrmMapCoordinates(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    vn::ui::SetUpSmallDialog(this, "CFrmMapCoordinates", "Enter UTM co-ordinates");
    auto* grid = new QGridLayout;
    auto addRow = [&](int row, const char* label, const char* name, const char* unit,
                      QLineEdit*& box, QLabel*& unitLabel) {
        grid->addWidget(vn::ui::NamedLabel(this, label, row == 0 ? "East" : "North"), row, 0);
        box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        grid->addWidget(box, row, 1);
        // The unit label shows a text, so that the title's unit replaces it.
        unitLabel = vn::ui::NamedLabel(this, unit, "m");
        grid->addWidget(unitLabel, row, 2);
    };
    addRow(0, "lblEast", "txtEast", "lblEastUnit", txtEast, lblEastUnit);
    addRow(1, "lblNorth", "txtNorth", "lblNorthUnit", txtNorth, lblNorthUnit);
    btnOK = vn::ui::NamedButton(this, "btnOK", "&OK");
    // Enter in either box presses OK.
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    vn::ui::FinishSmallDialog(this, "CFrmMapCoordinates");

    ResetFields();
    vn::ui::WatchTypedText(txtEast);
    vn::ui::WatchTypedText(txtNorth);
    connect(btnOK, &QPushButton::clicked, this, &CFrmMapCoordinates::btnOK_Click);
}

void CFrmMapCoordinates::ResetFields()
{
    vn::ui::ShowValue(vn::kTitleSimLength, txtEast, lblEastUnit, 0.0);
    vn::ui::ShowValue(vn::kTitleSimLength, txtNorth, lblNorthUnit, 0.0);
}

void CFrmMapCoordinates::btnOK_Click()
{
    // A text that gives no value is marked and the dialog stays open.
    const std::optional<double> east = vn::ui::TypedValue(txtEast, vn::kTitleSimLength);
    const std::optional<double> north = vn::ui::TypedValue(txtNorth, vn::kTitleSimLength);
    if (!east || !north)
        return;
    const int point = iCount;
    dx[point] = *east;
    dy[point] = *north;

    // The image pixel under the clicked panel pixel.
    const IPOINT clicked = m_engine.RTData->ptStart;
    const CViewWindow& view = m_engine.objView;
    double worldX = 0.0;
    double worldY = 0.0;
    view.DPtoWP(clicked.x, clicked.y, worldX, worldY);
    view.WPtoBMP(worldX, worldY, ibmpx[point], ibmpy[point]);

    ++iCount;
    ResetFields();
    // The dialog is closed before any message about the second point.
    accept();
    if (iCount == 2)
        TakeSecondPoint();
}

void CFrmMapCoordinates::TakeSecondPoint()
{
    iCount = 0;
    // Points with one east or one north give no scale; a scale that is not a
    // finite positive number is refused as well, and the map stays as it was.
    const bool distinct = dx[0] != dx[1] && dy[0] != dy[1];
    if (distinct && m_engine.objView.GeoreferenceMap(dx, dy, ibmpx, ibmpy))
        return;
    vn::Platform().ShowMessage(m_engine.RTData->resManager.Text("ST_MAP_COORDINATES"),
                               m_engine.RTData->resManager.Text("ST_GENERAL_STRING1"),
                               vn::MessageButtons::OK, vn::MessageIcon::Warning);
}
