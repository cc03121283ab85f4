/* The module's C interface as a C host sees it: the block layouts, and a
 * headless run of the exports through dlopen. Everything goes through the
 * exports: the model comes from a settings file the test writes into a page
 * folder and is looked at through the copy routines and the simulator input
 * files the module writes. Usage: abi_test MODULE */
#define _POSIX_C_SOURCE 200809L
#include "VNNumDataPrep.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The layouts, written out independently of the header's own checks. */
_Static_assert(sizeof(VORONELVariables) == 24, "flag block");
_Static_assert(offsetof(VORONELVariables, bgDataToSave) == 5, "bgDataToSave");
_Static_assert(offsetof(VORONELVariables, dSimTime) == 8, "dSimTime");
_Static_assert(offsetof(VORONELVariables, iProductionLayer) == 16, "iProductionLayer");
_Static_assert(offsetof(VORONELVariables, iProductionRegion) == 20, "iProductionRegion");
_Static_assert(sizeof(TITLEDATA_Info) == 4344, "title block");
_Static_assert(sizeof(TITLEDATA_Entry) == 140, "title entry");
_Static_assert(offsetof(TITLEDATA_Entry, szTitleSymbol) == 41, "szTitleSymbol");
_Static_assert(offsetof(TITLEDATA_Entry, dUpper) == 60, "dUpper");
_Static_assert(offsetof(TITLEDATA_Entry, szUnitName) == 68, "szUnitName");
_Static_assert(offsetof(TITLEDATA_Entry, dShift) == 92, "dShift");
_Static_assert(offsetof(TITLEDATA_Entry, dMultiply) == 100, "dMultiply");
_Static_assert(offsetof(TITLEDATA_Entry, szFloatFormat) == 108, "szFloatFormat");
_Static_assert(offsetof(TITLEDATA_Entry, szExpFormat) == 119, "szExpFormat");
_Static_assert(offsetof(TITLEDATA_Entry, iReserved1) == 132, "iReserved1");
_Static_assert(offsetof(TITLEDATA_Info, iNoOfTitles) == 4340, "iNoOfTitles");
_Static_assert(sizeof(VORONELSTRUCTS) == 1139648, "model block");
_Static_assert(sizeof(VORONEL_GEOMETRY_COPY) == 446696, "geometry block");
_Static_assert(sizeof(VN_NODE_SLOT) == 296, "node slot");
_Static_assert(offsetof(VN_NODE_SLOT, ptScreenY) == 18, "screen y");
_Static_assert(offsetof(VN_NODE_SLOT, z) == 40, "node z");
_Static_assert(offsetof(VN_NODE_SLOT, thickness) == 48, "thickness");
_Static_assert(sizeof(VN_LINE_SLOT) == 376, "line slot");
_Static_assert(offsetof(VN_LINE_SLOT, ControlPoints) == 8, "control points");
_Static_assert(offsetof(VN_LINE_SLOT, Flags) == 332, "flags");
_Static_assert(offsetof(VORONEL_GEOMETRY_COPY, iNumSubLayers) == 296012, "iNumSubLayers");
_Static_assert(offsetof(VORONEL_GEOMETRY_COPY, iStandardShape) == 296272, "iStandardShape");
_Static_assert(offsetof(VORONEL_GEOMETRY_COPY, bBotFlow) == 296284, "bBotFlow");
_Static_assert(offsetof(VORONEL_GEOMETRY_COPY, Lines) == 296296, "lines");
_Static_assert(offsetof(VORONELSTRUCTS, dWellBoreRadius) == 446760, "wellbore radius");
_Static_assert(offsetof(VORONELSTRUCTS, iYPosition) == 446872, "well screen y");
_Static_assert(offsetof(VORONELSTRUCTS, Well) == 446880, "wellbore materials");
_Static_assert(offsetof(VORONELSTRUCTS, Regional) == 448616, "regional materials");
_Static_assert(offsetof(VORONELSTRUCTS, Regional[1][0]) == 448616 + 8800, "layer stride");
_Static_assert(offsetof(VORONELSTRUCTS, iNumRegions) == 721416, "iNumRegions");
_Static_assert(offsetof(VORONELSTRUCTS, Regions) == 721420, "regions");
_Static_assert(offsetof(VORONELSTRUCTS, IFPlanes) == 1138624, "planes");
_Static_assert(sizeof(VN_REGION_SLOT) == 4172, "region slot");
_Static_assert(offsetof(VN_REGION_SLOT, Nodes) == 132, "region nodes");
_Static_assert(sizeof(RESERVOIR_COPY1) == 136, "host record");
_Static_assert(offsetof(RESERVOIR_COPY1, bLayerActive) == 20, "bLayerActive");
_Static_assert(offsetof(RESERVOIR_COPY1, fInitZFactor) == 128, "fInitZFactor");

