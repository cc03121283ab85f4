/*
 * VNNumDataPrep: public C interface for a host application.
 *
 * The module keeps one reservoir model per process. A host drives it through
 * the exported functions below and exchanges data through fixed-layout memory
 * blocks that the host owns. Every block layout is fixed byte for byte
 * (little-endian, sizes and offsets are checked at compile time); booleans in
 * the model blocks are widened to int32 (0/1).
 *
 * Typical use:
 *   1. CopyStructures_UnitTitleCopy(&titles)      - unit titles first
 *   2. CFrmMain_SetPagePath("/path/to/page/")     - page folder, trailing '/'
 *      CFrmMain_SetSimTime(hours), CFrmMain_SetVNRegData(...),
 *      CFrmMain_SetWtideGlobalData(&global), CFrmMain_SetFluidPropertyService(&svc)
 *   3. frm = CFrmMain_Create(&reservoirRecord)    - the record is kept by reference
 *      CFrmMain_ShowDialog(frm); CFrmMain_Destroy(frm);
 *   4. exports (ReadVoronelIniFile, WriteInterfaceFile, ...) and the copy
 *      routines at any time after the first CFrmMain_Create.
 *
 * Every function may be called before the first CFrmMain_Create; it then does
 * nothing. No C++ exception ever leaves a function of this interface.
 * With the environment variable VNNUMDATAPREP_NONINTERACTIVE=1 the module never
 * opens a dialog: messages go to standard error as "<caption>: <text>".
 */
#ifndef VNNUMDATAPREP_H
#define VNNUMDATAPREP_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The module is compiled with hidden visibility: VN_EXPORT marks the functions
 * below as the only ones it exports. In a host the attribute on a declaration
 * changes nothing, so the header serves C and C++ hosts alike. */
#if defined(__GNUC__)
#define VN_EXPORT __attribute__((visibility("default")))
#else
#define VN_EXPORT
#endif

/* ------------------------------------------------------------------------ */
/* Flag block (24 bytes): the host's persistent copy of the module's flags.  */
/* Bytes 0-5 are booleans (0 or 1; any non-zero byte reads as true).         */
/* ------------------------------------------------------------------------ */
typedef struct VORONELVariables {
    uint8_t bVoronelDataValid; /* 0: model checked, simulator input valid (both ways) */
    uint8_t bVoronelDataInit;  /* 1: module data initialised (both ways) */
    uint8_t bDoingVoronel;     /* 2 (both ways) */
    uint8_t bDoingVoronelTCX;  /* 3 (both ways) */
    uint8_t bBatchMode;        /* 4 (both ways) */
    uint8_t bgDataToSave;      /* 5: module wrote files the host must keep (both ways) */
    uint8_t reserved[2];       /* 6: padding, never touched */
    double dSimTime;           /* 8: simulation time, host to module only */
    int32_t iProductionLayer;  /* 16: 1-based reference layer, module to host only */
    int32_t iProductionRegion; /* 20: 1-based reference region, module to host only */
} VORONELVariables;

/* ------------------------------------------------------------------------ */
/* Unit titles (4344 bytes, 4-byte packing): 31 entries of 140 bytes.        */
/* Texts are NUL-terminated inside their room; the module never reads past  */
/* the room even when a text fills it completely.                            */
/* ------------------------------------------------------------------------ */
#pragma pack(push, 4)
typedef struct TITLEDATA_Entry {
    char szTitleName[41];   /* 0 */
    char szTitleSymbol[11]; /* 41 */
    double dLower;          /* 52: lower bound, internal units */
    double dUpper;          /* 60: upper bound, internal units */
    char szUnitName[24];    /* 68 */
    double dShift;          /* 92: user = (internal + dShift) * dMultiply */
    double dMultiply;       /* 100 */
    char szFloatFormat[11]; /* 108 */
    char szExpFormat[13];   /* 119: "%g", "%.7g", "%.4e" */
    int32_t iReserved1;     /* 132: lower bound kind: 0 none, 1 exclusive, 2 inclusive */
    int32_t iReserved2;     /* 136: upper bound kind */
} TITLEDATA_Entry;

typedef struct TITLEDATA_Info {
    TITLEDATA_Entry Titles[31]; /* title n is Titles[n - 1] */
    int32_t iNoOfTitles;        /* 4340 */
} TITLEDATA_Info;
#pragma pack(pop)

