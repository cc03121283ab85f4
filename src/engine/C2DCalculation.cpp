/*
 * Construction adopts the panel, creates empty tables, clears both material paste buffers, then
 * initialises the model.
 */
#include "engine/C2DCalculation.h"

C2DCalculation::C2DCalculation(RESERVOIR_COPY1* hostRecord, CReservoirData* rtData,
                               VNResData* vnData, IDrawingPanel* panel)
    : Model{hostRecord, rtData, vnData, nullptr}
{
    // InitialiseReservoir centres its axis shift on rScreen, so the panel's bounds must be set
    // first.
    SetDrawingPanel(panel);
    CreateReservoir();
    objMaterials.PasteBuf = REGIONAL_MATERIAL_PROPS{};
    objMaterials.Paste2Buf = WELLBORE_MATERIAL_PROPS{};
    InitialiseReservoir();
}

C2DCalculation::~C2DCalculation() = default;

void C2DCalculation::SetDrawingPanel(IDrawingPanel* panel)
{
    m_pPanel = panel;
    objView.rScreen = panel != nullptr ? panel->Bounds() : IRECT{};
}
