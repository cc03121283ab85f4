/*
 * Constructs the file manager, keeping the given engine and data pointers.
 */
#include "files/CFileManager.h"

CFileManager::CFileManager(C2DCalculation* engine, CReservoirData* rtData, VNResData* vnData)
    : m_engine(engine), m_rtData(rtData), m_vnData(vnData)
{
}
