/*
 * Defines the static region palette and the runtime object's extent and 3D-view resets. It also
 * removes control points being edited: this trims the per-line count in this object and clears the
 * matching segment flags in the model's line table. Delete_ControlPoints calls Delete_ControlPoint
 * repeatedly while that count stays positive.
 */
#include "model/records/CReservoirData.h"

#include "model/records/VNResData.h"

namespace {
// Palette entries 9 to 44: six colour patterns at decreasing intensity.
constexpr std::array<uint32_t, vn::kPaletteSize> MakePalette()
{
    std::array<uint32_t, vn::kPaletteSize> palette{};
    palette[0] = 0xFF0000;
    palette[1] = 0x00FF00;
    palette[2] = 0x0000FF;
    palette[3] = 0xFFFF00;
    palette[4] = 0x00FFFF;
    palette[5] = 0xFF00FF;
    palette[6] = 0x4C72FF;
    palette[7] = 0x006699;
    palette[8] = 0x6600FF;
    constexpr uint32_t intensities[] = {0xE0, 0xC0, 0xA0, 0x80, 0x70, 0x60};
    // Six intensities times six patterns fill entries 9 to 44 exactly, leaving 45 to 50 for the
    // fixed entries below.
    int entry = 9;
    for (uint32_t xx : intensities) {
        palette[entry++] = xx << 16;
        palette[entry++] = xx << 8;
        palette[entry++] = xx;
        palette[entry++] = (xx << 16) | (xx << 8);
        palette[entry++] = (xx << 8) | xx;
        palette[entry++] = (xx << 16) | xx;
    }
    palette[45] = 0x606060;
    palette[46] = 0x707070;
    palette[47] = 0x808080;
    palette[48] = 0xA0A0A0;
    palette[49] = 0xFFFFFF;
    palette[50] = 0x000000;
    return palette;
}
} // namespace

const std::array<uint32_t, vn::kPaletteSize> CReservoirData::ColorArray = MakePalette();

CReservoirData::CReservoirData() : resManager(CResourceManager::kWinFormStrings) {}

void CReservoirData::SetExtents(double xMin, double xMax, double yMin, double yMax)
{
    dXMin = xMin;
    dXMax = xMax;
    dYMin = yMin;
    dYMax = yMax;
    dXDistance = xMax - xMin;
    dYDistance = yMax - yMin;
}

void CReservoirData::ResetView3D()
{
    dViewHeight = 0.0;
    dViewZoom = 0.0;
    dWellZoom = 1.0;
    dViewAngle = DPOINT{45.0, 0.0, 0.0, 0};
    dPanUpDown = 0.0;
    dPanRightLeft = 0.0;
    iCsGLViewType = 0;
    bCsGLHiddenLineRemoval = false;
}

void CReservoirData::Delete_ControlPoint(int line, VNResData& model)
{
    auto& lines = model.ResGeometry.ArealConfig.Lines;
    // The line must index both the model's line table and this object's count vector, which are
    // separate vectors.
    if (line < 0 || line >= static_cast<int>(lines.size()) ||
        line >= static_cast<int>(iNumControlPoints.size()))
        return;
    // This is the editing count held here, not the line record's iNumControlPoints.
    int32_t& count = iNumControlPoints[line];
    if (count <= 0)
        return;
    auto& flags = lines[line].Flags;
    // Flags[count] is the segment after the last control point, for example count 3 clears
    // Flags[3] before dropping to 2. The guard keeps the index within the 11 flags.
    if (count < vn::kSegmentFlags)
        flags[count] = false;
    --count;
    // With no control points left the line is a single segment, so its flag is cleared too.
    if (count == 0)
        flags[0] = false;
}

void CReservoirData::Delete_ControlPoints(VNResData& model)
{
    Delete_ControlPoints(iCurrentLine, model);
}

void CReservoirData::Delete_ControlPoints(int line, VNResData& model)
{
    if (line < 0 || line >= static_cast<int>(iNumControlPoints.size()))
        return;
    while (iNumControlPoints[line] > 0)
        Delete_ControlPoint(line, model);
}
