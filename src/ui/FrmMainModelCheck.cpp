// The "Model Check" tab: the check tree with its pictures and explanations,
// and the way from a failed item to the place where it can be mended.
#include "ui/CFrmMain.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "session/AcceptCancel.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/CheckIcons.h"
#include "ui/PanelModes.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
constexpr int kTargetRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
using vn::ui::kGeometryTab;
using vn::ui::kMaterialTab;
using vn::ui::kModelCheckTab;
using vn::ui::kWellTab;
// The top items, in their order in the tree.
constexpr int kGeometryBranch = 0;
constexpr int kMaterialBranch = 2;

QTreeWidgetItem* MakeItem(const CheckNode& node)
{
    auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(node.text)));
    item->setIcon(0, vn::ui::CheckIcon(node.image));
    item->setToolTip(0, QString::fromStdString(node.toolTip));
    item->setData(0, kTargetRole, static_cast<int>(node.target));
    item->setData(0, kImageRole, static_cast<int>(node.image));
    for (const CheckNode& child : node.children)
        item->addChild(MakeItem(child));
    return item;
}

// Expands the items the check marked, once they are in the tree.
void ApplyExpansion(QTreeWidgetItem* item, const CheckNode& node)
{
    item->setExpanded(node.expanded);
    for (int i = 0; i < item->childCount(); ++i)
        ApplyExpansion(item->child(i), node.children[static_cast<std::size_t>(i)]);
}

QTreeWidgetItem* TopItem(QTreeWidgetItem* item)
{
    while (item->parent() != nullptr)
        item = item->parent();
    return item;
}
} // namespace

bool CFrmMain::DisplayModelCheck()
{
    const QSignalBlocker block(tvModelCheck);
    tnSelectedNode = nullptr;
    tvModelCheck->clear();
    txtModelErrorInfo->clear();
    const bool valid = objC2DCalculation->objModelCheck.RunModelCheck(m_modelCheck);
    for (const CheckNode& node : m_modelCheck.items) {
        QTreeWidgetItem* item = MakeItem(node);
        tvModelCheck->addTopLevelItem(item);
        ApplyExpansion(item, node);
    }
    txtModelErrorInfo->setPlainText(QString::fromStdString(m_modelCheck.details));
    return valid;
}

bool CFrmMain::CheckAllParameters()
{
    RTData->bVoronelDataValid = false;
    const bool valid = DisplayModelCheck();
    if (valid) {
        RTData->bVoronelDataValid = true;
    } else {
        // The user is shown what is wrong; a host without a user gets the
        // verdict alone.
        const QSignalBlocker block(tbCtlVoronel);
        tbCtlVoronel->setCurrentIndex(kModelCheckTab);
        m_iLastSelectedTab = kModelCheckTab;
        if (!vn::NonInteractive())
            show();
    }
    // Both files are written whatever the verdict; the valid mark tells the
    // host whether the simulator may run. Without its input file (the error
    // has been shown) it may not.
    if (!vn::WriteModelFiles()) {
        RTData->bVoronelDataValid = false;
        return false;
    }
    return valid;
}

bool CFrmMain::bNotCheckNode(const QTreeWidgetItem* node)
{
    return node == nullptr || node->childCount() > 0;
}

bool CFrmMain::bNoErrorAtCheckNode(const QTreeWidgetItem* node)
{
    return node->data(0, kImageRole).toInt() != static_cast<int>(CheckImage::Failed);
}

void CFrmMain::SelectMaterialOfCheckNode(QTreeWidgetItem* node)
{
    QTreeWidgetItem* layer = node->parent();
    if (layer == nullptr || layer->parent() == nullptr ||
        tvModelCheck->indexOfTopLevelItem(TopItem(node)) != kMaterialBranch ||
        VNData->ReservoirAreal.iNumRegions <= 0)
        return;
    CReservoirData& rt = *RTData;
    rt.iCurrentSubLayer = layer->parent()->indexOfChild(layer);
    const int index = layer->indexOfChild(node);
    const int columns =
        VNData->ResGeometry.iNumRadialRegions + VNData->ReservoirAreal.iNumRegions - 1;
    rt.iCurrentRegion = index < columns ? index : 0;
}

void CFrmMain::tvModelCheck_NodeMouseClick(QTreeWidgetItem* node)
{
    if (node == nullptr)
        return;
    txtModelErrorInfo->setPlainText(node->toolTip(0));
    tnSelectedNode = node;
    if (!bNotCheckNode(node))
        SelectMaterialOfCheckNode(node);
}

void CFrmMain::tvModelCheck_NodeMouseDoubleClick(QTreeWidgetItem* node)
{
    tvModelCheck_NodeDblClk_OR_Enter(node);
}

void CFrmMain::tvModelCheck_NodeDblClk_OR_Enter(QTreeWidgetItem* node)
{
    if (bNotCheckNode(node) || bNoErrorAtCheckNode(node))
        return;
    C2DCalculation& engine = *objC2DCalculation;
    const auto target = static_cast<CheckTarget>(node->data(0, kTargetRole).toInt());
    if (tvModelCheck->indexOfTopLevelItem(TopItem(node)) == kGeometryBranch)
        tbCtlVoronel->setCurrentIndex(kGeometryTab);
    switch (target) {
    case CheckTarget::NodeLayerDialog:
        vn::ui::OpenNodeLayerDialog();
        break;
    case CheckTarget::RadialRegionDialog:
        OpenRadialRegionDialog();
        break;
    case CheckTarget::WellEntryPoint:
    case CheckTarget::WellExitPoint:
        tbCtlVoronel->setCurrentIndex(kGeometryTab);
        if (target == CheckTarget::WellExitPoint)
            engine.objView.ZoomToExitPoint();
        else
            engine.objView.ZoomToEntryPoint();
        Repaint();
        break;
    case CheckTarget::WellTab:
        tbCtlVoronel->setCurrentIndex(kWellTab);
        break;
    case CheckTarget::MaterialTab:
        if (VNData->ReservoirAreal.iNumRegions > 0) {
            SelectMaterialOfCheckNode(node);
            tbCtlVoronel->setCurrentIndex(kMaterialTab);
        }
        break;
    case CheckTarget::GeometryTab:
    case CheckTarget::None:
        break;
    }
    tnSelectedNode = nullptr;
}

bool CFrmMain::ModelCheckKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Enter acts on the remembered item and never reaches the OK button.
    if (tnSelectedNode != nullptr)
        tvModelCheck_NodeDblClk_OR_Enter(tnSelectedNode);
    return true;
}
