// vnhost: a small stand-in for the host application. It loads the module
// through its C interface, hands over unit titles, a page folder, a reservoir
// record and its services, opens the main window and reports what the module
// handed back. Headless sub-commands render the window or drive the module's
// exports without showing anything.
#include "CheckCommand.h"
#include "DefaultHostData.h"
#include "HostRegistry.h"
#include "ModuleApi.h"
#include "PageSettings.h"
#include "PictureFile.h"
#include "TemplateCommand.h"
#include "VirtualDisplay.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {
// The help text, printed by --help and after any command-line error. It describes each
// sub-command, its options and its exit codes.
const char* const kUsage =
    "Usage: vnhost [--page DIR] [--module FILE] [--units oilfield|metric]\n"
    "       vnhost screenshot --page DIR --tab N --out FILE.png|.jpg [--size WxH]\n"
    "                         [--module FILE] [--units oilfield|metric]\n"
    "       vnhost screenshot --view 3d [--type N] [--hidden-lines] --page DIR\n"
    "                         --out FILE.png|.jpg [--size WxH] [--module FILE]\n"
    "       vnhost write-input --page DIR [--batch N] [--module FILE]\n"
    "       vnhost edit --page DIR SCRIPT [--module FILE]\n"
    "       vnhost check --page DIR [--module FILE]\n"
    "       vnhost template save --page DIR --out FILE.wtl [--module FILE]\n"
    "       vnhost template import --page DIR FILE.wtl [--module FILE]\n"
    "\n"
    "Opens the VNNumDataPrep main window on a page folder, as the host\n"
    "application does, and prints the flag block and the reservoir record\n"
    "the module handed back when the window closes, the save requests the\n"
    "module posts, and the batch list file when runs were set up.\n"
    "\n"
    "screenshot renders the main window headless (Qt's offscreen platform)\n"
    "into a picture file instead of showing it: the window loads the page as\n"
    "it would on screen, shows tab N (0 Reservoir Geometry, 1 Well\n"
    "Configuration, 2 Material Properties, 3 Run Mode, 4 Model Check) and is\n"
    "saved at its default size, or at --size WxH pixels (a size below the\n"
    "window's minimum is enlarged to it, with a note on standard error), as\n"
    "PNG (.png) or JPEG (.jpg, .jpeg) as the file's extension names.\n"
    "With --view 3d it renders the page's 3D view instead (800x600 pixels\n"
    "unless --size is given) through OpenGL; without DISPLAY it starts Xvfb\n"
    "for the time of the command (Mesa renders in software).\n"
    "\n"
    "write-input and check run headless (no window and no dialog; messages go\n"
    "to standard error):\n"
    "  write-input    reads the page's settings file voronel.set and writes\n"
    "                 the simulator input file of run N (data.set for run 0,\n"
    "                 data<N>.set otherwise) through the module's exports\n"
    "                 ReadVoronelIniFile and WriteInterfaceFile, then prints\n"
    "                 the flag block. Exit code 0 when the file was written,\n"
    "                 1 when the page folder or its settings file is missing\n"
    "                 or unreadable or the file could not be written.\n"
    "                 (For a page without a settings file, the test build's\n"
    "                 vn_write_input_demo --page DIR [--batch N] writes the\n"
    "                 file of a small model built in code.)\n"
    "  check          reads the page's settings file voronel.set through the\n"
    "                 export ReadVoronelIniFile (which, as always, also\n"
    "                 rewrites data.set), runs the model check of the\n"
    "                 \"Model Check\" tab and prints its tree, one line per\n"
    "                 item indented by its level: the status [ok], [FAILED]\n"
    "                 or [warning], the item's text and its explanation;\n"
    "                 then the verdict. Exit code 0 when the model is valid,\n"
    "                 1 when it is not or the page folder or its settings\n"
    "                 file is missing or unreadable.\n"
    "  --batch N      the run number of write-input (default 0)\n"
    "\n"
    "edit runs headless too: it reads the page (its settings file, or an\n"
    "empty model when there is none), replays the editing script SCRIPT and\n"
    "saves the page as OK does (voronel.set and data.set). One operation per\n"
    "line, '#' starts a comment, coordinates in the model's units (ft):\n"
    "  outline X1 Y1 X2 Y2 ... Xn Yn  an outline with nodes exactly at these\n"
    "                                 points, closed (an empty model only)\n"
    "  stroke X1 Y1 X2 Y2             an internal-line stroke between two\n"
    "                                 points; an end within a node's square\n"
    "                                 starts or ends on that node\n"
    "  delete-node N                  deletes node N (from 0)\n"
    "  delete-line L R                deletes line L (from 0); the merged\n"
    "                                 region takes the material of region R\n"
    "                                 (no line may have control points)\n"
    "  delete-control-points L        deletes the control points of line L\n"
    "  undo                           goes back to the state before the last\n"
    "                                 edit (the page as read is the oldest)\n"
    "  redo                           goes forward again after an undo\n"
    "Exit code 0 when every line applied and the page was saved; 1 when a\n"
    "line was refused (nothing is saved; the line and the reason are\n"
    "printed) or the page could not be saved; 2 when a line cannot be read\n"
    "(nothing is run) or the script file cannot be read.\n"
    "\n"
    "template runs headless too:\n"
    "  template save    reads the page's settings file voronel.set and writes\n"
    "                   the model as the template FILE.wtl (the file is\n"
    "                   replaced only by a complete template). Exit code 0\n"
    "                   when written, 1 when the page folder or its settings\n"
    "                   file is missing or unreadable or the template could\n"
    "                   not be written.\n"
    "  template import  reads the template FILE.wtl into the page's model as\n"
    "                   the \"Import Template\" dialogs do when the user\n"
    "                   imports it, then saves the page as OK does\n"
    "                   (voronel.set and data.set). Exit code 0 when saved, 1\n"
    "                   when the template cannot be read completely (nothing\n"
    "                   is saved) or the page could not be saved.\n"
    "\n"
    "  --page DIR     page folder holding voronel.set and data.set\n"
    "                 (created when missing, except for write-input, edit,\n"
    "                 check and template; default: ./page)\n"
    "  --module FILE  the module to load (default: ../lib/libVNNumDataPrep.so\n"
    "                 beside this program)\n"
    "  --units SET    the units the window shows (the model keeps oilfield\n"
    "                 units either way):\n"
    "                   oilfield  ft, md, psia, cp, degrees F, 1/psi (default)\n"
    "                   metric    m, md, bar, cP, degrees C, 1/bar, m3/d\n"
    "  --tab N        (screenshot) the tab to show, 0 to 4\n"
    "  --out FILE     (screenshot) the picture to write: .png, .jpg or .jpeg\n"
    "  --size WxH     (screenshot) the window size in pixels\n"
    "  --view plan|3d (screenshot) the window (default) or its 3D view\n"
    "  --type N       (screenshot --view 3d) display type: 0 or 3 opaque,\n"
    "                 4 transparent sides, 2 wire frame (default 0)\n"
    "  --hidden-lines (screenshot --view 3d) hide the lines behind faces in\n"
    "                 the wire frame\n"
    "  --help         this text\n"
    "\n"
    "Environment:\n"
    "  VNNUMDATAPREP_NONINTERACTIVE=1  never open a dialog; messages go to\n"
    "                                  standard error\n"
    "  VNNUMDATAPREP_REGISTRY=FILE     the registry stand-in (INI file), where\n"
    "                                  vnhost records its run-time folder\n"
    "                                  (../share/VNNumDataPrep beside the program,\n"
    "                                  holding the module's help pages)\n"
    "  VNNUMDATAPREP_CULTURE=NAME      the user-interface culture (\"de-DE\": German\n"
    "                                  texts, decimal comma); default from LANG\n";

