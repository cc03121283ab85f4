#include "ui/CFrmRadialConfiguration.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "ui/PanelValues.h"
#include "ui/SmallDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFrmRadialConfiguration::CFrmRadialConfiguration(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    vn::ui::SetUpSmallDialog(this, "CFrmRadialConfiguration", "Radial Region Around the Well Bore");

    auto* group = new QGroupBox(this);
    group->setObjectName("grpRadialRegion");
    QLabel* lblRadialRegion = vn::ui::NamedLabel(group, "lblRadialRegion", "Radial Region");
    txtRadialRegion = new QLineEdit(group);
    txtRadialRegion->setObjectName("txtRadialRegion");
    // The unit label shows a text, so that the title's unit replaces it.
    lbl_Units = vn::ui::NamedLabel(group, "lbl_Units", "ft");
    auto* row = new QHBoxLayout(group);
    row->addWidget(lblRadialRegion);
    row->addWidget(txtRadialRegion);
    row->addWidget(lbl_Units);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(vn::ui::OkCancelRow(this, btnOK, btnCancel));
    vn::ui::FinishSmallDialog(this, "CFrmRadialConfiguration");

    const VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    std::copy(geometry.dRegionWidths.begin(), geometry.dRegionWidths.end(),
              dCopyRegionWidths.begin());
    const int layer = std::clamp(engine.RTData->iCurrentSubLayer, 0, vn::kMaxSubLayers - 1);
    vn::ui::ShowValue(vn::kTitleLength, txtRadialRegion, lbl_Units, dCopyRegionWidths[layer]);
    vn::ui::WatchTypedText(txtRadialRegion);

    // Enter in the box presses OK (the default button).
    connect(btnOK, &QPushButton::clicked, this, &CFrmRadialConfiguration::btnOK_Click);
}

void CFrmRadialConfiguration::btnOK_Click()
{
    // A text that gives no radius is marked, and the dialog stays open with
    // the model as it was.
    const std::optional<double> radius = vn::ui::TypedValue(txtRadialRegion, vn::kTitleLength);
    if (!radius)
        return;
    VNResData& model = *m_engine.VNData;
    CReservoirData& rt = *m_engine.RTData;
    VORONEL_GEOMETRY& geometry = model.ResGeometry;
    const int zones = *radius > 0.0 ? 2 : 1;
    // The zone takes material column 0 and every region moves up one: with
    // every column in use there is no room for it.
    const RegionalMaterialTable& regional = model.MaterialProperties.Regional;
    if (zones == 2 && geometry.iNumRadialRegions == 1 && regional.IsAllocated() &&
        model.RegionsInUse() + 1 > regional.Regions()) {
        vn::Platform().ShowMessage(vn::FormatText(rt.resManager.Text("ST_RADIAL_NO_COLUMN"),
                                                  {std::to_string(regional.Regions())}),
                                   rt.resManager.Text("ST_GENERAL_STRING4"), vn::MessageButtons::OK,
                                   vn::MessageIcon::Error);
        return;
    }
    geometry.dRegionWidths.fill(*radius);
    geometry.iNumRadialRegions = zones;
    rt.iCurrentRegion = 0;
    m_engine.objRegionEditing.UpdateArealRegionsID(zones);
    m_engine.objView.DoPaint();
    accept();
}
