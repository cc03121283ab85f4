#include "engine/C2DCalculation.h"

#include "base/UnitConversion.h"

namespace {
// Snap-grid spacing: 10 length units in the user's display unit (title 5).
constexpr int kLengthTitle = 5;
constexpr double kDefaultSnapSpacingUser = 10.0;
} // namespace

C2DCalculation::C2DCalculation(RESERVOIR_COPY1* hostRecord, CReservoirData* rtData,
                               VNResData* vnData, IDrawingPanel* panel)
    : Model{hostRecord, rtData, vnData, nullptr}
{
    SetDrawingPanel(panel);
    CreateReservoir();
    PasteBuf = REGIONAL_MATERIAL_PROPS{};
    Paste2Buf = WELLBORE_MATERIAL_PROPS{};
    InitialiseReservoir();
    dSnapGridSpacing = CUnitConversion::fConvertUserToInternalUnit(
        CUnitConversion::bGetTitleData(kLengthTitle), kDefaultSnapSpacingUser);
}

C2DCalculation::~C2DCalculation() = default;

void C2DCalculation::SetDrawingPanel(IDrawingPanel* panel)
{
    m_pPanel = panel;
    rScreen = panel != nullptr ? panel->Bounds() : IRECT{};
}