/* ------------------------------------------------------------------------ */
/* Model blocks (natural alignment).                                         */
/* ------------------------------------------------------------------------ */
#define VN_MAX_NODES 1000
#define VN_MAX_SUBLAYERS 31
#define VN_MAX_PLANES 32
#define VN_MAX_LINES_BLOCK 400
#define VN_MAX_CONTROL_POINTS 10
#define VN_MAX_SEGMENT_FLAGS 11
#define VN_MAX_REGIONS 100
#define VN_MAX_REGION_NODES 1010
#define VN_MAX_PERFORATIONS 6

typedef struct VN_NODE_SLOT {
    int32_t iType;     /* 0: 2 outline node, 1 internal node */
    int32_t selected;  /* 4 */
    int32_t flow;      /* 8 */
    int32_t id;        /* 12 */
    int16_t ptScreenX; /* 16 */
    int16_t ptScreenY; /* 18 */
    /* 20: 4 bytes padding */
    double x;                           /* 24 */
    double y;                           /* 32 */
    double z;                           /* 40: depth of the reservoir top */
    double thickness[VN_MAX_SUBLAYERS]; /* 48 */
} VN_NODE_SLOT;

typedef struct VN_CONTROL_POINT_SLOT {
    double x, y, z; /* z: fraction of the way from pt1 to pt2 */
    int32_t id;
    /* 4 bytes padding */
} VN_CONTROL_POINT_SLOT;

typedef struct VN_LINE_SLOT {
    int32_t pt1;                                                /* 0 */
    int32_t pt2;                                                /* 4 */
    VN_CONTROL_POINT_SLOT ControlPoints[VN_MAX_CONTROL_POINTS]; /* 8 */
    int32_t iNumControlPoints;                                  /* 328 */
    int32_t Flags[VN_MAX_SEGMENT_FLAGS];                        /* 332 */
} VN_LINE_SLOT;

typedef struct VN_PERFORATION_SLOT {
    double dStart, dEnd;
} VN_PERFORATION_SLOT;

typedef struct VN_WELLBORE_MATERIAL_SLOT {
    double dMechSkin, dDamageRadius, dDamagePerm, dDamagePermX, dDamagePermY, dDamagePermZ,
        dRateSkin;
} VN_WELLBORE_MATERIAL_SLOT;

typedef struct VN_REGIONAL_MATERIAL_SLOT {
    double dFVF, dViscosity, dCompressibility, dPressure, dTemperature, dXPerm, dYPerm, dZPerm,
        dXPrincipalDir, dPorosity; /* 0..72 */
    int32_t bActive;               /* 80 */
    /* 4 bytes padding */
} VN_REGIONAL_MATERIAL_SLOT;

typedef struct VN_REGION_SLOT {
    int32_t id;                             /* 0 */
    int32_t iNumNodes;                      /* 4 */
    int32_t iColourIndex[VN_MAX_SUBLAYERS]; /* 8 */
    int32_t Nodes[VN_MAX_REGION_NODES];     /* 132 */
} VN_REGION_SLOT;

typedef struct VN_PLANE_SLOT {
    double a, b, c, d; /* a*x + b*y + c*z = d, z upward */
} VN_PLANE_SLOT;

/* Geometry block (446,696 bytes): the first part of VORONELSTRUCTS. */
typedef struct VORONEL_GEOMETRY_COPY {
    VN_NODE_SLOT Area[VN_MAX_NODES]; /* 0 */
    int32_t iNumNodes;               /* 296000 */
    int32_t iNumInternalNodes;       /* 296004 */
    int32_t iDirection;              /* 296008 */
    int32_t iNumSubLayers;           /* 296012 */
    int32_t iNumRadialRegions;       /* 296016 */
    /* 296020: 4 bytes padding */
    double dRegionWidths[VN_MAX_SUBLAYERS]; /* 296024 */
    int32_t iStandardShape;                 /* 296272 */
    int32_t bDrawn;                         /* 296276 */
    int32_t bTopFlow;                       /* 296280 */
    int32_t bBotFlow;                       /* 296284 */
    int32_t iNoLines;                       /* 296288: at most 400 */
    /* 296292: 4 bytes padding */
    VN_LINE_SLOT Lines[VN_MAX_LINES_BLOCK]; /* 296296 */
} VORONEL_GEOMETRY_COPY;

