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

    // --- Simulator input file (data.set, data<N>.set) -------------------------
    // WriteInterfaceFile (above) writes the whole text to a temporary file
    // beside the target and only then puts it in the old file's place, so the
    // simulator never finds a partial file. On failure it shows the error
    // message once, leaves the old file as it was and returns false; it never
    // throws.
    // "data.set" for run 0, else "data<N>.set".
    static std::string DataSetFileName(int iBatchNum);

  private:
    // Preparation, then the sections in file order, each appending to the
    // text being built (InterfaceTextWriter, files/InterfaceText.h).
    void CheckModelForInterfaceFile() const; // throws for counts outside the tables
    void DetermineTurnSense();
    void OutInitialFlags_Voronel(class InterfaceTextWriter& out) const;
    void OutGeometry_Voronel(InterfaceTextWriter& out);
    void OutPolygons_Voronel(InterfaceTextWriter& out) const;
    void OutLayers_Voronel(InterfaceTextWriter& out);
    void Out_NumLayersRefinementAndInfo_Voronel(InterfaceTextWriter& out) const;
    void OutLayer_Voronel(InterfaceTextWriter& out, int subLayer);
    void OutPlane_Voronel(InterfaceTextWriter& out, const PLANE& plane) const;
    void OutActiveLayers_Voronel(InterfaceTextWriter& out, int subLayer) const;
    void OutDamageAndComposite_Voronel(InterfaceTextWriter& out, int subLayer) const;
    void OutPrincipalAxes_Voronel(InterfaceTextWriter& out, int subLayer);
    void OutDamageZoneMaterial_Voronel(InterfaceTextWriter& out, int subLayer,
                                       const std::string& axes);
    void OutDamagePermeability_Voronel(InterfaceTextWriter& out, int subLayer) const;
    void OutOtherDamageMaterialProperties_Voronel(InterfaceTextWriter& out, int subLayer) const;
    void OutRegionMaterial_Voronel(InterfaceTextWriter& out, int subLayer, int material,
                                   const std::string& axes) const;
    void OutPermeability_Voronel(InterfaceTextWriter& out, const REGIONAL_MATERIAL_PROPS& m) const;
    void OutOtherMaterialProperties_Voronel(InterfaceTextWriter& out,
                                            const REGIONAL_MATERIAL_PROPS& m) const;
    void OutWellConfig_Voronel(InterfaceTextWriter& out) const;
    void OutWellGeometry_Voronel(InterfaceTextWriter& out) const;
    void OutCompletionInfo_Voronel(InterfaceTextWriter& out) const;
    void OutBoundaryConditions_Voronel(InterfaceTextWriter& out) const;
    void OutInitialConditionsAndSimTime_Voronel(InterfaceTextWriter& out) const;
    void OutRestOfData_Voronel(InterfaceTextWriter& out);
    void OutReferenceRegionAndLayer_Voronel(InterfaceTextWriter& out);
    void OutInternalNoFlowBoundaries_Voronel(InterfaceTextWriter& out) const;
    // --- End of simulator input file -------------------------------------------

  private:
    C2DCalculation* m_engine;
    CReservoirData* m_rtData;
    VNResData* m_vnData;
};
