#pragma once

#include "engine/C2DCalculation.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class SettingsFileReader;
struct ReservoirShapeMemory;
class TemplateFileReader;
class TextFileWriter;

// Reads and writes the module's files: the simulator input file, the settings
// file and templates. One instance per main window.
class CFileManager {
  public:
    CFileManager(C2DCalculation* engine, CReservoirData* rtData, VNResData* vnData);

    // --- Settings file (voronel.set in the page folder) ----------------------
    // Reads the page's settings file into the model. True when it was read
    // completely; the model is then marked initialised and valid, an undo
    // snapshot is taken, the view fits the model and the simulator input file
    // is written. A missing file leaves a model without nodes, lines or
    // regions. A file that cannot be read is kept as voronel.set.unreadable
    // before anything can replace it.
    bool ReadVoronelIniFile();
    // The same, for the text of a settings file already in memory.
    bool ReadVoronelIniText(std::string_view text);
    // Writes the whole model as the page's settings file (layout "V4.0"). The
    // old file is replaced only by a complete new one; on failure it stays as
    // it was and the error message is shown. Without a page folder nothing is
    // written and the missing folder is reported. True when written.
    bool WriteVoronelIniFile();
    // The text WriteVoronelIniFile writes. Like the writer, it first drops a
    // map that was never georeferenced from the run-time state. Throws
    // std::runtime_error for a model whose counts lie outside its tables.
    std::string VoronelIniText();

    // page folder + "voronel.set", and the copy kept of a file that could not
    // be read.
    static std::string VoronelSetPath();
    static std::string UnreadableSetPath();

    // --- Backup of the settings file (SettingsBackup.cpp) ---------------------
    // Mode 1 replaces the backup "voronel.bak" by a copy of the settings file
    // (no backup when there is no settings file); mode 2 puts an existing
    // backup back in the settings file's place in one rename, so the
    // settings file is never missing or partly written. A failure shows
    // "An error occurred while saving wtd file." and returns false.
    bool SaveRestoreVoronelSetFile(int iMode);
    static std::string VoronelBakPath();

    // --- The reservoir shape kept for the host (ReservoirShapeMemory.cpp) -----
    // Mode 1 keeps a private copy of the outline, regions, internal lines,
    // well position and the editing and view state around them; mode 2 puts
    // it back (nothing without an earlier mode 1). The copy lives until the
    // next mode 1. After mode 2 the line table, the per-line control-point
    // counts and the no-flow table have one length, the larger of the kept
    // and the current one.
    void SaveRestoreReservoirShape(int iMode);

    // --- Simulator input file ------------------------------------------------
    // Writes the simulator input file of run iBatchNum (0: data.set).
    bool WriteInterfaceFile(int iBatchNum);

    // The standard shape's angle, kept from the settings file.
    double dSTDAngle = 0.0;

    // --- Templates (TemplateFileWrite.cpp, TemplateFileRead.cpp) ---------------
    // Saves the model as a template (major version 2). With bSaveDialog the
    // user picks the file in the "Save As" dialog (false when cancelled);
    // otherwise `path` is written. The file is replaced only by a complete
    // template; on failure the error message is shown and false returned.
    // A model without a closed outline of three nodes, or no file name, is
    // refused with the same message and its reason.
    bool SaveTemplateFile(bool bSaveDialog, std::string path = {});
    // True when the model has a closed outline of more than two nodes, the
    // only model a template can hold.
    bool TemplateCanBeSaved() const;
    // The save dialog, started in TemplateFolder() (created when missing).
    bool GetTemplateFile(std::string& path, bool bSaveDialog);
    // The template text of the model. Throws std::runtime_error for a model
    // whose counts lie outside its tables.
    std::string TemplateText() const;
    // <application data>/Korvane/Welltide/data: where users keep templates.
    static std::string TemplateFolder();
    // Reads a template into the model; true when it was read completely.
    // A file that ends early or cannot be read leaves the model as described
    // at TemplateEnd; a value that cannot be read shows the read error and
    // puts back the initial reservoir, never a half-read model.
    bool ReadTemplateFile(const std::string& file, int iMode);
    bool ReadTemplateText(std::string_view text, int iMode);
    // The major version of the last template read (0 when its first line was
    // not a version line).
    int TemplateVersion() const { return m_templateVersion; }
    // Why the last template read ended early: the file line and the reason;
    // empty after a complete read.
    const std::string& TemplateReadProblem() const { return m_templateReadProblem; }
    // The most coincident-node pairs a template carries.
    static constexpr int kMaxTemplatePairs = 10;
    // The full path of the template selected in the preview.
    std::string strTemplateFileName;

    // --- Simulator input file (data.set, data<N>.set) -------------------------
    // WriteInterfaceFile (above) writes the whole text to a temporary file
    // beside the target and only then puts it in the old file's place, so the
    // simulator never finds a partial file. On failure it shows the error
    // message once, leaves the old file as it was and returns false; it never
    // throws. Without a page folder it writes nothing and reports the missing
    // folder instead.
    // "data.set" for run 0, else "data<N>.set".
    static std::string DataSetFileName(int iBatchNum);

