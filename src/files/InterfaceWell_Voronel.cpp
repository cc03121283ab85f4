// Simulator input file: the well bore and its open intervals.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

#include <cmath>

namespace {
double Convert(int title, double internal)
{
    return CUnitConversion::fConvertInternalToUserUnit(CUnitConversion::bGetTitleData(title),
                                                       internal);
}
} // namespace

void CFileManager::OutWellConfig_Voronel(TextFileWriter& out) const
{
    OutWellGeometry_Voronel(out);
    OutCompletionInfo_Voronel(out);
}

void CFileManager::OutWellGeometry_Voronel(TextFileWriter& out) const
{
    const WELL_CONFIG& well = m_vnData->WellConfig;
    out.Line("(Well Bore data)");
    out.Fixed(Convert(vn::kTitleSimLength, well.dWellBoreRadius), 4).EndLine();

    // Depths go out as elevations.
    out.Fixed(Convert(vn::kTitleSimLength, well.dXPosition), 4).Space();
    out.Fixed(Convert(vn::kTitleSimLength, well.dYPosition), 4).Space();
    out.Fixed(Convert(vn::kTitleSimLength, -well.dZPosition), 4).Space().EndLine();

    // The angle from the horizontal: 90 less the deviation of a vertical or
    // deviated well, the dip of a horizontal one.
    const double angle = well.iOrientation == 1 ? well.dDip : 90.0 - well.dDeviation;
    out.Fixed(Convert(vn::kTitleSimAngle, angle), 6).Space().Int(m_rtData->iFlip).Space().EndLine();

    // The compass azimuth (clockwise from north) as an angle counter-clockwise
    // from east, in -180 .. 180.
    const double direction = std::remainder(360.0 + (90.0 - well.dAzimuth), 360.0);
    out.Fixed(Convert(vn::kTitleSimAngle, direction), 6).Space().EndLine();
}

void CFileManager::OutCompletionInfo_Voronel(TextFileWriter& out) const
{
    const WELL_CONFIG& well = m_vnData->WellConfig;
    out.Line("(Completions)");
    out.Int(well.iNumPerforations).EndLine();
    // Each open interval as the gap from the end of the previous one (from
    // the start for the first) and its length.
    for (int k = 0; k < well.iNumPerforations; ++k) {
        const PERFORATION& interval = well.perforations[k];
        const double gap =
            k == 0 ? interval.dStart : interval.dStart - well.perforations[k - 1].dEnd;
        out.Fixed(Convert(vn::kTitleSimLength, gap), 4).Space();
        out.Fixed(Convert(vn::kTitleSimLength, interval.dEnd - interval.dStart), 4).Space();
    }
    out.EndLine();
}