// The simulation time handed to the module at start and written into each flag block the module
// reads.
constexpr double kSimulationTime = 100.0; // hours

// The parsed command line, with the defaults that apply when an option is absent.
struct Options {
    // The write-input run: 0 writes data.set and N writes data<N>.set.
    int batch = 0;
    // Relative to the current folder; main makes it absolute and appends '/'.
    std::string page = "page";
    // Computed when Options is built, from the program's own location.
    std::string module = vnhost::DefaultModulePath();
    vnhost::DisplayUnits units = vnhost::DisplayUnits::Oilfield;
    // empty: open the window; "screenshot", "write-input", "edit", "check",
    // "template-save", "template-import"
    std::string command;
    std::string script; // edit: the script file; template import: the template
    // The screenshot tab, checked to lie between 0 and 4.
    int tab = 0;
    std::string out;
    // Width and height stay 0 without --size, and the module then uses its default size.
    int width = 0;
    int height = 0;
    bool view3D = false;
    // The 3D display type, always one of the values --type accepts.
    int type3D = 0;
    bool hiddenLines = false;
};

// "WxH" with both positive.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // Only the first 'x' splits the text. "800x600" gives 800 and 600, and a text without 'x'
    // fails.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    try {
        // stoi stops at the first non-digit, so "800px" still reads as 800. Non-numeric or
        // out-of-range text throws, which counts as a failure.
        width = std::stoi(text.substr(0, x));
        height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0;
}