  private:
    // Preparation, then the sections in file order, each appending to the
    // text being built (files/TextFileWriter.h).
    void CheckModelForInterfaceFile() const; // throws for counts outside the tables
    void DetermineTurnSense();
    void OutInitialFlags_Voronel(TextFileWriter& out) const;
    void OutGeometry_Voronel(TextFileWriter& out);
    void OutPolygons_Voronel(TextFileWriter& out) const;
    void OutLayers_Voronel(TextFileWriter& out);
    void Out_NumLayersRefinementAndInfo_Voronel(TextFileWriter& out) const;
    void OutLayer_Voronel(TextFileWriter& out, int subLayer);
    void OutPlane_Voronel(TextFileWriter& out, const PLANE& plane) const;
    void OutActiveLayers_Voronel(TextFileWriter& out, int subLayer) const;
    void OutDamageAndComposite_Voronel(TextFileWriter& out, int subLayer) const;
    void OutPrincipalAxes_Voronel(TextFileWriter& out, int subLayer);
    void OutDamageZoneMaterial_Voronel(TextFileWriter& out, int subLayer, const std::string& axes);
    void OutDamagePermeability_Voronel(TextFileWriter& out, int subLayer) const;
    void OutOtherDamageMaterialProperties_Voronel(TextFileWriter& out, int subLayer) const;
    void OutRegionMaterial_Voronel(TextFileWriter& out, int subLayer, int material,
                                   const std::string& axes) const;
    void OutPermeability_Voronel(TextFileWriter& out, const REGIONAL_MATERIAL_PROPS& m) const;
    void OutOtherMaterialProperties_Voronel(TextFileWriter& out,
                                            const REGIONAL_MATERIAL_PROPS& m) const;
    void OutWellConfig_Voronel(TextFileWriter& out) const;
    void OutWellGeometry_Voronel(TextFileWriter& out) const;
    void OutCompletionInfo_Voronel(TextFileWriter& out) const;
    void OutBoundaryConditions_Voronel(TextFileWriter& out) const;
    void OutInitialConditionsAndSimTime_Voronel(TextFileWriter& out) const;
    void OutRestOfData_Voronel(TextFileWriter& out);
    void OutReferenceRegionAndLayer_Voronel(TextFileWriter& out);
    void OutInternalNoFlowBoundaries_Voronel(TextFileWriter& out) const;
    // --- End of simulator input file -------------------------------------------

  private:
    // Settings file writer sections, in file order.
    void OutMainGeometry_VoronelIniFile(TextFileWriter& out) const;
    void OutDamageAndRadialMaterials_VoronelIniFile(TextFileWriter& out) const;
    void OutLayerDamageInfoAndRadial_VoronelIniFile(TextFileWriter& out, int subLayer) const;
    void OutRegionMaterialProperties_VoronelIniFile(TextFileWriter& out, int subLayer,
                                                    int material) const;
    void OutWellConfiguration_VoronelIniFile(TextFileWriter& out) const;
    void OutLegacyData1_VoronelIniFile(TextFileWriter& out) const;
    void OutAdditionalLayerDepths_VoronelIniFile(TextFileWriter& out) const;
    void OutTopAndBottomBCs_VoronelIniFile(TextFileWriter& out) const;
    void OutPutMapData(TextFileWriter& out);
    void OutRestOfMaterials_VoronelIniFile(TextFileWriter& out) const;
    void OutRegionTopology_VoronelIniFile(TextFileWriter& out) const;
    void OutInternalBoundaries_VoronelIniFile(TextFileWriter& out) const;
    void OutActiveRegionFlags_VoronelIniFile(TextFileWriter& out) const;
    void OutDamageRegionPerms_VoronelIniFile(TextFileWriter& out) const;
    void OutMiscellaneousInfo_VoronelIniFile(TextFileWriter& out) const;
    // Throws when a count of the model lies outside its tables.
    void CheckModelForWriting() const;
    // True when the host has given a page folder; otherwise the missing
    // folder is reported and the writers write nothing (never into the
    // process's current folder).
    bool PageFolderGiven();
    // Shows one error for a file that could not be written: the writer's
    // message, then the file's path and the reason. Nothing while the reader
    // refreshes the files after a read (m_bQuietWrites).
    void ReportWriteFailure(const char* messageKey, const std::string& path,
                            const std::string& reason) const;
    // A little more than the length of the model's text.
    std::size_t ExpectedTextSize() const;