/* Whole model (1,139,648 bytes). */
typedef struct VORONELSTRUCTS {
    VORONEL_GEOMETRY_COPY Geometry; /* 0 */
    int32_t iOrientation;           /* 446696: well */
    /* 446700: 4 bytes padding */
    double dXPosition, dYPosition, dZPosition, dCompletionsOffset, dDeviation, dDip, dAzimuth,
        dWellBoreRadius;                                   /* 446704 */
    VN_PERFORATION_SLOT perforations[VN_MAX_PERFORATIONS]; /* 446768 */
    int32_t iNumPerforations;                              /* 446864 */
    int32_t iXPosition;                                    /* 446868 */
    int32_t iYPosition;                                    /* 446872 */
    /* 446876: 4 bytes padding */
    VN_WELLBORE_MATERIAL_SLOT Well[VN_MAX_SUBLAYERS];                     /* 446880 */
    VN_REGIONAL_MATERIAL_SLOT Regional[VN_MAX_SUBLAYERS][VN_MAX_REGIONS]; /* 448616 */
    int32_t iNumRegions;                                                  /* 721416 */
    VN_REGION_SLOT Regions[VN_MAX_REGIONS];                               /* 721420 */
    /* 1138620: 4 bytes padding */
    VN_PLANE_SLOT IFPlanes[VN_MAX_PLANES]; /* 1138624 */
} VORONELSTRUCTS;

/* ------------------------------------------------------------------------ */
/* Reservoir summary record (136 bytes), kept by reference by the module.    */
/* Values in internal units. Fluid types: 0 oil, 1 gas, 2 condensate.        */
/* ------------------------------------------------------------------------ */
typedef struct RESERVOIR_COPY1 {
    int32_t iFluidType;
    int32_t iNoOfLayers;
    int32_t iNoOfWells;
    int32_t iWellOrientation;
    int32_t iModelType;
    int32_t bLayerActive;
    double fRadialPerm;
    double fAvPorosity;
    double fLayerPressure;
    double fLayerTemperature;
    double fLayerThickness;
    double fWellboreRadius;
    double fFVF;
    double fViscosity;
    double fSystemCompress;
    double fDarcySkin;
    double fNonDarcySkin;
    int32_t iBoundaryType;
    double fAbsPerm;
    double fInitZFactor;
} RESERVOIR_COPY1;

/* ------------------------------------------------------------------------ */
/* Host services.                                                            */
/* ------------------------------------------------------------------------ */

/* PVT and rock values of one host layer (internal units). */
typedef struct OIL_PVT {
    double fOilFVF, fOilViscosity, fSystemCompress;
} OIL_PVT;
typedef struct GAS_PVT {
    double fGasFVF, fGasViscosity, fSystemCompress;
} GAS_PVT;
typedef struct ROCK_PROP {
    double fAvPorosity, fLayerPressure, fTestPressure, fLayerTemperature, fTestTemperature,
        fWaterSaturation, fGasSaturation;
} ROCK_PROP;
typedef struct LAYER {
    OIL_PVT OilPVT;
    GAS_PVT GasPVT;
    ROCK_PROP RockProp;
} LAYER;

/* The host's global data object. The host owns it and keeps it alive while the
 * module may use it; the module reads and writes it in place. lpLayers holds
 * iNumLayers entries and the module never indexes past them. */
typedef struct CWtideGlobalData {
    int32_t iFluidType;         /* written by the module before fluid-property calls */
    int32_t bgMultiphasePseudo; /* multiphase option (0/1) */
    int32_t bgTempMPPseudo;     /* (0/1) */
    int32_t iCurrentLayer;      /* the host's current layer, 0-based */
    int32_t iNumLayers;         /* entries in lpLayers */
    LAYER* lpLayers;
} CWtideGlobalData;

/* The host's fluid-property tools. Each callback receives the global data
 * object and the user pointer given with the service; a missing callback
 * counts as "the tool is not available" (result 0, nothing changed). */
typedef struct VN_FLUID_PROPERTY_SERVICE {
    int32_t (*VoronelFluidProperties)(CWtideGlobalData* global, void* user);
    int32_t (*VoronelPseudoPressures)(CWtideGlobalData* global, void* user);
    void (*DoMphasePseudoRelPerms)(CWtideGlobalData* global, void* user);
    void* user;
} VN_FLUID_PROPERTY_SERVICE;