static int g_passed;
static int g_failed;

#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (cond) {                                                                                \
            ++g_passed;                                                                            \
        } else {                                                                                   \
            ++g_failed;                                                                            \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);               \
        }                                                                                          \
    } while (0)

/* The module's functions, resolved as a host resolves them. */
static struct {
    void (*InitialiseReservoir)(void);
    void (*FreeReservoirRegions)(void);
    void (*FreeVoronelData)(void);
    void (*ReadVoronelIniFile)(VORONELVariables*);
    void (*WriteInterfaceFile)(int32_t, VORONELVariables*);
    void (*WriteVoronelIniFile)(void);
    void (*DeleteVoronelFiles)(const char*);
    void (*SetPagePath)(const char*);
    void (*UnitTitleCopy)(const TITLEDATA_Info*);
    void (*InitialiseVNVars)(VORONELVariables*);
    void (*InitialiseVNStructs)(VORONELSTRUCTS*);
    void (*InitialiseRes)(VORONEL_GEOMETRY_COPY*);
    void* (*Create)(RESERVOIR_COPY1*);
    void (*Destroy)(void*);
} m;

static void* Resolve(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    if (symbol == NULL) {
        fprintf(stderr, "missing symbol %s\n", name);
        exit(2);
    }
    return symbol;
}

#define RESOLVE(handle, target, name) *(void**)(&(target)) = Resolve(handle, name)

/* Runs a call with standard error captured into buffer. */
static void CaptureStderr(void (*call)(void), char* buffer, size_t room)
{
    FILE* capture = tmpfile();
    int saved = dup(STDERR_FILENO);
    fflush(stderr);
    dup2(fileno(capture), STDERR_FILENO);
    call();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    rewind(capture);
    size_t length = fread(buffer, 1, room - 1, capture);
    buffer[length] = '\0';
    fclose(capture);
}

static void CopyNullTitles(void)
{
    m.UnitTitleCopy(NULL);
}

static void FillTitles(TITLEDATA_Info* titles, int count)
{
    memset(titles, 0, sizeof *titles);
    for (int i = 0; i < 31; ++i) {
        snprintf(titles->Titles[i].szTitleName, sizeof titles->Titles[i].szTitleName, "T%d", i + 1);
        strcpy(titles->Titles[i].szExpFormat, "%g");
        titles->Titles[i].dMultiply = 1.0;
    }
    titles->iNoOfTitles = count;
}

/* The whole of a small file of the page folder (a missing file fails the
 * check and reads as an empty text). */
static void ReadText(const char* folder, const char* name, char* text, size_t room)
{
    char path[128];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    text[0] = '\0';
    FILE* input = fopen(path, "rb");
    CHECK(input != NULL);
    if (input != NULL) {
        text[fread(text, 1, room - 1, input)] = '\0';
        fclose(input);
    }
}

/* The page's settings file ("V4.0"): three outline nodes at x = 100, 200, 300
 * (depths 1000 to 1002) with sub-layers 10 and 20 thick, one region of all
 * three, and a vertical well inside it. */