    // Template writer sections, in file order.
    void CheckModelForTemplate() const;
    void OutHeader_Template(TextFileWriter& out) const;
    void OutGeometry_Template(TextFileWriter& out) const;
    void OutPolygons_Template(TextFileWriter& out) const;
    void OutInternalBoundaries_Template(TextFileWriter& out) const;
    void OutCoincidentNodes_Template(TextFileWriter& out) const;
    void OutWellConfiguration_Template(TextFileWriter& out) const;
    void OutWellboreGeometry_Template(TextFileWriter& out) const;
    void OutCompletionsData_Template(TextFileWriter& out) const;
    void OutLayers_Template(TextFileWriter& out) const;
    void OutPlaneCoefficients_Template(TextFileWriter& out) const;
    void OutActiveLayerFlags_Template(TextFileWriter& out) const;
    void OutMaterials_Template(TextFileWriter& out) const;
    void OutLayerRefinementFlags_Template(TextFileWriter& out) const;
    void OutConstantPressureBCs_Template(TextFileWriter& out) const;

    // Template reader sections, in file order. Each throws TemplateReadEnd
    // for a file that ends the read.
    void InHeader_Template(TemplateFileReader& in);
    void InGeometry_Template(TemplateFileReader& in);
    void FitViewToTemplateNodes();
    void InPolygons_Template(TemplateFileReader& in);
    void InInternalBoundaries_Template(TemplateFileReader& in);
    void CheckTemplateRegions(TemplateFileReader& in);
    void InCoincidentNodes_Template(TemplateFileReader& in);
    void InWellConfiguration_Template(TemplateFileReader& in);
    void InWellboreGeometry_Template(TemplateFileReader& in);
    void InCompletionsData_Template(TemplateFileReader& in);
    void InLayers_Template(TemplateFileReader& in);
    void InPlaneCoefficients_Template(TemplateFileReader& in);
    void InPlaneNodes_Template(TemplateFileReader& in);
    void InActiveLayerFlags_Template(TemplateFileReader& in);
    void InMaterials_Template(TemplateFileReader& in);
    // False when an empty radius field ends the material section.
    bool InSubLayerMaterials_Template(TemplateFileReader& in, int subLayer);
    void InLayerRefinementFlags_Template(TemplateFileReader& in);
    void InConstantPressureBCs_Template(TemplateFileReader& in);
    void FinishProcessingTemplateDefinition();
    void TidyUpAfterReadTemplateFileError();
    void TidyUpAfterTruncatedTemplateFile();
    void ShowTemplateReadError() const;

    // Settings file reader sections, in file order. Each throws
    // SettingsReadError for a file that cannot be read and SettingsReadStop
    // for one that ends the read without a message.
    enum class ReadOutcome { Complete, Stopped, Failed };
    ReadOutcome ReadSettings(std::string_view text, bool& rewriteSettings);
    bool InVersion_VoronelIniFile(SettingsFileReader& in);
    void InMainGeometry_VoronelIniFile(SettingsFileReader& in);
    void InDamageAndRadialMaterials_VoronelIniFile(SettingsFileReader& in);
    void InLayerDamageInfoAndRadial_VoronelIniFile(SettingsFileReader& in, int subLayer);
    void InRegionMaterialProperties_VoronelIniFile(SettingsFileReader& in, int subLayer,
                                                   int material);
    void InWellConfiguration_VoronelIniFile(SettingsFileReader& in);
    void InLegacyData1_VoronelIniFile(SettingsFileReader& in, int& xShift, int& yShift);
    void InAdditionalLayerDepths_VoronelIniFile(SettingsFileReader& in);
    void InTopAndBottomBCs_VoronelIniFile(SettingsFileReader& in);
    bool ReadInMapDataV4_0_VoronelIniFile(SettingsFileReader& in);
    bool ReadInMapDataPreV4_0_VoronelIniFile(SettingsFileReader& in);
    bool ReadInMapFile(SettingsFileReader& in);
    bool InRestOfMaterials_VoronelIniFile(SettingsFileReader& in);
    void InRegionTopology_VoronelIniFile(SettingsFileReader& in);
    bool InInternalBoundaries_VoronelIniFile(SettingsFileReader& in);
    void InActiveRegionFlags_VoronelIniFile(SettingsFileReader& in);
    void InDamageRegionPerms_VoronelIniFile(SettingsFileReader& in);
    void InMiscellaneousInfo_VoronelIniFile(SettingsFileReader& in);
    // Every region vertex names a node or a control point of the lines read;
    // a region that names anything else is emptied and the read fails.
    void CheckRegionVertices();
    // Loads the map image; false when the file is missing or undecodable.
    bool LoadMapImage(const std::string& path);
    void DropMapImage();
    // Keeps the text of a file that could not be read; true when kept.
    bool KeepUnreadableFile(std::string_view text) const;
    void ShowReadError(bool keptCopy) const;

    C2DCalculation* m_engine;
    CReservoirData* m_rtData;
    std::shared_ptr<ReservoirShapeMemory> m_shapeMemory;
    VNResData* m_vnData;
    bool m_bQuietWrites = false;
    int m_templateVersion = 0;
    std::string m_templateReadProblem;
};
