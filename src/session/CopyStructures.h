#pragma once

#include "VNNumDataPrep.h"

// Moves data between the module and the host's memory blocks. Every routine
// is safe on a null pointer, and the model copies do nothing until a window
// construction has created the model. Counts taken from the model are
// clamped to the block's room.
class CopyStructures {
  public:
    // Replaces the unit-title table with the host's 31 titles.
    static void UnitTitleCopy(const TITLEDATA_Info* titles);
    // Flag block into the module (bytes 0-5 and the simulation time).
    static void InitialiseFromVNVars(const VORONELVariables* flags);
    // Flags, reference layer and region back to the host.
    static void InitialiseVNVars(VORONELVariables* flags);
    // The whole model, or its geometry part, into the host's block. Bytes
    // that carry nothing (padding, slots beyond the counts) keep the host's
    // contents.
    static void InitialiseVNStructs(VORONELSTRUCTS* block);
    static void InitialiseRes(VORONEL_GEOMETRY_COPY* block);
    // The fluid type into the host record.
    static void InitialiseReservoirCopy(RESERVOIR_COPY1* record);
};