// Parses the command line; returns -1 to go on, else the exit code.
int ParseOptions(int argc, char** argv, Options& options)
{
    // A sub-command must be the first argument, and "template" needs "save" or "import" right
    // after it. Otherwise the word falls through to the unknown-option error.
    int first = 1;
    if (argc > 1 &&
        (std::string(argv[1]) == "screenshot" || std::string(argv[1]) == "write-input" ||
         std::string(argv[1]) == "edit" || std::string(argv[1]) == "check")) {
        options.command = argv[1];
        first = 2;
    } else if (argc > 2 && std::string(argv[1]) == "template" &&
               (std::string(argv[2]) == "save" || std::string(argv[2]) == "import")) {
        options.command = "template-" + std::string(argv[2]);
        first = 3;
    }
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that belongs to another sub-command matches nothing here and ends in the
        // unknown-option error.
        if (options.command == "screenshot" &&
            (arg == "--tab" || arg == "--out" || arg == "--size") && i + 1 < argc) {
            const std::string value = argv[++i];
            bool good = true;
            // A wrong extension is refused before the module is loaded, so the module is never
            // asked to write a picture in an unknown format.
            if (arg == "--out") {
                options.out = value;
                if (!vnhost::PictureExtensionKnown(value)) {
                    std::fprintf(stderr,
                                 "vnhost: cannot write the picture '%s': --out must name a "
                                 ".png, .jpg or .jpeg file\n",
                                 value.c_str());
                    return 2;
                }
            } else if (arg == "--size") {
                good = ParseSize(value, options.width, options.height);
            } else {
                try {
                    options.tab = std::stoi(value);
                } catch (const std::exception&) {
                    good = false;
                }
                // The range is checked after parsing. A failed stoi leaves tab unchanged and good
                // false.
                good = good && options.tab >= 0 && options.tab <= 4;
            }
            if (!good) {
                std::fprintf(stderr, "vnhost: bad value '%s' for %s\n", value.c_str(), arg.c_str());
                return 2;
            }
            continue;
        }
        if (options.command == "screenshot" && arg == "--hidden-lines") {
            options.hiddenLines = true;
            continue;
        }
        if (options.command == "screenshot" && (arg == "--view" || arg == "--type") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            // Only the listed values pass, so type3D below is always a single digit: 0, 2, 3 or 4.
            const bool good = arg == "--view"
                                  ? value == "3d" || value == "plan"
                                  : value == "0" || value == "2" || value == "3" || value == "4";
            if (!good) {
                std::fprintf(stderr, "vnhost: bad value '%s' for %s\n", value.c_str(), arg.c_str());
                return 2;
            }
            if (arg == "--view")
                options.view3D = value == "3d";
            else
                options.type3D = value[0] - '0';
            continue;
        }
        if (arg == "--batch" && i + 1 < argc && options.command == "write-input") {
            const std::string text = argv[++i];
            // from_chars must consume the whole text: "3" passes, while "3a" or "+3" fails. A
            // negative value parses but is refused after parsing.
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), options.batch);
            if (ec != std::errc() || end != text.data() + text.size() || options.batch < 0) {
                std::fprintf(stderr, "vnhost: the run number must be 0 or more, not '%s'\n",
                             text.c_str());
                return 2;
            }
            continue;
        }
        if (options.command == "template-save" && arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
            continue;
        }
        // The first argument not starting with "--" becomes the script or template file. A second
        // such argument is an unknown option.
        if ((options.command == "edit" || options.command == "template-import") &&
            options.script.empty() && !arg.starts_with("--")) {
            options.script = arg;
            continue;
        }
        // Checked after the sub-command options, so help works anywhere except as an option's
        // value.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((arg == "--page" || arg == "--module") && i + 1 < argc) {
            (arg == "--page" ? options.page : options.module) = argv[++i];
            continue;
        }
        if (arg == "--units" && i + 1 < argc) {
            const auto units = vnhost::DisplayUnitsNamed(argv[++i]);
            // DisplayUnitsNamed gives nothing for a name it does not know.
            if (!units) {
                std::fprintf(stderr, "vnhost: unknown unit set '%s' (oilfield or metric)\n",
                             argv[i]);
                return 2;
            }
            options.units = *units;
            continue;
        }
        std::fprintf(stderr, "vnhost: unknown or incomplete option '%s'\n\n%s", arg.c_str(),
                     kUsage);
        return 2;
    }
    // Required arguments are checked only after the whole line is read, since options may come in
    // any order.
    if (options.command == "edit" && options.script.empty()) {
        std::fprintf(stderr, "vnhost: edit needs a SCRIPT file\n\n%s", kUsage);
        return 2;
    }
    if ((options.command == "template-save" && options.out.empty()) ||
        (options.command == "template-import" && options.script.empty())) {
        std::fprintf(stderr,
                     "vnhost: template save needs --out FILE.wtl, template import a "
                     "FILE.wtl\n\n%s",
                     kUsage);
        return 2;
    }
    if (options.command == "screenshot" && options.out.empty()) {
        std::fprintf(stderr, "vnhost: screenshot needs --out FILE.png|.jpg\n\n%s", kUsage);
        return 2;
    }
    // -1 means go on. 0 and 2 are exit codes, which is why main tests code >= 0.
    return -1;
}