/* ------------------------------------------------------------------------ */
/* Exported entry points.                                                    */
/* ------------------------------------------------------------------------ */
VN_EXPORT void InitialiseReservoir(void);
VN_EXPORT void InitialiseVoronelRunMode(void);
VN_EXPORT void InitUTMSystem(void);
VN_EXPORT void FreeReservoirRegions(void);
VN_EXPORT void FreeVoronelData(void);
VN_EXPORT void ReadVoronelIniFile(VORONELVariables* flags);
VN_EXPORT void WriteInterfaceFile(int32_t batchNumber, VORONELVariables* flags);
VN_EXPORT void WriteVoronelIniFile(void);
VN_EXPORT void DeleteVoronelFiles(const char* pagePath);

/* ------------------------------------------------------------------------ */
/* Main window and its statics.                                              */
/* ------------------------------------------------------------------------ */

/* Builds the main window; creates the model on first use and the Qt
 * application object when the host has none. The record is kept by reference
 * (by the first construction) and written back on accept. */
VN_EXPORT void* CFrmMain_Create(RESERVOIR_COPY1* rec);
/* Shows the window modally: 1 after OK, 2 after Cancel or close. */
VN_EXPORT int32_t CFrmMain_ShowDialog(void* frm);
VN_EXPORT void CFrmMain_Destroy(void* frm);
/* The check before the simulator runs: runs the model check (a failing model
 * brings the window's "Model Check" tab forward), sets bVoronelDataValid to
 * its verdict and, with a closed outline, writes the simulator input file and
 * (unless a batch is being set up) the settings file whatever the verdict.
 * Returns 1 when the model is valid and its files were written, 0 otherwise
 * (a file that could not be written also clears bVoronelDataValid). */
VN_EXPORT int32_t CFrmMain_CheckAllParameters(void* frm);
/* One item of the model-check tree: depth 0 for the three branches (reservoir
 * geometry, well configuration, material properties), one more per level
 * below; image 0 passed, 1 failed, 2 warning; the item's text and its
 * explanation (UTF-8, line breaks as CR LF). */
typedef void (*VN_MODEL_CHECK_ITEM)(int32_t depth, int32_t image, const char* text,
                                    const char* explanation, void* user);
/* Fills the window's model-check tree from the current model (the window need
 * not be shown), reports every item through `item` (when not NULL) in tree
 * order, each before its children, and then the verdict the details box
 * shows, with depth -1 and image 0 (valid) or 1 (not valid) and an empty
 * explanation. Returns 1 when the model is valid, 0 when it is not. */
VN_EXPORT int32_t CFrmMain_DisplayModelCheck(void* frm, VN_MODEL_CHECK_ITEM item, void* user);
VN_EXPORT void CFrmMain_ReplayVoronelTCX(void* frm);
/* Deletes the settings file of the page folder and clears the initialised and
 * valid marks. */
VN_EXPORT void CFrmMain_DeleteVoronelFile(void* frm);
/* Opens the help window modally on a file or address; under
 * VNNUMDATAPREP_NONINTERACTIVE=1 it opens nothing, writes the line
 * "Help: <path>" to standard error and returns. */
VN_EXPORT void CFrmMain_ShowHelp(void* frm, const char* path);
/* Renders the window into a picture file without showing it on a screen
 * (start the host with QT_QPA_PLATFORM=offscreen to run headless): loads the
 * window as showing it would (reading the page's settings file), resizes it to
 * width x height when both are positive (never below the window's minimum
 * size), selects tab `tab` (0 geometry, 1 well, 2 materials, 3 run mode,
 * 4 model check) and saves the picture at `path` in the format its extension
 * names (.png: PNG; .jpg or .jpeg: JPEG; any other extension is not written).
 * The file is replaced only by a complete new file. Returns 1 when the file
 * was written, 0 otherwise (the file at `path` is then left as it was). */
VN_EXPORT int32_t CFrmMain_RenderToImage(void* frm, int32_t tab, int32_t width, int32_t height,
                                         const char* path);
/* Renders the 3D view of the window's model into a picture file: loads the
 * window as RenderToImage does, sets the display type `type` (0 or 3 opaque,
 * 4 transparent sides, 2 wire frame; hiddenLines non-zero hides the lines
 * behind faces in the wire frame) and draws width x height pixels (800 x 600
 * when not both positive) with an off-screen OpenGL context, which needs an
 * X display (Xvfb and Mesa's software renderer will do). Saved like
 * RenderToImage. Returns 1 when the file was written, 0 otherwise (no
 * OpenGL, a sub-layer without thickness, a file that could not be written). */
