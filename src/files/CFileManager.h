#pragma once

#include "model/engine/C2DCalculation.h"

// Reads and writes the module's files: the simulator input file, the settings
// file and templates. One instance per main window.
class CFileManager {
  public:
    CFileManager(C2DCalculation* engine, CReservoirData* rtData, VNResData* vnData);

    // Reads the page's settings file into the model; true when it was read.
    bool ReadVoronelIniFile();
    // Writes the page's settings file; true when it was written.
    bool WriteVoronelIniFile();
    // Writes the simulator input file of run iBatchNum (0: data.set).
    bool WriteInterfaceFile(int iBatchNum);

    // The standard shape's angle, kept from the settings file.
    double dSTDAngle = 0.0;

  private:
    C2DCalculation* m_engine;
    CReservoirData* m_rtData;
    VNResData* m_vnData;
};
