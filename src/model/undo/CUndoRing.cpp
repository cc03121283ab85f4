/*
 * Keeps a fixed ring of snapshots, with iCurrentModel as the state shown and iMaxModel as the
 * newest. Saving writes the slot after the one shown and makes it the newest. Undo steps back
 * until it would wrap onto the newest or go below an unwrapped slot 0; redo steps forward up to
 * the newest. Restoring copies a snapshot into the model and then stretches the runtime line
 * tables to match.
 */
#include "model/undo/CUndoRing.h"

#include <algorithm>
#include <unordered_set>

namespace {
constexpr int kSlots = vn::kSavedModels;
} // namespace

void CUndoRing::Clear()
{
    SavedModels.fill(RESERVOIR_SHAPE{});
    iCurrentModel = -1;
    iMaxModel = -1;
    bMaxModelsReached = false;
    bSomethingSaved = false;
    bInUndoMode = false;
}

bool CUndoRing::SaveCurrentModel()
{
    if (VNData == nullptr)
        return false;
    // With 30 slots and current 29, the next slot is 0, so the oldest snapshot is overwritten.
    const int slot = iCurrentModel < 0 ? 0 : (iCurrentModel + 1) % kSlots;
    // The state now shown is the closest relative of the new snapshot.
    const RESERVOIR_SHAPE* shown = iCurrentModel < 0 ? nullptr : &SavedModels[iCurrentModel];
    RESERVOIR_SHAPE snapshot(*VNData, shown);
    SavedModels[slot] = std::move(snapshot);
    iCurrentModel = slot;
    // Making this slot the newest drops every state after it from redo.
    iMaxModel = slot;
    bSomethingSaved = true;
    bInUndoMode = false;
    // Once the last slot is written, the ring counts as wrapped until Clear.
    if (slot == kSlots - 1)
        bMaxModelsReached = true;
    return true;
}

int CUndoRing::PreviousSlot() const
{
    if (!bSomethingSaved)
        return -1;
    // From slot 0 undo wraps to the last slot, kSlots - 1.
    const int previous = iCurrentModel == 0 ? kSlots - 1 : iCurrentModel - 1;
    // Every slot of the ring has been visited when undo would reach the
    // newest snapshot again.
    if (previous == iMaxModel)
        return -1;
    // Below the first slot of a ring that never wrapped: the oldest state is
    // already shown.
    if (iCurrentModel == 0 && !bMaxModelsReached)
        return -1;
    return previous;
}

bool CUndoRing::CanUndo() const
{
    return PreviousSlot() >= 0;
}

bool CUndoRing::CanRedo() const
{
    return bInUndoMode && iCurrentModel != iMaxModel;
}

bool CUndoRing::GetLastModel()
{
    const int previous = PreviousSlot();
    if (previous < 0)
        return false;
    // The indexes move only after a restore succeeds, so a failed restore leaves the ring as it
    // was.
    if (!RestoreModel(SavedModels[previous]))
        return false;
    iCurrentModel = previous;
    bInUndoMode = true;
    return true;
}

bool CUndoRing::GetNextModel()
{
    if (!CanRedo())
        return false;
    // Redo wraps the same way, from the last slot to 0.
    const int next = (iCurrentModel + 1) % kSlots;
    if (!RestoreModel(SavedModels[next]))
        return false;
    iCurrentModel = next;
    return true;
}

bool CUndoRing::RestoreModel(const RESERVOIR_SHAPE& snapshot)
{
    if (!snapshot.CopyModelTo(VNData))
        return false;
    MatchLineTables();
    return true;
}

void CUndoRing::MatchLineTables()
{
    auto& lines = VNData->ResGeometry.ArealConfig.Lines;
    // Never shrinks: the length stays at least iCurrentMaxLines, so lines the runtime indexes stay
    // in range, and new count entries are 0.
    const std::size_t capacity =
        std::max<std::size_t>(lines.size(), static_cast<std::size_t>(RTData->iCurrentMaxLines));
    lines.resize(capacity);
    RTData->iNumControlPoints.resize(capacity, 0);
    RTData->NoFlowCPs.resize(capacity);
    RTData->iCurrentMaxLines = static_cast<int32_t>(capacity);
}

std::size_t CUndoRing::HeldBytes() const
{
    std::unordered_set<const void*> counted;
    std::size_t bytes = 0;
    for (const RESERVOIR_SHAPE& slot : SavedModels)
        slot.VisitParts([&](const void* part, std::size_t size) {
            // insert(...).second is false for an address already seen, so a shared block adds its
            // bytes once.
            if (counted.insert(part).second)
                bytes += size;
        });
    return bytes;
}