VN_EXPORT int32_t CFrmMain_Render3DToImage(void* frm, int32_t type, int32_t hiddenLines,
                                           int32_t width, int32_t height, const char* path);
/* Writes the batch list file of the runs set up in this process
 * (<application data>/Ostrel/Welltide 3.5/temp/data.set, LF line ends:
 * "BATCH", the number of runs, then for each run its input file, "1 1 1 0" and
 * "0") and puts the file's path into `path` (at most pathSize - 1 bytes and a
 * terminating zero; empty when nothing was written). Returns the number of
 * runs listed; 0 when no run has been set up (nothing is written); -1 when
 * the file could not be written. `run` is not used. */
VN_EXPORT int32_t CFrmMain_SetupBatchRun(void* frm, int32_t run, char* path, int32_t pathSize);
/* Edits the page without a user (see vnhost edit): loads the window as showing
 * it would (reading the page's settings file, or starting from an empty model),
 * replays the editing script `script` (text: one operation per line, '#' starts
 * a comment: outline X1 Y1 ... Xn Yn, stroke X1 Y1 X2 Y2, delete-node N,
 * delete-line L R, delete-control-points L) and, when every line applied, saves the page as OK does
 * (settings file and simulator input file). Returns 0 when every line applied
 * and the page was saved; 1 when a line was refused (nothing is saved) or the
 * page could not be saved; 2 when a line cannot be read (nothing is run). The
 * report (at most reportSize - 1 bytes and a terminating zero) names the
 * refused or unreadable line and why, or what was done. */
VN_EXPORT int32_t CFrmMain_RunEditScript(void* frm, const char* script, char* report,
                                         int32_t reportSize);
/* Writes the window's model as the template file `path` (replaced whole, only
 * by a complete template). Returns 1 when written, 0 otherwise (the reason is
 * shown as a message). */
VN_EXPORT int32_t CFrmMain_SaveTemplate(void* frm, const char* path);
/* Reads the template file `path` into the window's model as the import dialog
 * does when the user imports it, then saves the page as OK does (settings file
 * and simulator input file). Returns 0 when imported and saved, 1 when the
 * template could not be read completely (the model is then the initial
 * reservoir and nothing is saved) or the page could not be saved. The report
 * is filled as by CFrmMain_RunEditScript. */
VN_EXPORT int32_t CFrmMain_ImportTemplate(void* frm, const char* path, char* report,
                                          int32_t reportSize);

VN_EXPORT void CFrmMain_SetPagePath(const char* path);
VN_EXPORT void CFrmMain_SetSimTime(double hours);
/* Posting message 273 (the host's save command) calls post(273, 4, 0, user). */
VN_EXPORT void CFrmMain_SetMenuHandler(void (*post)(uint32_t msg, uint64_t wparam, int64_t lparam,
                                                    void* user),
                                       void* user);
/* Where the host's run-time folder is recorded. */
VN_EXPORT void CFrmMain_SetVNRegData(const char* szConf, const char* szName, const char* szIniFile,
                                     const char* szKeyLocation);
/* The host's global data object (kept by reference; NULL detaches it). */
VN_EXPORT void CFrmMain_SetWtideGlobalData(CWtideGlobalData* global);
/* The host's fluid-property tools (copied; NULL removes them). */
VN_EXPORT void CFrmMain_SetFluidPropertyService(const VN_FLUID_PROPERTY_SERVICE* service);
/* Values the module never sets itself. Without these calls the original fluid
 * type and multiphase option are taken from the host record and the global
 * data object when a window is constructed. */
VN_EXPORT void CFrmMain_SetOriginalFluidType(int32_t fluidType);
VN_EXPORT void CFrmMain_SetOriginalMultiphaseOption(int32_t multiphase);
VN_EXPORT void CFrmMain_SetLayer(int32_t layer);

/* ------------------------------------------------------------------------ */
/* Copy routines.                                                            */
/* ------------------------------------------------------------------------ */
VN_EXPORT void CopyStructures_UnitTitleCopy(const TITLEDATA_Info* titles);
VN_EXPORT void CopyStructures_InitialiseFromVNVars(const VORONELVariables* flags);
VN_EXPORT void CopyStructures_InitialiseVNVars(VORONELVariables* flags);
VN_EXPORT void CopyStructures_InitialiseVNStructs(VORONELSTRUCTS* block);
VN_EXPORT void CopyStructures_InitialiseRes(VORONEL_GEOMETRY_COPY* block);
VN_EXPORT void CopyStructures_InitialiseReservoirCopy(RESERVOIR_COPY1* rec);

