#pragma once

#include <string>

class C2DCalculation;

namespace vn {

// What replaying an editing script did.
struct EditScriptResult {
    static constexpr int kApplied = 0;   // every line applied
    static constexpr int kRefused = 1;   // a line was refused; later lines were not run
    static constexpr int kMalformed = 2; // a line could not be read; no line was run
    int code = kApplied;
    int line = 0;     // the refused or malformed line (from 1)
    std::string text; // that line as written
    std::string reason;
    int operations = 0; // lines applied
};

// Replays an editing script on the engine's model, one operation per line
// ('#' starts a comment, blank lines are skipped), world coordinates in the
// model's own units:
//   outline X1 Y1 X2 Y2 ... Xn Yn   an outline with nodes exactly at these
//                                   points, closed (an empty model only)
//   stroke X1 Y1 X2 Y2              an internal-line stroke; an end within a
//                                   node's square starts or ends on the node
//   delete-node N                   node N (from 0)
//   delete-line L R                 line L (from 0); the merged region takes
//                                   the material of region R (from 0)
//   delete-control-points L         every control point of line L, which
//                                   becomes one segment that lets fluid pass
//   undo                            back to the state before the last edit
//   redo                            forward again after an undo
// Each edit leaves an undo state as the window's gestures do; undo and redo
// are refused when there is nothing to undo or redo.
// Every line is read before the first one runs.
EditScriptResult RunEditScript(C2DCalculation& engine, const std::string& script);

} // namespace vn
