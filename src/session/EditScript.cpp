/*
 * Replays a text script of model edits on a C2DCalculation in two passes. RunEditScript first
 * splits the script into lines and has Parse check each operation name and argument count and
 * convert every argument into ScriptLine.values, stopping at the first unreadable line before any
 * edit runs. Apply then runs the parsed lines in order, checking indices against the model's
 * counts before calling the region editor, undo ring or view. The first refused line stops the
 * replay, and each applied edit other than undo and redo is followed by an undo snapshot.
 */
#include "session/EditScript.h"

#include "engine/C2DCalculation.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace vn {
namespace {

enum class Op { Outline, Stroke, DeleteNode, DeleteLine, DeleteControlPoints, Undo, Redo };

// A parsed line: its number from 1 and its raw text for reporting, the operation, and its
// arguments already converted, with indices held as whole doubles.
struct ScriptLine {
    int number = 0;
    std::string text;
    Op op = Op::Stroke;
    std::vector<double> values;
};

// Accepts only a word that from_chars consumes entirely as a finite double, so "1.5x", "inf" and
// "nan" are refused.
bool ReadNumber(const std::string& word, double& value)
{
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

// Accepts only a whole non-negative int: "3.0" stops at the dot, "-1" fails the sign check and a
// value beyond int fails from_chars. The index goes back as a double so both kinds share one
// values vector.
bool ReadIndex(const std::string& word, double& value)
{
    int index = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, index);
    value = index;
    return error == std::errc() && stop == end && index >= 0;
}

// Reads one line into `parsed`; the reason when it cannot be read.
std::string Parse(const std::string& text, ScriptLine& parsed)
{
    // Everything from the first '#' is dropped before splitting on whitespace, so "stroke 0 0 1 1
    // # cut" has four arguments.
    std::istringstream words(text.substr(0, text.find('#')));
    std::string name;
    words >> name;
    std::vector<std::string> arguments;
    for (std::string word; words >> word;)
        arguments.push_back(word);

    const std::size_t count = arguments.size();
    bool indices = false;
    if (name == "outline") {
        parsed.op = Op::Outline;
        // Coordinates come in X Y pairs, at least three of them: 6 or 8 words pass, 4, 5 or 7
        // fail.
        if (count < 6 || count % 2 != 0)
            return "outline needs three or more X Y pairs";
    } else if (name == "stroke") {
        parsed.op = Op::Stroke;
        if (count != 4)
            return "stroke needs X1 Y1 X2 Y2";
    } else if (name == "delete-node") {
        parsed.op = Op::DeleteNode;
        indices = true;
        if (count != 1)
            return "delete-node needs one node number";
    } else if (name == "delete-line") {
        parsed.op = Op::DeleteLine;
        indices = true;
        if (count != 2)
            return "delete-line needs a line number and a region number";
    } else if (name == "delete-control-points") {
        parsed.op = Op::DeleteControlPoints;
        indices = true;
        if (count != 1)
            return "delete-control-points needs a line number";
    } else if (name == "undo" || name == "redo") {
        parsed.op = name == "undo" ? Op::Undo : Op::Redo;
        if (count != 0)
            return name + " takes no arguments";
    } else {
        return "unknown operation '" + name +
               "' (outline, stroke, delete-node, delete-line, delete-control-points, undo, "
               "redo)";
    }
    // Words are converted only after the count check, so a wrong count is reported before a bad
    // word.
    for (const std::string& word : arguments) {
        double value = 0.0;
        if (!(indices ? ReadIndex(word, value) : ReadNumber(word, value)))
            return "'" + word + "' is not " + (indices ? "a number from 0" : "a number");
        parsed.values.push_back(value);
    }
    return {};
}

// Runs one line; the reason when it was refused.
std::string Apply(C2DCalculation& engine, const ScriptLine& line)
{
    const VNResData& model = *engine.VNData;
    const auto& v = line.values;
    switch (line.op) {
    case Op::Outline: {
        // An outline is drawn only into an empty model; any node at all means one exists.
        if (model.ResGeometry.iNumNodes != 0)
            return "the model has an outline already";
        std::vector<VECTOR2D> points;
        // Pairs the values in order: 0 0 10 0 10 10 becomes (0,0), (10,0), (10,10).
        for (std::size_t k = 0; k + 1 < v.size(); k += 2)
            points.push_back({v[k], v[k + 1]});
        if (!engine.CreateOutline(points))
            return "the points do not make a simple polygon of 3 to 1000 different corners";
        engine.objView.ZoomExtents();
        engine.objView.DoPaint();
        return {};
    }
    case Op::Stroke:
        if (!model.ResGeometry.bDrawn)
            return "there is no closed outline to draw in";
        if (!engine.objRegionEditing.AddArealDefinition(v[0], v[1], v[2], v[3]))
            return "the stroke changes nothing: it must cross a region from edge to edge (or "
                   "node) or cross one edge, without running along an edge, through another "
                   "node or out of the region, and it cannot meet a line with control points";
        return {};
    case Op::DeleteNode: {
        const int node = static_cast<int>(v[0]);
        // Only the upper bound is checked here; ReadIndex has already refused negatives.
        if (node >= model.ResGeometry.iNumNodes)
            return "there is no node " + std::to_string(node) + " (the model has " +
                   std::to_string(model.ResGeometry.iNumNodes) + " nodes)";
        if (!engine.objRegionEditing.DeleteNode(node))
            return "the node cannot be deleted";
        engine.objView.DoPaint();
        return {};
    }
    case Op::DeleteLine: {
        const int lineNo = static_cast<int>(v[0]);
        const int region = static_cast<int>(v[1]);
        const AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
        if (lineNo >= config.iNoLines)
            return "there is no line " + std::to_string(lineNo) + " (the model has " +
                   std::to_string(config.iNoLines) + " lines)";
        if (region >= model.ReservoirAreal.iNumRegions)
            return "there is no region " + std::to_string(region) + " (the model has " +
                   std::to_string(model.ReservoirAreal.iNumRegions) + " regions)";
        // Checked before the deletion, so a line with control points anywhere in the model blocks
        // deleting any line.
        if (engine.objRegionEditing.bAnyLineHasControlPoints())
            return engine.RTData->resManager.Text("ST_DELETE2");
        if (!engine.objRegionEditing.DeleteRegion(lineNo, region))
            return engine.RTData->resManager.Text("ST_VORONEL_RES_ERR_21");
        engine.objView.DoPaint();
        return {};
    }
    case Op::DeleteControlPoints: {
        // As the no-flow editing does it: the working copy of the counts,
        // the line's points removed there, then the counts taken over.
        const int lineNo = static_cast<int>(v[0]);
        const AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
        CReservoirData& rt = *engine.RTData;
        if (lineNo >= config.iNoLines)
            return "there is no line " + std::to_string(lineNo) + " (the model has " +
                   std::to_string(config.iNoLines) + " lines)";
        // Copies every line's control-point count into the runtime array that Delete_ControlPoints
        // works on, so it starts from the model's current counts before CommitControlPointCounts
        // takes the result back.
        for (int l = 0; l < config.iNoLines; ++l)
            rt.iNumControlPoints[l] = config.Lines[l].iNumControlPoints;
        rt.Delete_ControlPoints(lineNo, *engine.VNData);
        engine.objRegionEditing.CommitControlPointCounts();
        engine.objView.DoPaint();
        return {};
    }
    case Op::Undo:
        if (!engine.objUndo.GetLastModel())
            return "there is nothing to undo";
        engine.objView.DoPaint();
        return {};
    case Op::Redo:
        if (!engine.objUndo.GetNextModel())
            return "there is nothing to redo";
        engine.objView.DoPaint();
        return {};
    }
    return {};
}

} // namespace

