#pragma once

#include "VNNumDataPrep.h"
#include "model/DrawingPanel.h"
#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"

// Where the model lives: the host record (kept by reference and written back
// into), the runtime object, the model records and the drawing panel of the
// current window. The engine holds the one instance; a later window replaces
// the host record and the panel in it, and every subsystem sees the change.
struct ModelRefs {
    RESERVOIR_COPY1* WelltideReservoirData = nullptr;
    CReservoirData* RTData = nullptr;
    VNResData* VNData = nullptr;
    IDrawingPanel* m_pPanel = nullptr;
};

// The base of a subsystem class: the model under the names every operation
// uses, bound to the engine's ModelRefs.
class CModelAccess {
  public:
    CModelAccess(const CModelAccess&) = delete;
    CModelAccess& operator=(const CModelAccess&) = delete;

    RESERVOIR_COPY1*& WelltideReservoirData;
    CReservoirData*& RTData;
    VNResData*& VNData;
    IDrawingPanel*& m_pPanel;

  protected:
    explicit CModelAccess(ModelRefs& refs)
        : WelltideReservoirData(refs.WelltideReservoirData), RTData(refs.RTData),
          VNData(refs.VNData), m_pPanel(refs.m_pPanel)
    {
    }
    ~CModelAccess() = default;
};
