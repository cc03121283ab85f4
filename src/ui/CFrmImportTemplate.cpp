/*
 * Builds the template source choice: two radio buttons over an OK/Cancel row. Only OK is wired
 * here. btnOK_Click turns the checked button into iChoice and resets the 3D view before accepting,
 * so a cancel leaves iChoice at 0.
 */
#include "ui/CFrmImportTemplate.h"

#include "model/records/CReservoirData.h"
#include "ui/SmallDialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CFrmImportTemplate::CFrmImportTemplate(CReservoirData& rtData, QWidget* parent)
    : QDialog(parent), m_rtData(rtData)
{
    vn::ui::SetUpSmallDialog(this, "CFrmImportTemplate", "Import Templates");
    rbStandard = new QRadioButton(QStringLiteral("Import from Standard Template Library"), this);
    rbStandard->setObjectName(QStringLiteral("rbStandard"));
    // With one button checked from the start, OK always finds a choice.
    rbStandard->setChecked(true);
    rbUser = new QRadioButton(QStringLiteral("Import from User Templates"), this);
    rbUser->setObjectName(QStringLiteral("rbUser"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbStandard);
    layout->addWidget(rbUser);
    layout->addLayout(vn::ui::OkCancelRow(this, btnOK, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &CFrmImportTemplate::btnOK_Click);
    vn::ui::FinishSmallDialog(this, "CFrmImportTemplate");
}

void CFrmImportTemplate::btnOK_Click()
{
    iChoice = rbStandard->isChecked() ? kStandardLibrary : kUserTemplates;
    m_rtData.ResetView3D();
    accept();
}
