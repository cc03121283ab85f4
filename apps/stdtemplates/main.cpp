// vn_std_templates: writes the standard template library with the module's
// own template writer, so that the library always has the current layout.
// Usage: vn_std_templates FOLDER (the run-time folder's StdTemplates).
#include "DefaultHostData.h"
#include "LibraryModels.h"
#include "base/WholeFile.h"
#include "files/CFileManager.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <cstdio>
#include <filesystem>

// Builds the engine once from a default reservoir record and unit titles. For each library model
// it then resets the engine, builds the model and writes FOLDER/type/name.wtl with its .htm help
// page. Exit code 2 means wrong arguments and 1 the first failing model, whose earlier files stay;
// otherwise 0.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: vn_std_templates FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    // Static storage keeps the record alive for the whole run after ConstructModel has been given
    // its address.
    static RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    CFrmMainStatics::ConstructModel(&record, nullptr);
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    CFileManager& files = *CFrmMainStatics::objCFileManager;

    for (const stdtemplates::LibraryModel& model : stdtemplates::LibraryModels()) {
        engine.InitialiseReservoir();
        const std::filesystem::path type = folder / model.type;
        std::error_code ec;
        // The error is ignored here; a folder that could not be made shows up below as a failed
        // save.
        std::filesystem::create_directories(type, ec);
        const std::filesystem::path file = type / (model.name + ".wtl");
        if (!stdtemplates::BuildModel(engine, model) ||
            !files.SaveTemplateFile(false, file.string()) ||
            !vn::ReplaceWholeFile((type / (model.name + ".htm")).string(),
                                  stdtemplates::HelpPage(model), vn::TemporaryName::Unique)) {
            std::fprintf(stderr, "vn_std_templates: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
