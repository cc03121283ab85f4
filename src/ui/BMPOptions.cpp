/*
 * A small Qt dialog of map options acting on the engine's map state: a check box shows or hides
 * the map, three buttons reset the map scale, start a map import or remove the map, and Close
 * rejects. The caller's Actions supply the repaint, review-box and import steps. Each of the three
 * buttons first asks a yes/no warning and does nothing on No; a confirmed action ends with
 * accept().
 */
#include "ui/BMPOptions.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/SmallDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

BMPOptions::BMPOptions(C2DCalculation& engine, Actions actions, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_actions(std::move(actions))
{
    vn::ui::SetUpSmallDialog(this, "BMPOptions", "Map Options");
    chkMapOn = new QCheckBox(QStringLiteral("Map ON"), this);
    chkMapOn->setObjectName("chkMapOn");
    // Set before the handler is connected: opening changes nothing.
    chkMapOn->setChecked(engine.RTData->bShowMap);
    btnResetScale = vn::ui::NamedButton(this, "btnResetScale", "Reset Scale");
    btnImportNewMap = vn::ui::NamedButton(this, "btnImportNewMap", "Import New Map");
    btnRemoveMap = vn::ui::NamedButton(this, "btnRemoveMap", "Remove Map");
    btnClose = vn::ui::NamedButton(this, "btnClose", "Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkMapOn);
    for (QPushButton* button : {btnResetScale, btnImportNewMap, btnRemoveMap, btnClose})
        layout->addWidget(button);
    vn::ui::FinishSmallDialog(this, "BMPOptions");

    connect(chkMapOn, &QCheckBox::toggled, this, &BMPOptions::chkMapOn_CheckedChanged);
    connect(btnResetScale, &QPushButton::clicked, this, &BMPOptions::btnResetScale_Click);
    connect(btnImportNewMap, &QPushButton::clicked, this, &BMPOptions::btnImportNewMap_Click);
    connect(btnRemoveMap, &QPushButton::clicked, this, &BMPOptions::btnRemoveMap_Click);
    // Close only rejects; a map shown or hidden with the check box stays as toggled.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool BMPOptions::Confirm(const char* key) const
{
    const CResourceManager& texts = m_engine.RTData->resManager;
    // True only for Yes; the key picks the message text, shown under one shared warning title.
    return vn::Platform().ShowMessage(texts.Text(key), texts.Text("ST_BMP_WARNING"),
                                      vn::MessageButtons::YesNo,
                                      vn::MessageIcon::Warning) == vn::MessageAnswer::Yes;
}

void BMPOptions::chkMapOn_CheckedChanged(bool checked)
{
    m_engine.RTData->bShowMap = checked;
    // The flag alone changes nothing on screen; the repaint makes the view show or drop the map.
    m_actions.repaint();
}

void BMPOptions::btnResetScale_Click()
{
    if (!Confirm("ST_BMP_WARNING2"))
        return;
    // The dialog is hidden before the reset, the repaint and the review box run, and accept()
    // closes it only once those have returned.
    hide();
    m_engine.objView.ResetMapScale();
    m_actions.repaint();
    m_actions.openReviewBox();
    accept();
}

void BMPOptions::btnImportNewMap_Click()
{
    if (!Confirm("ST_BMP_WARNING1"))
        return;
    // The current map stays until a new image has been read: the import
    // replaces it, and no file chosen or one that cannot be read leaves it
    // and its georeference as they were.
    accept();
    // The import starts only after accept(), once the dialog has closed.
    m_actions.importMap();
}

void BMPOptions::btnRemoveMap_Click()
{
    if (!Confirm("ST_BMP_WARNING1"))
        return;
    hide();
    // Removal is followed by a repaint so that the view stops drawing the map before the dialog
    // closes.
    m_engine.objView.RemoveMap();
    m_actions.repaint();
    accept();
}