static const char* const kSettingsLines[] = {
    "V4.0", "3", "2",
    "100.000000000 -50.000000000 1000.000000000 10 20 10.000000 20.000000 1 0 1 2",
    "200.000000000 300.000000000 1001.000000000 11 20 10.000000 20.000000 2 0 1 2",
    "300.000000000 -150.000000000 1002.000000000 12 20 10.000000 20.000000 3 0 1 2", "1", "0",
    /* two sub-layers, each with its radial material */
    "2", "1.500000 0.000000", "20.000000 2.000000 0.000000", "1", "15.000000",
    "100.000000 80.000000 10.000000", "0.200000 0.800000 1.000000e-005",
    "1.200000 150.000000 3000.000000", "1.500000 0.000000", "20.000000 2.000000 0.000000", "1",
    "15.000000", "100.000000 80.000000 10.000000", "0.200000 0.800000 1.000000e-005",
    "1.200000 150.000000 3000.000000",
    /* the well */
    "0.354000", "200.000000 0.000000 1010.000000", "0.000000 0.000000 0.000000", "0", "1",
    "0.000000 10.000000", "0.000000", "0 0 0.000000", "0.000000",
    /* view, boundaries, map */
    "0 0", "4000.000000 2000.000000", "1 0", "No-map-file", "0", "1", "0", "0.000000 0.000000",
    "1.000000 1.000000",
    /* one region, no internal line, materials active, damage zones */
    "1", "1", "3", "0 1 2 ", "0", "1 ", "1 ", "25.000000 25.000000 2.500000",
    "25.000000 25.000000 2.500000", "0", "0", "-100.000000 400.000000", "-50.000000 250.000000",
    "0", "0", "0", "0 0 ", "0", "0"};

static void WriteSettingsFile(const char* folder)
{
    char path[128];
    snprintf(path, sizeof path, "%s/voronel.set", folder);
    FILE* output = fopen(path, "wb");
    CHECK(output != NULL);
    if (output == NULL)
        return;
    for (size_t i = 0; i < sizeof kSettingsLines / sizeof kSettingsLines[0]; ++i)
        fprintf(output, "%s\r\n", kSettingsLines[i]);
    fclose(output);
}

static int AllBytesAre(const void* start, size_t size, unsigned char value)
{
    const unsigned char* bytes = start;
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != value)
            return 0;
    return 1;
}

static void BeforeConstruction(void)
{
    VORONELVariables flags;
    memset(&flags, 0x5A, sizeof flags);
    VORONELVariables untouched = flags;
    m.InitialiseReservoir();
    m.FreeReservoirRegions();
    m.FreeVoronelData();
    m.WriteVoronelIniFile();
    m.ReadVoronelIniFile(&flags);
    m.WriteInterfaceFile(3, &flags);
    m.InitialiseVNVars(&flags);
    CHECK(memcmp(&flags, &untouched, sizeof flags) == 0);

    VORONEL_GEOMETRY_COPY* geometry = malloc(sizeof *geometry);
    memset(geometry, 0x77, sizeof *geometry);
    m.InitialiseRes(geometry);
    CHECK(AllBytesAre(geometry, sizeof *geometry, 0x77));
    free(geometry);
}

static void TitleTable(void)
{
    char output[512];
    CaptureStderr(CopyNullTitles, output, sizeof output);
    CHECK(strstr(output, "Error: No unit convertion data found.\\n Exiting the application.") !=
          NULL);

    TITLEDATA_Info* titles = malloc(sizeof *titles);
    FillTitles(titles, 31);
    m.UnitTitleCopy(titles);
    free(titles);
}

/* The model as the first window construction seeds it from the host record. */
static void SeededModel(void)
{
    VORONELSTRUCTS* block = malloc(sizeof *block);
    memset(block, 0xAB, sizeof *block);
    m.InitialiseVNStructs(block);
    const VORONEL_GEOMETRY_COPY* g = &block->Geometry;

    CHECK(g->iNumNodes == 0 && g->iNumSubLayers == 1);
    /* All 400 line slots, with one flag more than control points. */
    CHECK(g->iNoLines == 0);
    CHECK(g->Lines[0].pt1 == 0 && g->Lines[399].pt2 == 0);
    CHECK(g->Lines[399].iNumControlPoints == 0 && g->Lines[399].Flags[0] == 0);
    CHECK(AllBytesAre(&g->Lines[399].Flags[1], 10 * sizeof(int32_t), 0xAB));
    CHECK(AllBytesAre(&g->Lines[399].ControlPoints[0], sizeof(VN_CONTROL_POINT_SLOT), 0xAB));
    /* The rest of the model: well, materials, regions, planes. */
    CHECK(block->iNumPerforations == 1);
    CHECK(block->dWellBoreRadius == 0.3);
    CHECK(block->Regional[30][99].dXPrincipalDir == 90.0 && block->Regional[30][99].bActive == 1);
    CHECK(block->Regional[0][0].dFVF == 1.2);
    CHECK(block->iNumRegions == 0 && block->Regions[99].iNumNodes == 0);
    CHECK(block->IFPlanes[31].d == 0.0);
    free(block);
}