// A --size below the window's minimum gives a larger picture: say so.
void ReportEnlargedSize(const Options& options)
{
    // Without --size the window's default size was used, so there is nothing to compare.
    if (options.width <= 0 || options.height <= 0)
        return;
    // The picture is read back from disk. A different size means the module enlarged the window,
    // and a picture whose size cannot be read gives no note.
    const auto size = vnhost::PictureSize(options.out);
    if (size && (size->first != options.width || size->second != options.height))
        std::fprintf(stderr,
                     "vnhost: --size %dx%d is below the window's minimum size; the picture "
                     "is %dx%d\n",
                     options.width, options.height, size->first, size->second);
}

void PrintFlags(const VORONELVariables& flags)
{
    // %.17g prints enough digits for each double to read back as the same value.
    std::printf("Flag block:\n"
                "  bVoronelDataValid  %d\n  bVoronelDataInit   %d\n  bDoingVoronel      %d\n"
                "  bDoingVoronelTCX   %d\n  bBatchMode         %d\n  bgDataToSave       %d\n"
                "  dSimTime           %.17g\n  iProductionLayer   %d\n  iProductionRegion  %d\n",
                flags.bVoronelDataValid, flags.bVoronelDataInit, flags.bDoingVoronel,
                flags.bDoingVoronelTCX, flags.bBatchMode, flags.bgDataToSave, flags.dSimTime,
                flags.iProductionLayer, flags.iProductionRegion);
}

