#pragma once

#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"

#include <array>
#include <optional>
#include <string>

class C2DCalculation;
class CFileManager;

namespace vn {

// Everything an import of a template may touch, kept before the import
// starts so that a cancelled import gives all of it back: the model records,
// the run-time state (template flags, coincident-node map, flip flag, 3D view
// settings, the map and its file), the refinement flags and the map's
// georeference.
class TemplateImportMemory {
  public:
    void Keep(const C2DCalculation& engine);
    // Puts back what Keep kept; nothing without an earlier Keep.
    void PutBack(C2DCalculation& engine) const;
    bool Kept() const { return m_kept.has_value(); }

  private:
    struct Snapshot {
        VNResData model;
        CReservoirData rt;
        std::array<bool, kMaxSubLayers> refinement{};
        double bmpOriginX = 0.0;
        double bmpOriginY = 0.0;
        double bmpScaleX = 1.0;
        double bmpScaleY = 1.0;
    };
    std::optional<Snapshot> m_kept;
};

// Reads a template into the live model as the preview shows it: the map
// system starts afresh, the reservoir starts as initialised, then the file is
// read (mode 2). A template read completely with an outline and regions is
// the drawn reservoir. True when the template was read completely; the
// preview shows the read error for any other and offers no import.
bool ReadTemplateForPreview(C2DCalculation& engine, CFileManager& files, const std::string& path);

// The template read becomes the model the user works on: the regions take
// their colours, the view fits it and the undo ring takes a snapshot.
void AcceptImportedTemplate(C2DCalculation& engine);

// Without a user: reads the template and accepts it. False, with the model
// as it was before, when it cannot be read completely.
bool ImportTemplateFile(C2DCalculation& engine, CFileManager& files, const std::string& path);

} // namespace vn