/* The page's settings file read through the export: the flags say the model
 * is initialised and valid, the read also writes the simulator input file of
 * run 0, and the copy routines hand the nodes to the host. */
static void PageModel(const char* folder)
{
    WriteSettingsFile(folder);
    m.SetPagePath(folder);
    VORONELVariables flags;
    memset(&flags, 0, sizeof flags);
    m.ReadVoronelIniFile(&flags);
    CHECK(flags.bVoronelDataInit == 1 && flags.bVoronelDataValid == 1);
    char text[4096];
    ReadText(folder, "data.set", text, sizeof text);
    CHECK(strncmp(text, "SIMULATION\r\n(Nodes)\r\n3\r\n1 100.0000 -50.0000\r\n", 45) == 0);

    VORONELSTRUCTS* block = malloc(sizeof *block);
    memset(block, 0xAB, sizeof *block);
    m.InitialiseVNStructs(block);
    const VORONEL_GEOMETRY_COPY* g = &block->Geometry;
    CHECK(g->iNumNodes == 3 && g->iNumSubLayers == 2);
    CHECK(g->Area[0].x == 100.0 && g->Area[2].x == 300.0 && g->Area[2].z == 1002.0);
    CHECK(g->Area[1].thickness[0] == 10.0 && g->Area[1].thickness[1] == 20.0);
    /* Thickness entries beyond the sub-layer count and later node slots stay. */
    CHECK(AllBytesAre(&g->Area[1].thickness[2], 29 * sizeof(double), 0xAB));
    CHECK(AllBytesAre(&g->Area[3], (VN_MAX_NODES - 3) * sizeof(VN_NODE_SLOT), 0xAB));
    /* Padding is not written. */
    CHECK(AllBytesAre((const unsigned char*)&g->Area[0] + 20, 4, 0xAB));
    CHECK(AllBytesAre((const unsigned char*)block + 296020, 4, 0xAB));
    free(block);
}

/* Run 3 of a batch with titles of which the count names only five: the
 * simulator's length title (23) still converts the node coordinates. */
static void FlagBlock(const char* folder)
{
    TITLEDATA_Info* titles = malloc(sizeof *titles);
    FillTitles(titles, 5);
    titles->Titles[22].dMultiply = 0.3048;
    m.UnitTitleCopy(titles);

    VORONELVariables flags;
    memset(&flags, 0, sizeof flags);
    flags.bVoronelDataValid = 2; /* any non-zero byte reads as true */
    flags.bDoingVoronel = 1;
    flags.bBatchMode = 1;
    flags.reserved[0] = 0xEE;
    flags.reserved[1] = 0xEE;
    flags.dSimTime = 42.5;
    flags.iProductionLayer = -7;
    flags.iProductionRegion = -7;
    m.WriteInterfaceFile(3, &flags);
    /* data3.set in the page folder, with the host's time in seconds. */
    char text[4096];
    ReadText(folder, "data3.set", text, sizeof text);
    CHECK(strncmp(text, "SIMULATION\r\n(Nodes)\r\n3\r\n1 30.4800 -15.2400\r\n", 43) == 0);
    CHECK(strstr(text, "(Final  Time in seconds)\r\n1.53e+005\r\n") != NULL);
    CHECK(strstr(text, "(Sublayer and region from which parameters taken)\r\n1 1\r\n") != NULL);
    m.SetPagePath(NULL);
    CHECK(flags.dSimTime == 42.5);
    CHECK(flags.bVoronelDataValid == 1 && flags.bVoronelDataInit == 0);
    CHECK(flags.bDoingVoronel == 1 && flags.bDoingVoronelTCX == 0);
    CHECK(flags.bBatchMode == 1 && flags.bgDataToSave == 0);
    CHECK(flags.reserved[0] == 0xEE && flags.reserved[1] == 0xEE);
    CHECK(flags.iProductionLayer == 1 && flags.iProductionRegion == 1);

    FillTitles(titles, 31);
    m.UnitTitleCopy(titles);
    free(titles);
}

/* The page folder holds the files the module was asked for and nothing else:
 * no temporary file is left behind. */
