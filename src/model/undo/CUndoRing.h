#pragma once

#include "model/ModelRefs.h"
#include "model/records/Capacities.h"
#include "model/records/ReservoirShape.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The undo ring: 30 snapshots of the model, taken after each completed
// change, which undo and redo walk back and forth. The oldest snapshot is
// overwritten once the ring is full; a snapshot taken after an undo drops the
// states that could have been redone.
class CUndoRing : public CModelAccess {
  public:
    explicit CUndoRing(ModelRefs& refs) : CModelAccess(refs) {}

    // Empties every slot and starts again (a new reservoir).
    void Clear();
    // Takes a snapshot of the current model into the next slot.
    bool SaveCurrentModel();
    // Undo one step; false, with nothing changed, when there is nothing to
    // undo.
    bool GetLastModel();
    // Redo one step; false, with nothing changed, when there is nothing to
    // redo.
    bool GetNextModel();
    // Whether GetLastModel and GetNextModel would step, without stepping.
    bool CanUndo() const;
    bool CanRedo() const;

    // Puts a snapshot back into the model and matches the line tables to it.
    bool RestoreModel(const RESERVOIR_SHAPE& snapshot);
    // Keeps the line table, the per-line control-point counts and the no-flow
    // work table at one length (the larger of the table and the capacity),
    // after a line table of another length was put into the model.
    void MatchLineTables();

    // The memory the snapshots hold, each shared part counted once.
    std::size_t HeldBytes() const;

    std::array<RESERVOIR_SHAPE, vn::kSavedModels> SavedModels;
    int32_t iCurrentModel = -1;
    int32_t iMaxModel = -1;
    bool bMaxModelsReached = false;
    bool bSomethingSaved = false;
    bool bInUndoMode = false;

  private:
    // The slot undo would step to; -1 when there is none.
    int PreviousSlot() const;
};