void PrintRecord(const RESERVOIR_COPY1& r)
{
    std::printf("Reservoir record:\n"
                "  iFluidType         %d\n  iNoOfLayers        %d\n  iNoOfWells         %d\n"
                "  iWellOrientation   %d\n  iModelType         %d\n  bLayerActive       %d\n"
                "  fRadialPerm        %.17g\n  fAvPorosity        %.17g\n"
                "  fLayerPressure     %.17g\n  fLayerTemperature  %.17g\n"
                "  fLayerThickness    %.17g\n  fWellboreRadius    %.17g\n"
                "  fFVF               %.17g\n  fViscosity         %.17g\n"
                "  fSystemCompress    %.17g\n  fDarcySkin         %.17g\n"
                "  fNonDarcySkin      %.17g\n  iBoundaryType      %d\n"
                "  fAbsPerm           %.17g\n  fInitZFactor       %.17g\n",
                r.iFluidType, r.iNoOfLayers, r.iNoOfWells, r.iWellOrientation, r.iModelType,
                r.bLayerActive, r.fRadialPerm, r.fAvPorosity, r.fLayerPressure, r.fLayerTemperature,
                r.fLayerThickness, r.fWellboreRadius, r.fFVF, r.fViscosity, r.fSystemCompress,
                r.fDarcySkin, r.fNonDarcySkin, r.iBoundaryType, r.fAbsPerm, r.fInitZFactor);
}

// Registered through SetMenuHandler with a null user pointer. It only prints the message and its
// two parameters.
void PostSaveCommand(uint32_t msg, uint64_t wparam, int64_t lparam, void* /*user*/)
{
    std::printf("vnhost: save command %u (%llu, %lld) received\n", msg,
                static_cast<unsigned long long>(wparam), static_cast<long long>(lparam));
}
// The identity of a file, to tell a newly written one from the one before.
struct FileIdentity {
    // False for a missing path or a path that is not a regular file.
    bool exists = false;
    dev_t device = 0;
    // Device and inode together identify a file. A file that replaces another at the same path
    // gets a new inode.
    ino_t inode = 0;
};

FileIdentity IdentityOf(const std::string& path)
{
    struct stat info {};
    // A failed stat or a folder gives the default, with exists false.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return {true, info.st_dev, info.st_ino};
}

