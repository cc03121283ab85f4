/*
 * Grows the model's line table and the runtime's per-line control-point counts and no-flow table
 * together to one larger capacity, so that row i means the same line in all three. All three new
 * tables are built in full before any member is replaced. A failed allocation therefore leaves the
 * tables and iCurrentMaxLines as they were.
 */
#include "model/records/LineTables.h"

#include "base/HandleError.h"

#include <algorithm>
#include <new>

namespace vn {

bool GrowLineTables(VNResData& model, CReservoirData& rt, int newCapacity)
{
    auto& lines = model.ResGeometry.ArealConfig.Lines;
    // The recorded capacity, not the vector's length, decides how many rows are kept.
    const int current = rt.iCurrentMaxLines;
    if (newCapacity <= current)
        return true;
    std::vector<AREAL_LINE> grownLines;
    std::vector<int32_t> grownCounts;
    std::vector<std::array<int32_t, kNoFlowRowWidth>> grownNoFlow;
    try {
        grownLines.assign(static_cast<std::size_t>(newCapacity), AREAL_LINE{});
        grownCounts.assign(static_cast<std::size_t>(newCapacity), 0);
        grownNoFlow.assign(static_cast<std::size_t>(newCapacity), {});
    } catch (const std::bad_alloc&) {
        bHandleError(101, "Memory allocation error");
        return false;
    }
    const auto keep = static_cast<std::size_t>(current);
    // Copying min(current, size) rows guards a table shorter than the recorded capacity: with
    // current 10 and 8 lines, 8 are copied and rows 8 to 9 stay default.
    std::copy_n(lines.begin(), std::min(keep, lines.size()), grownLines.begin());
    std::copy_n(rt.iNumControlPoints.begin(), std::min(keep, rt.iNumControlPoints.size()),
                grownCounts.begin());
    lines = std::move(grownLines);
    rt.iNumControlPoints = std::move(grownCounts);
    // The work table starts empty: it is rebuilt whenever the simulator input
    // is written.
    rt.NoFlowCPs = std::move(grownNoFlow);
    rt.iCurrentMaxLines = newCapacity;
    return true;
}

} // namespace vn
