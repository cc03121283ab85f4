#pragma once

#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh model with a page folder of the test's own (removed afterwards) and
// short names for the singletons.
class SettingsFileFixture : public ModelFixture {
  protected:
    explicit SettingsFileFixture(bool inMemoryFolder = false);
    ~SettingsFileFixture() override;

    // Drops the model and builds a fresh one, as a new process would have it;
    // the page path stays.
    void FreshModel();

    // Files of the page folder.
    void WritePageFile(const std::string& name, const std::string& content) const;
    std::string ReadPageFile(const std::string& name) const;
    bool PageFileExists(const std::string& name) const;
    std::filesystem::path PagePath(const std::string& name) const { return page / name; }

    // The first count of the model that lies outside its tables or limits, or
    // "" when every count fits.
    std::string ModelOutsideItsTables() const;
    // What a completely read model must not hold: a well region beyond the
    // material columns, a line end beyond the nodes, a region vertex that
    // names neither a node nor a control point. "" when there is none.
    std::string CompleteModelInconsistency() const;

    // Reads `perSeed` seeded mutations of every seed text (FileMutation.h)
    // with `read`. Every read must show at most one message and leave the
    // model's counts within its tables; a read that reports success must
    // leave a consistent model and pass `complete` when given. Stops at the
    // first read that breaks a rule, with the rule and the text as a test
    // failure. Counts of complete and failed reads.
    struct MutationCounts {
        int complete = 0;
        int failed = 0;
    };
    MutationCounts ReadMutations(const std::vector<std::string>& seeds, unsigned randomSeed,
                                 int perSeed, const std::function<bool(const std::string&)>& read,
                                 const std::function<bool()>& complete = {});

    CFileManager& files() const { return *CFrmMainStatics::objCFileManager; }
    C2DCalculation& engine() const { return *CFrmMainStatics::objC2DCalculation; }
    CReservoirData& rt() const { return *CFrmMainStatics::RTData; }
    VNResData& model() const { return *CFrmMainStatics::VNData; }

    std::filesystem::path page;
};

// The source tree (test data and examples).
std::filesystem::path SourcePath(const std::string& relative);
std::string ReadWholeFile(const std::filesystem::path& path);