// write-input: the page's settings file in, the simulator input file of the
// run out, as a host does it with the exports. The module replaces the file
// whole, so a written file is a new file; on failure the one before stays.
int WriteInput(const vnhost::ModuleApi& api, const std::string& page, int batch)
{
    // Example: batch 0 gives <page>data.set and batch 3 gives <page>data3.set, since page ends in
    // '/'.
    const std::string input =
        page + (batch == 0 ? "data.set" : "data" + std::to_string(batch) + ".set");
    VORONELVariables flags{};
    const vnhost::PageSettings read = vnhost::ReadPageSettings(api, page, kSimulationTime, flags);
    if (read != vnhost::PageSettings::Read) {
        // An unreadable file still prints the flags the module set. A missing file prints nothing.
        if (read == vnhost::PageSettings::Unreadable)
            PrintFlags(flags);
        return 1;
    }
    // WriteInterfaceFile returns nothing, so comparing the file's identity before and after the
    // call is the only test of whether it wrote.
    const FileIdentity before = IdentityOf(input);
    api.WriteInterfaceFile(batch, &flags);
    const FileIdentity after = IdentityOf(input);
    PrintFlags(flags);
    // Written means a file exists now and is not the one from before: either there was none, or
    // the inode or device differs. A file rewritten in place keeps its inode and so does not
    // count.
    const bool written = after.exists && (!before.exists || after.inode != before.inode ||
                                          after.device != before.device);
    if (!written) {
        std::fprintf(stderr, "vnhost: the simulator input file %s could not be written\n",
                     input.c_str());
        return 1;
    }
    std::printf("vnhost: wrote %s\n", input.c_str());
    return 0;
}
// edit: the script file's text into the module, the module's report out.
int Edit(const vnhost::ModuleApi& api, void* window, const std::string& scriptFile)
{
    std::ifstream file(scriptFile, std::ios::binary);
    std::ostringstream text;
    // Streaming the buffer reads the whole file at once. A file that could not be opened has its
    // failbit set already, which the check below sees.
    text << file.rdbuf();
    if (!file) {
        std::fprintf(stderr, "vnhost: cannot read the script '%s'\n", scriptFile.c_str());
        return 2;
    }
    // The buffer's size is passed to the module together with the buffer.
    std::string report(4096, '\0');
    const int32_t code = api.RunEditScript(window, text.str().c_str(), report.data(),
                                           static_cast<int32_t>(report.size()));
    // The report is cut at the first NUL.
    report.resize(std::strlen(report.c_str()));
    // A failed edit puts "edit: " before the report and prints it to standard error.
    std::fprintf(code == 0 ? stdout : stderr, "vnhost: %s%s\n",
                 code == 0 ? "" : "edit: ", report.c_str());
    // The module's code becomes the exit code; the help text gives 0, 1 and 2 for this command.
    return code;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    // A non-negative code ends the program before anything is loaded: 0 after --help, 2 after a
    // bad command line.
    if (const int code = ParseOptions(argc, argv, options); code >= 0)
        return code;

    // Headless: no window is shown, no display is needed and no dialog may
    // wait for an answer.
    if (!options.command.empty()) {
        // Set in this process's environment before the module is loaded or any window is built.
        setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    // OpenGL needs an X display; Xvfb stands in for one while the command
    // runs.
    std::optional<vnhost::VirtualDisplay> display;
    // The display lives until main returns, so Xvfb runs for the whole command, and every return
    // below also stops it.
    if (options.view3D) {
        display.emplace();
        if (!display->Available()) {
            std::fprintf(stderr, "vnhost: no display for the 3D view: %s\n",
                         display->Error().c_str());
            return 1;
        }
    }

    std::error_code ec;
    // The headless commands only work on an existing page; the window and the screenshot create a
    // missing folder instead.
    if ((options.command == "write-input" || options.command == "edit" ||
         options.command == "check" || options.command.starts_with("template-")) &&
        !std::filesystem::is_directory(options.page, ec)) {
        std::fprintf(stderr, "vnhost: there is no page folder '%s'\n", options.page.c_str());
        return 1;
    }
    // For an existing folder this does nothing; otherwise it creates the page for the window or
    // the screenshot.
    std::filesystem::create_directories(options.page, ec);
    if (ec) {
        std::fprintf(stderr, "vnhost: cannot create the page folder '%s': %s\n",
                     options.page.c_str(), ec.message().c_str());
        return 1;
    }
    // Absolute and ending in '/', since file names are appended directly, as in page +
    // "voronel.set".
    const std::string page = std::filesystem::absolute(options.page).string() + "/";

    vnhost::ModuleApi api;
    std::string error;
    if (!vnhost::LoadModule(options.module, api, &error)) {
        std::fprintf(stderr, "vnhost: cannot load '%s': %s\n", options.module.c_str(),
                     error.c_str());
        return 1;
    }

    // The host's data lives as long as the module may use it.
    static TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles, options.units);
    // The record handed to Create. It is printed after the window closes, so the printout shows
    // what the module left in it.
    static RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    static LAYER layers[1] = {vnhost::DefaultLayer()};
    static CWtideGlobalData global{};
    // One layer: the count matches the length of the static array the pointer refers to.
    global.iNumLayers = 1;
    global.lpLayers = layers;
    // A local that lives until main returns; its address is handed to the module below.
    const VN_FLUID_PROPERTY_SERVICE service = vnhost::FluidPropertyService();

    // All these setters run before Create, so the window is built with the titles, page, time,
    // registry names and services already in place.
    api.UnitTitleCopy(&titles);
    api.SetPagePath(page.c_str());
    api.SetSimTime(kSimulationTime);
    // The same four constants RecordRunTimeFolder uses to build its key, so the module reads the
    // section vnhost writes.
    api.SetVNRegData(vnhost::kRegConf, vnhost::kRegName, vnhost::kRegIniFile,
                     vnhost::kRegKeyLocation);
    // Where the host is installed, as its installer would record it.
    if (!vnhost::RecordRunTimeFolder(vnhost::DefaultRunTimeFolder()))
        std::fprintf(stderr, "vnhost: cannot record the run-time folder in '%s'\n",
                     vnhost::RegistryFile().c_str());
    api.SetWtideGlobalData(&global);
    api.SetFluidPropertyService(&service);
    // Save requests the module posts arrive at PostSaveCommand.
    api.SetMenuHandler(PostSaveCommand, nullptr);

    // Null means there is no window, and then no command can run.
    void* window = api.Create(&record);
    if (window == nullptr) {
        std::fputs("vnhost: the module could not build its main window\n", stderr);
        return 1;
    }
    if (options.command == "screenshot") {
        // Both renderers return 1 for a written picture.
        const int32_t saved =
            options.view3D
                ? api.Render3DToImage(window, options.type3D, options.hiddenLines ? 1 : 0,
                                      options.width, options.height, options.out.c_str())
                : api.RenderToImage(window, options.tab, options.width, options.height,
                                    options.out.c_str());
        // The window is destroyed before the result is checked, so every path ends with it gone.
        api.Destroy(window);
        if (saved != 1) {
            std::fprintf(stderr, "vnhost: could not write '%s'\n", options.out.c_str());
            return 1;
        }
        // Runs only after a successful write, since it reads the picture back.
        ReportEnlargedSize(options);
        std::printf("vnhost: wrote %s\n", options.out.c_str());
        return 0;
    }
    if (options.command == "write-input") {
        // The window is built, as the exports need the model it creates, but
        // never shown.
        const int code = WriteInput(api, page, options.batch);
        api.Destroy(window);
        return code;
    }
    if (options.command == "edit") {
        const int code = Edit(api, window, options.script);
        api.Destroy(window);
        return code;
    }
    if (options.command == "template-save" || options.command == "template-import") {
        // SaveTemplate reads the page's settings first; ImportTemplate works on the model that
        // Create built.
        const int code = options.command == "template-save"
                             ? vnhost::SaveTemplate(api, window, page, options.out, kSimulationTime)
                             : vnhost::ImportTemplate(api, window, options.script);
        api.Destroy(window);
        return code;
    }
    if (options.command == "check") {
        // CheckPage's code becomes the exit code.
        const int code = vnhost::CheckPage(api, window, page, kSimulationTime);
        api.Destroy(window);
        return code;
    }
    // Shows the window and returns when it closes. A result of 1 is reported as OK and anything
    // else as Cancel.
    const int32_t result = api.ShowDialog(window);
    // A batch set up in the window: the list the host hands the simulator.
    std::string list(4096, '\0');
    // Asked after the window closes but before Destroy, since the call needs the window. A
    // positive count means a list file was written and its path is in list, a negative count means
    // the write failed, and 0 means no runs.
    const int32_t runs =
        api.SetupBatchRun(window, 0, list.data(), static_cast<int32_t>(list.size()));
    api.Destroy(window);

    std::printf("Window closed with %s\n", result == 1 ? "OK" : "Cancel");
    if (runs > 0)
        std::printf("vnhost: batch list %s (%d runs)\n", list.c_str(), runs);
    else if (runs < 0)
        std::fputs("vnhost: the batch list could not be written\n", stderr);
    // The host's flag block: its simulation time and what the module reports.
    VORONELVariables flags{};
    // Set before the call, so the printed time is the host's own value.
    flags.dSimTime = kSimulationTime;
    api.InitialiseVNVars(&flags);
    PrintFlags(flags);
    PrintRecord(record);
    return 0;
}
