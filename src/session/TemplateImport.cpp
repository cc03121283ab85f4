#include "session/TemplateImport.h"

#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"

#include <algorithm>

namespace vn {

void TemplateImportMemory::Keep(const C2DCalculation& engine)
{
    const CViewWindow& view = engine.objView;
    m_kept =
        Snapshot{*engine.VNData,    *engine.RTData,    engine.objLayers.bVerticalMeshRefinement,
                 view.BMP_WOriginX, view.BMP_WOriginY, view.BMP_ScaleX,
                 view.BMP_ScaleY};
}

void TemplateImportMemory::PutBack(C2DCalculation& engine) const
{
    if (!m_kept)
        return;
    *engine.VNData = m_kept->model;
    *engine.RTData = m_kept->rt;
    engine.objLayers.bVerticalMeshRefinement = m_kept->refinement;
    CViewWindow& view = engine.objView;
    view.BMP_WOriginX = m_kept->bmpOriginX;
    view.BMP_WOriginY = m_kept->bmpOriginY;
    view.BMP_ScaleX = m_kept->bmpScaleX;
    view.BMP_ScaleY = m_kept->bmpScaleY;
}

bool ReadTemplateForPreview(C2DCalculation& engine, CFileManager& files, const std::string& path)
{
    // Each template starts from the initial reservoir, so that nothing of the
    // template shown before stays behind in the one shown now.
    engine.objView.InitUTMSystem();
    engine.InitialiseReservoir();
    engine.objView.ResetReservoirScale();
    files.strTemplateFileName = path;
    const bool read = files.ReadTemplateFile(path, 2);
    engine.RTData->bViewingTemplate = true;
    engine.RTData->iCurrentSubLayer = 0;
    // A template read whole is a drawn reservoir, its well shown with it.
    VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    geometry.bDrawn = read && geometry.iNumNodes - geometry.iNumInternalNodes >= 3 &&
                      engine.VNData->ReservoirAreal.iNumRegions > 0;
    return read;
}

void AcceptImportedTemplate(C2DCalculation& engine)
{
    engine.RTData->bViewingTemplate = false;
    engine.objView.AssignColoursToRegionsByIndex();
    engine.objView.ZoomExtents();
    engine.objUndo.SaveCurrentModel();
}

bool ImportTemplateFile(C2DCalculation& engine, CFileManager& files, const std::string& path)
{
    // A template that cannot be read loses nothing: the model is put back.
    TemplateImportMemory kept;
    kept.Keep(engine);
    if (!ReadTemplateForPreview(engine, files, path)) {
        kept.PutBack(engine);
        engine.objView.ZoomExtents();
        return false;
    }
    AcceptImportedTemplate(engine);
    return true;
}

} // namespace vn