EditScriptResult RunEditScript(C2DCalculation& engine, const std::string& script)
{
    EditScriptResult result;
    std::vector<ScriptLine> lines;
    std::istringstream input(script);
    int number = 0;
    // Lines are numbered from 1 and blank or comment-only lines still count, so reported numbers
    // match the script as written.
    for (std::string text; std::getline(input, text);) {
        ++number;
        // Drops the carriage return of CRLF text so that the last word still parses.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.substr(0, text.find('#')).find_first_not_of(" \t") == std::string::npos)
            continue;
        ScriptLine parsed;
        parsed.number = number;
        parsed.text = text;
        if (std::string reason = Parse(text, parsed); !reason.empty()) {
            // Returned before any Apply, so the model is untouched and operations stays 0.
            result = {EditScriptResult::kMalformed, number, text, reason, 0};
            return result;
        }
        lines.push_back(std::move(parsed));
    }
    for (const ScriptLine& line : lines) {
        // Lines applied before a refusal keep their edits and undo states, and operations counts
        // them.
        if (std::string reason = Apply(engine, line); !reason.empty()) {
            result.code = EditScriptResult::kRefused;
            result.line = line.number;
            result.text = line.text;
            result.reason = reason;
            return result;
        }
        // Each edit leaves an undo state, as it does in the window.
        if (line.op != Op::Undo && line.op != Op::Redo)
            engine.objUndo.SaveCurrentModel();
        // Undo and redo count as operations too, although they save no state.
        ++result.operations;
    }
    return result;
}

} // namespace vn
