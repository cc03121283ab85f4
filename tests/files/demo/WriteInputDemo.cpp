// vn_write_input_demo: writes the simulator input file of a small model built
// in code, through the module's export WriteInterfaceFile as a host calls it
// (flag block in, file written, flags and reference layer back). It stands in
// for `vnhost write-input` on pages that have no settings file. The model is
// built in the module's own records, so the program links the module's layers
// and calls the export functions from them rather than from the shared
// library, which exports nothing but its C interface.
//
//   vn_write_input_demo --page DIR [--batch N]
//
// The model: a 2000 ft x 1000 ft reservoir drawn counter-clockwise, split by
// an internal line with two control points whose middle segment is a no-flow
// barrier; three sub-layers under a top dipping to the east; a vertical well
// in the west region with a damage zone in the first sub-layer; a
// constant-pressure east edge.
#include "DefaultHostData.h"
#include "VNNumDataPrep.h"
#include "session/ModuleState.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {
constexpr const char* kUsage = "Usage: vn_write_input_demo --page DIR [--batch N]\n";

void BuildModel()
{
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    const double outline[6][2] = {{0, 0},       {1000, 0},    {2000, 0},
                                  {2000, 1000}, {1000, 1000}, {0, 1000}};
    const double thicknesses[3] = {40.0, 25.0, 35.0};
    g.iNumNodes = 6;
    g.iNumInternalNodes = 0;
    g.iNumSubLayers = 3;
    g.iNumRadialRegions = 1;
    for (int i = 0; i < 6; ++i) {
        NODE& node = g.Area[i];
        node.iType = 2;
        node.id = i + 1;
        node.x = outline[i][0];
        node.y = outline[i][1];
        node.SetZ(6000.0 + 0.05 * node.x); // the top dips to the east
        node.selected = i == 0 || i == 2 || i == 3;
        node.flow = i == 2; // the east edge keeps its pressure
        for (int k = 0; k < 3; ++k)
            node.thickness[k] = thicknesses[k];
    }
    AREAL_LINE& line = g.ArealConfig.Lines[0];
    g.ArealConfig.iNoLines = 1;
    line.pt1 = 1;
    line.pt2 = 4;
    line.iNumControlPoints = 2;
    line.ControlPoints[0] = DPOINT{1000.0, 300.0, 0.3, 0};
    line.ControlPoints[1] = DPOINT{1000.0, 700.0, 0.7, 0};
    line.Flags.fill(false);
    line.Flags[1] = true; // the middle segment is sealed
    rt.iNumControlPoints[0] = 2;
    // Control points 0 and 1 of the line stand as vertices 6 and 7.
    const int west[] = {0, 1, 6, 7, 4, 5};
    const int east[] = {1, 2, 3, 4, 7, 6};
    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    areal.iNumRegions = 2;
    for (int r = 0; r < 2; ++r) {
        RESERVOIR_REGION& region = areal.Regions[r];
        region.id = r + 1;
        region.iNumNodes = 6;
        for (int k = 0; k < 6; ++k)
            region.Nodes[k] = r == 0 ? west[k] : east[k];
    }
    g.bDrawn = true;

    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c) {
            REGIONAL_MATERIAL_PROPS& m = model.MaterialProperties.Regional(k, c);
            m.dXPerm = c == 0 ? 150.0 - 30.0 * k : 40.0;
            m.dYPerm = c == 0 ? 100.0 - 20.0 * k : 40.0;
            m.dZPerm = m.dYPerm / 10.0;
            m.dPorosity = 0.22 - 0.03 * k;
            m.dViscosity = 0.9;
            m.dCompressibility = 4.5e-6;
            m.dXPrincipalDir = 20.0;
            m.dPressure = 4200.0;
            m.bActive = true;
        }
    model.MaterialProperties.Well = {};
    model.MaterialProperties.Well[0].dDamageRadius = 3.0;
    model.MaterialProperties.Well[0].dMechSkin = 4.0;

    WELL_CONFIG& well = model.WellConfig;
    well.iOrientation = 0;
    well.dXPosition = 400.0;
    well.dYPosition = 500.0;
    well.dZPosition = 6020.0;
    well.dDeviation = 0.0;
    well.dAzimuth = 0.0;
    well.dWellBoreRadius = 0.3;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{5.0, 30.0};
    well.perforations[1] = PERFORATION{45.0, 80.0};
}
// The inode of a regular file (0 when there is none): the module replaces the
// file whole, so a file it wrote is a new one.
ino_t FileInode(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_ino : 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::string page;
    int batch = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--page" && i + 1 < argc) {
            page = argv[++i];
        } else if (arg == "--batch" && i + 1 < argc) {
            const std::string text = argv[++i];
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), batch);
            if (ec != std::errc() || end != text.data() + text.size() || batch < 0) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else {
            std::fputs(kUsage, arg == "--help" ? stdout : stderr);
            return arg == "--help" ? 0 : 2;
        }
    }
    std::error_code ec;
    if (page.empty() || !std::filesystem::is_directory(page, ec)) {
        std::fprintf(stderr, "vn_write_input_demo: there is no page folder '%s'\n%s", page.c_str(),
                     kUsage);
        return 1;
    }
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);

    // What a host hands over before the first window, then the model that
    // window construction creates.
    static TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures_UnitTitleCopy(&titles);
    CFrmMain_SetPagePath(page.c_str());
    static RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    CFrmMainStatics::ConstructModel(&record, nullptr);
    BuildModel();

    const std::string name = batch == 0 ? "data.set" : "data" + std::to_string(batch) + ".set";
    const std::string file = (std::filesystem::path(page) / name).string();
    const ino_t before = FileInode(file);
    VORONELVariables flags{};
    flags.dSimTime = 48.0;
    WriteInterfaceFile(batch, &flags);
    std::printf("Flag block: bVoronelDataValid %d, bVoronelDataInit %d, dSimTime %g, "
                "iProductionLayer %d, iProductionRegion %d\n",
                flags.bVoronelDataValid, flags.bVoronelDataInit, flags.dSimTime,
                flags.iProductionLayer, flags.iProductionRegion);
    const ino_t after = FileInode(file);
    if (after == 0 || after == before) {
        std::fprintf(stderr, "vn_write_input_demo: %s was not written\n", file.c_str());
        return 1;
    }
    std::printf("vn_write_input_demo: wrote %s\n", file.c_str());
    return 0;
}
