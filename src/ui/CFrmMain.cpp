#include "ui/CFrmMain.h"

#include "host/AcceptCancel.h"
#include "host/LoadPageModel.h"
#include "host/MessageTable.h"
#include "host/UnitConversion.h"
#include "ui/DrawingPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CFrmMain::CFrmMain(RESERVOIR_COPY1* record, QWidget* parent) : QDialog(parent)
{
    setObjectName("CFrmMain");
    setWindowTitle("Voronel Data Preparation");
    setModal(true);

    m_drawingPanel = new CDrawingPanel(this);
    m_drawingPanel->setObjectName("pnlDrawing");
    m_drawingPanel->setMinimumSize(640, 480);
    m_btnOK = new QPushButton("OK", this);
    m_btnOK->setObjectName("btnOK");
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton("Cancel", this);
    m_btnCancel->setObjectName("btnCancel");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_drawingPanel, 1);
    layout->addLayout(buttons);
    resize(733, 600);

    // Outside "en-US" the designed texts give way to the culture's.
    if (CultureNeedsLocalisation())
        CUnitConversion::LoadResourceString(this, "CFrmMain");

    connect(m_btnOK, &QPushButton::clicked, this, &CFrmMain::btnOK_Click);
    connect(m_btnCancel, &QPushButton::clicked, this, &CFrmMain::reject);

    ConstructModel(record, m_drawingPanel);
}

CFrmMain::~CFrmMain()
{
    // The engine outlives the window: it must not keep the panel.
    if (objC2DCalculation && objC2DCalculation->m_pPanel == m_drawingPanel)
        objC2DCalculation->SetDrawingPanel(nullptr);
}

int CFrmMain::ShowDialog()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CFrmMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    vn::LoadPageModel();
}

void CFrmMain::btnOK_Click()
{
    if (!vn::AcceptModel())
        return;
    m_iFormClosing = 1;
    accept();
    vn::FinishAccept();
}

void CFrmMain::reject()
{
    vn::CancelModel();
    m_iFormClosing = 2;
    QDialog::reject();
}
