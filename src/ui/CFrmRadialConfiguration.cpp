#include "ui/CFrmRadialConfiguration.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/PanelValues.h"
#include "ui/UnitConversionWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kLengthTitle = 5;
} // namespace

CFrmRadialConfiguration::CFrmRadialConfiguration(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    setObjectName("CFrmRadialConfiguration");
    setWindowTitle("Radial Region Around the Well Bore");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Carlito"), 11));

    auto* group = new QGroupBox(this);
    group->setObjectName("grpRadialRegion");
    auto* lblRadialRegion = new QLabel("Radial Region", group);
    lblRadialRegion->setObjectName("lblRadialRegion");
    txtRadialRegion = new QLineEdit(group);
    txtRadialRegion->setObjectName("txtRadialRegion");
    lbl_Units = new QLabel("ft", group);
    lbl_Units->setObjectName("lbl_Units");
    auto* row = new QHBoxLayout(group);
    row->addWidget(lblRadialRegion);
    row->addWidget(txtRadialRegion);
    row->addWidget(lbl_Units);
    btnOK = new QPushButton("&OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (CultureNeedsLocalisation())
        vn::LoadResourceString(this, "CFrmRadialConfiguration");

    const VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    std::copy(geometry.dRegionWidths.begin(), geometry.dRegionWidths.end(),
              dCopyRegionWidths.begin());
    const int layer = std::clamp(engine.RTData->iCurrentSubLayer, 0, vn::kMaxSubLayers - 1);
    vn::ui::ShowValue(kLengthTitle, txtRadialRegion, lbl_Units, dCopyRegionWidths[layer]);
    vn::ui::WatchTypedText(txtRadialRegion);

    // Enter in the box presses OK (the default button).
    connect(btnOK, &QPushButton::clicked, this, &CFrmRadialConfiguration::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CFrmRadialConfiguration::btnOK_Click()
{
    // A text that gives no radius is marked, and the dialog stays open with
    // the model as it was.
    const std::optional<double> radius = vn::ui::TypedValue(txtRadialRegion, kLengthTitle);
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
