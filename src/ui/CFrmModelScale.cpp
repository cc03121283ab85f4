/*
 * Lets the user rescale the model. The dialog shows the reservoir's maximum x and y extents in the
 * length unit, and the thickness at the well bore when three nodes are selected. LoadValues fills
 * the three fields and records each text as shown. It also clears the changed flags, while
 * m_loading keeps the textChanged handlers from setting them. On OK, ChangedValue turns each field
 * the user really edited into an optional in one ModelScale request, and unedited fields stay
 * empty. Only when all three fields pass does the engine's ScaleModel get the request, and the
 * node and layer window is refreshed when it returns true.
 */
#include "ui/CFrmModelScale.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/PanelValues.h"
#include "ui/SmallDialog.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFrmModelScale::CFrmModelScale(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    vn::ui::SetUpSmallDialog(this, "CFrmModelScale", "Scale Model");

    auto* grid = new QGridLayout;
    // One row per field, giving the box's object name, the label's name and text, and the unit
    // label's name. Row index 0, 1, 2 matches kX, kY, kThickness, so m_fields[row] is the field
    // that row builds.
    const struct {
        const char* box;
        const char* label;
        const char* text;
        const char* unit;
    } rows[] = {{"txtMaxXDimension", "lblMaxXDimension", "Max. X Dimension", "lblXUnits"},
                {"txtMaxYDimension", "lblMaxYDimension", "Max. Y Dimension", "lblYUnits"},
                {"txtThickness", "lblThickness", "Thickness at Well bore", "lblThicknessUnits"}};
    for (int row = 0; row < 3; ++row) {
        Field& field = m_fields[static_cast<std::size_t>(row)];
        field.label = vn::ui::NamedLabel(this, rows[row].label, rows[row].text);
        field.box = new QLineEdit(this);
        field.box->setObjectName(QString::fromLatin1(rows[row].box));
        // The unit label shows a text, so that the title's unit replaces it.
        field.unit = vn::ui::NamedLabel(this, rows[row].unit, "ft");
        grid->addWidget(field.label, row, 0);
        grid->addWidget(field.box, row, 1);
        grid->addWidget(field.unit, row, 2);
        // Capturing row by value lets each handler flag only its own field. Text set by LoadValues
        // is ignored because m_loading is true then.
        connect(field.box, &QLineEdit::textChanged, this, [this, row] {
            if (!m_loading)
                m_fields[static_cast<std::size_t>(row)].changed = true;
        });
    }
    // The public pointers alias the boxes held in m_fields, so both names refer to the same
    // widgets.
    txtMaxXDimension = m_fields[kX].box;
    txtMaxYDimension = m_fields[kY].box;
    txtThickness = m_fields[kThickness].box;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(vn::ui::OkCancelRow(this, btnOK, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &CFrmModelScale::btnOK_Click);
    vn::ui::FinishSmallDialog(this, "CFrmModelScale");
}

void CFrmModelScale::LoadValues()
{
    // Set first so that the setText calls below do not flag any field as changed; it is cleared
    // again at the end.
    m_loading = true;
    const CReservoirGeometry& geometry = m_engine.objGeometry;
    vn::ui::ShowValue(vn::kTitleLength, txtMaxXDimension, m_fields[kX].unit,
                      geometry.GetMaxReservoirXDimension());
    vn::ui::ShowValue(vn::kTitleLength, txtMaxYDimension, m_fields[kY].unit,
                      geometry.GetMaxReservoirYDimension());
    // The thickness at the well comes from the planes, which need three
    // chosen nodes.
    const bool planes = m_engine.objGeometry.GetNumberOfSelectedNodes() == 3;
    if (planes) {
        vn::ui::ShowValue(vn::kTitleLength, txtThickness, m_fields[kThickness].unit,
                          m_engine.objLayers.DetermineThicknessAtWellbore());
    } else {
        txtThickness->setText(QString::fromStdString(
            CResourceManager(CResourceManager::kWinFormStrings).Text("ST_UNKNOWN")));
        // With no thickness to show, the unit label copies the X row's unit label, filled above,
        // so all three rows show the same unit.
        m_fields[kThickness].unit->setText(m_fields[kX].unit->text());
    }
    txtThickness->setEnabled(planes);
    // Recording the shown text lets ChangedValue skip a field typed over and then set back to its
    // old text. Any out-of-range mark left by an earlier OK is cleared here too.
    for (Field& field : m_fields) {
        field.shown = field.box->text();
        field.changed = false;
        vn::ui::SetOutOfRange(field.box, false);
    }
    m_loading = false;
}

bool CFrmModelScale::ChangedValue(Field& field, std::optional<double>& value,
                                  std::string& faults) const
{
    // Reset first, so an unchanged or faulty field adds no value to the request.
    value.reset();
    std::string reason;
    // Both tests are needed. changed says the user typed, and the text comparison drops an edit
    // that ends where it began, e.g. "100" to "10" and back to "100" gives no value.
    if (field.changed && field.box->text() != field.shown) {
        const CResourceManager messages(CResourceManager::kWinFormStrings);
        // On a text it cannot read, ReadTypedValue leaves value empty and supplies a message key
        // in faultKey instead.
        const CUnitConversion::TypedValue typed =
            CUnitConversion::ReadTypedValue(field.box->text().toStdString(), vn::kTitleLength);
        std::string range;
        if (!typed.value)
            reason = messages.Text(typed.faultKey);
        else if (!(*typed.value > 0.0))
            reason = messages.Text("ST_VALUE_NOT_POSITIVE");
        else if (!CUnitConversion::bValidateTitleValue(vn::kTitleLength, *typed.value, range))
            reason = vn::FormatText(messages.Text("ST_VALUE_OUT_OF_RANGE"),
                                    {range.substr(0, range.find_last_not_of("\r\n") + 1)});
        else
            value = typed.value;
    }
    // The mark is set or cleared on every call, so a field corrected since the last OK loses its
    // mark.
    vn::ui::SetOutOfRange(field.box, !reason.empty());
    if (reason.empty())
        return true;
    // Each fault is one line ending in CRLF, e.g. "Max. X Dimension: <reason>\r\n". btnOK_Click
    // cuts the last two characters before showing them.
    faults += field.label->text().toStdString() + ": " + reason + "\r\n";
    return false;
}

void CFrmModelScale::btnOK_Click()
{
    // Every field is judged (and marked) before anything changes.
    CMoveScale::ModelScale request;
    std::string faults;
    bool valid = ChangedValue(m_fields[kX], request.dMaxXDimension, faults);
    // The field's check comes before && valid, so every field is still checked and marked after an
    // earlier one failed. With valid first, short-circuiting would skip the later fields.
    valid = ChangedValue(m_fields[kY], request.dMaxYDimension, faults) && valid;
    valid = ChangedValue(m_fields[kThickness], request.dThicknessAtWell, faults) && valid;
    if (!valid) {
        // faults is never empty here, because every false result appends a line. The substr drops
        // only the final CRLF.
        vn::Platform().ShowMessage(faults.substr(0, faults.size() - 2), windowTitle().toStdString(),
                                   vn::MessageButtons::OK, vn::MessageIcon::Warning);
        return;
    }
    // accept runs whether or not ScaleModel returns true; only the node window refresh depends on
    // its result.
    if (m_engine.ScaleModel(request))
        vn::ui::UpdateNodeLayerDialog();
    accept();
}