static void RemovePage(const char* folder)
{
    const char* const names[] = {"voronel.set", "data.set", "data3.set"};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        char path[128];
        snprintf(path, sizeof path, "%s/%s", folder, names[i]);
        CHECK(remove(path) == 0);
    }
    CHECK(rmdir(folder) == 0);
}

static void Reconstruction(RESERVOIR_COPY1* first)
{
    RESERVOIR_COPY1 second = *first;
    second.iFluidType = 1;
    second.fFVF = 9.9;
    void* window = m.Create(&second);
    CHECK(window != NULL);
    /* The engine keeps the first record, by reference: seeding the materials
     * afresh takes that record's value as the host holds it now. */
    const double fvf = first->fFVF;
    first->fFVF = 1.7;
    m.InitialiseReservoir();
    VORONELSTRUCTS* block = malloc(sizeof *block);
    m.InitialiseVNStructs(block);
    CHECK(block->Regional[0][0].dFVF == 1.7);
    first->fFVF = fvf;
    m.Destroy(window);

    /* A host that frees the tables and opens again. */
    m.FreeReservoirRegions();
    m.FreeVoronelData();
    m.InitialiseVNStructs(block);
    window = m.Create(first);
    CHECK(window != NULL);
    m.InitialiseVNStructs(block);
    CHECK(block->Regional[0][0].dFVF == first->fFVF);
    CHECK(block->Geometry.iNumSubLayers == 1);
    m.Destroy(window);
    m.FreeVoronelData();
    m.InitialiseReservoir();
    m.InitialiseVNStructs(block);
    CHECK(block->Regional[5][7].bActive == 1);
    free(block);
}

static void FileDeletion(void)
{
    m.DeleteVoronelFiles(NULL);
    m.DeleteVoronelFiles("");
    m.DeleteVoronelFiles("/nonexistent/page/folder");
    char folder[] = "/tmp/vn_abi_XXXXXX";
    CHECK(mkdtemp(folder) != NULL);
    char file[64];
    snprintf(file, sizeof file, "%s/voronel.set", folder);
    FILE* settings = fopen(file, "w");
    fputs("V4.0\r\n", settings);
    fclose(settings);
    m.DeleteVoronelFiles(folder);
    CHECK(access(file, F_OK) != 0);
    rmdir(folder);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: abi_test MODULE\n");
        return 2;
    }
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == NULL) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    RESOLVE(module, m.InitialiseReservoir, "InitialiseReservoir");
    RESOLVE(module, m.FreeReservoirRegions, "FreeReservoirRegions");
    RESOLVE(module, m.FreeVoronelData, "FreeVoronelData");
    RESOLVE(module, m.ReadVoronelIniFile, "ReadVoronelIniFile");
    RESOLVE(module, m.WriteInterfaceFile, "WriteInterfaceFile");
    RESOLVE(module, m.WriteVoronelIniFile, "WriteVoronelIniFile");
    RESOLVE(module, m.DeleteVoronelFiles, "DeleteVoronelFiles");
    RESOLVE(module, m.SetPagePath, "CFrmMain_SetPagePath");
    RESOLVE(module, m.UnitTitleCopy, "CopyStructures_UnitTitleCopy");
    RESOLVE(module, m.InitialiseVNVars, "CopyStructures_InitialiseVNVars");
    RESOLVE(module, m.InitialiseVNStructs, "CopyStructures_InitialiseVNStructs");
    RESOLVE(module, m.InitialiseRes, "CopyStructures_InitialiseRes");
    RESOLVE(module, m.Create, "CFrmMain_Create");
    RESOLVE(module, m.Destroy, "CFrmMain_Destroy");

    BeforeConstruction();
    TitleTable();

    static RESERVOIR_COPY1 record;
    memset(&record, 0, sizeof record);
    record.fFVF = 1.2;
    record.fViscosity = 0.8;
    record.fRadialPerm = 100.0;
    record.fWellboreRadius = 0.3;
    void* window = m.Create(&record);
    CHECK(window != NULL);
    SeededModel();
    char folder[] = "/tmp/vn_abi_page_XXXXXX";
    CHECK(mkdtemp(folder) != NULL);
    PageModel(folder);
    FlagBlock(folder);
    RemovePage(folder);
    m.Destroy(window);
    Reconstruction(&record);
    FileDeletion();

    printf("abi: %d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