/* ------------------------------------------------------------------------ */
/* Layout checks.                                                            */
/* ------------------------------------------------------------------------ */
#if defined(__cplusplus)
#define VN_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define VN_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif
VN_STATIC_ASSERT(sizeof(VORONELVariables) == 24, "VORONELVariables size");
VN_STATIC_ASSERT(offsetof(VORONELVariables, dSimTime) == 8, "dSimTime offset");
VN_STATIC_ASSERT(offsetof(VORONELVariables, iProductionRegion) == 20, "iProductionRegion offset");
VN_STATIC_ASSERT(sizeof(TITLEDATA_Entry) == 140, "title entry size");
VN_STATIC_ASSERT(offsetof(TITLEDATA_Entry, dLower) == 52, "dLower offset");
VN_STATIC_ASSERT(offsetof(TITLEDATA_Entry, szExpFormat) == 119, "szExpFormat offset");
VN_STATIC_ASSERT(offsetof(TITLEDATA_Entry, iReserved2) == 136, "iReserved2 offset");
VN_STATIC_ASSERT(offsetof(TITLEDATA_Info, iNoOfTitles) == 4340, "iNoOfTitles offset");
VN_STATIC_ASSERT(sizeof(TITLEDATA_Info) == 4344, "TITLEDATA_Info size");
VN_STATIC_ASSERT(sizeof(VN_NODE_SLOT) == 296, "node slot size");
VN_STATIC_ASSERT(offsetof(VN_NODE_SLOT, x) == 24, "node x offset");
VN_STATIC_ASSERT(sizeof(VN_LINE_SLOT) == 376, "line slot size");
VN_STATIC_ASSERT(offsetof(VN_LINE_SLOT, iNumControlPoints) == 328, "line count offset");
VN_STATIC_ASSERT(sizeof(VN_WELLBORE_MATERIAL_SLOT) == 56, "wellbore entry size");
VN_STATIC_ASSERT(sizeof(VN_REGIONAL_MATERIAL_SLOT) == 88, "regional entry size");
VN_STATIC_ASSERT(offsetof(VN_REGIONAL_MATERIAL_SLOT, bActive) == 80, "bActive offset");
VN_STATIC_ASSERT(sizeof(VN_REGION_SLOT) == 4172, "region slot size");
VN_STATIC_ASSERT(offsetof(VORONEL_GEOMETRY_COPY, iNumNodes) == 296000, "iNumNodes offset");
VN_STATIC_ASSERT(offsetof(VORONEL_GEOMETRY_COPY, dRegionWidths) == 296024, "widths offset");
VN_STATIC_ASSERT(offsetof(VORONEL_GEOMETRY_COPY, iNoLines) == 296288, "iNoLines offset");
VN_STATIC_ASSERT(offsetof(VORONEL_GEOMETRY_COPY, Lines) == 296296, "lines offset");
VN_STATIC_ASSERT(sizeof(VORONEL_GEOMETRY_COPY) == 446696, "VORONEL_GEOMETRY_COPY size");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, iOrientation) == 446696, "well offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, dXPosition) == 446704, "well doubles offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, perforations) == 446768, "perforations offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, iNumPerforations) == 446864, "perforation count");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, Well) == 446880, "wellbore materials offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, Regional) == 448616, "regional materials offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, iNumRegions) == 721416, "iNumRegions offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, Regions) == 721420, "regions offset");
VN_STATIC_ASSERT(offsetof(VORONELSTRUCTS, IFPlanes) == 1138624, "planes offset");
VN_STATIC_ASSERT(sizeof(VORONELSTRUCTS) == 1139648, "VORONELSTRUCTS size");
VN_STATIC_ASSERT(offsetof(RESERVOIR_COPY1, fRadialPerm) == 24, "fRadialPerm offset");
VN_STATIC_ASSERT(offsetof(RESERVOIR_COPY1, iBoundaryType) == 112, "iBoundaryType offset");
VN_STATIC_ASSERT(offsetof(RESERVOIR_COPY1, fAbsPerm) == 120, "fAbsPerm offset");
VN_STATIC_ASSERT(sizeof(RESERVOIR_COPY1) == 136, "RESERVOIR_COPY1 size");

#ifdef __cplusplus
}
#endif

#endif /* VNNUMDATAPREP_H */
