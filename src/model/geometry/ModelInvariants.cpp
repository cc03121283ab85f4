/*
 * Checks the areal model against its structural rules and collects one readable message per
 * violation instead of stopping at the first. InvariantChecker fixes the counts of nodes, lines,
 * regions and outline nodes once, then Run checks capacities, nodes, region ids and materials, and
 * lines, and finally either the closed-model or the open-outline rules, chosen by bDrawn.
 * CheckLines must run before the closed-model checks: it fills the valid-line list and the
 * node-pair-to-line map that they look up. CheckRegion in turn records, for each directed node
 * edge, the regions that travel it, and the outline, line and known-edge checks then read that
 * record.
 */
#include "model/geometry/ModelInvariants.h"

#include "model/geometry/PlanarPredicates.h"
#include "model/geometry/RegionVertices.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace vn {
namespace {

using Edge = std::pair<int, int>;

// Decimal text of a value; every count and index in the messages goes through it.
std::string N(long long value)
{
    return std::to_string(value);
}

// A directed edge as text, e.g. Arrow(3, 7) gives "3->7".
std::string Arrow(int a, int b)
{
    return N(a) + "->" + N(b);
}

// Joins values for a message: {4} gives "4", {4, 9} gives "4 and 9", {4, 9, 12} gives "4, 9 and
// 12"; an empty list gives an empty string.
std::string List(const std::vector<int>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + N(values[i]);
    return text;
}

// The undirected key of a node pair.
Edge Pair(int a, int b)
{
    // Pair(7, 3) and Pair(3, 7) both give {3, 7}, so a line is found whichever end is named first.
    return {std::min(a, b), std::max(a, b)};
}

// One edge of a region between two nodes, with the control-point vertices
// (line, point on it) that stand between them.
struct NodeEdge {
    // Node the edge leaves from.
    int a = 0;
    // Node the edge arrives at, set once the next node vertex is reached.
    int b = 0;
    // Control-point vertices as (line, index on that line), in the order the region meets them.
    std::vector<Edge> points;
};

// Holds references into the model and runtime object and is used once: Run moves the collected
// messages out.
class InvariantChecker {
  public:
    // m_lines is iNoLines clamped to 0 .. line table size, so line loops never index past the
    // table even when CheckCapacities reports iNoLines out of range; e.g. iNoLines 12 with 10 rows
    // gives 10.
    InvariantChecker(const VNResData& model, const CReservoirData& rt)
        : m_model(model), m_rt(rt), m_geometry(model.ResGeometry),
          m_config(model.ResGeometry.ArealConfig), m_nodes(model.NodesInUse()),
          m_lines(std::clamp(m_config.iNoLines, 0, static_cast<int>(m_config.Lines.size()))),
          m_regions(model.RegionsInUse()), m_outline(model.OutlineNodesInUse())
    {
    }

    std::vector<std::string> Run()
    {
        CheckCapacities();
        CheckNodes();
        CheckRegionIdsAndMaterials();
        CheckLines();
        if (m_geometry.bDrawn)
            CheckClosedModel();
        else
            CheckOpenOutline();
        // Messages come out in check order, not sorted.
        return std::move(m_violations);
    }

  private:
    void Add(std::string text) { m_violations.push_back(std::move(text)); }

    // Compares counts with fixed limits and table sizes with the runtime object's current maxima;
    // it only reports and does not stop the checks after it.
    void CheckCapacities()
    {
        if (m_geometry.iNumNodes < 0 || m_geometry.iNumNodes > kMaxNodes)
            Add("iNumNodes is " + N(m_geometry.iNumNodes) + ", outside 0 .. " + N(kMaxNodes));
        const int regions = m_model.ReservoirAreal.iNumRegions;
        if (regions < 0 || regions > kMaxSplitRegions)
            Add("iNumRegions is " + N(regions) + ", outside 0 .. " + N(kMaxSplitRegions));
        const auto regionRows = m_model.ReservoirAreal.Regions.size();
        if (regions > static_cast<int>(regionRows))
            Add("iNumRegions is " + N(regions) + ", beyond the region table's " + N(regionRows) +
                " rows");
        // The row count must equal iCurrentMaxRegions exactly, not merely be at least the region
        // count.
        if (regionRows != static_cast<std::size_t>(m_rt.iCurrentMaxRegions))
            Add("the region table: " + N(regionRows) + " rows, iCurrentMaxRegions is " +
                N(m_rt.iCurrentMaxRegions));
        const auto lineRows = static_cast<std::size_t>(m_rt.iCurrentMaxLines);
        // Three tables indexed by line must each hold exactly iCurrentMaxLines rows; each mismatch
        // gets its own message.
        const std::pair<std::string_view, std::size_t> lineTables[] = {
            {"the line table", m_config.Lines.size()},
            {"the control-point counts", m_rt.iNumControlPoints.size()},
            {"the no-flow rows", m_rt.NoFlowCPs.size()}};
        for (const auto& [name, rows] : lineTables)
            if (rows != lineRows)
                Add(std::string(name) + ": " + N(rows) + " rows, iCurrentMaxLines is " +
                    N(m_rt.iCurrentMaxLines));
        if (m_config.iNoLines < 0 || m_config.iNoLines > static_cast<int>(m_config.Lines.size()))
            Add("iNoLines is " + N(m_config.iNoLines) + ", outside the line table's " +
                N(m_config.Lines.size()) + " rows");
    }

    // Walks the used rows once: ids must be 1-based, and the first internal node's index is kept
    // so any later outline node is reported against it; e.g. types 2, 2, 1, 2 report node 3 after
    // internal node 2.
    void CheckNodes()
    {
        int internal = 0;
        int firstInternal = -1;
        for (int i = 0; i < m_nodes; ++i) {
            const NODE& node = m_geometry.Area[i];
            if (node.id != i + 1)
                Add("node " + N(i) + ": id " + N(node.id) + ", expected " + N(i + 1));
            if (node.iType == kInternalNode) {
                ++internal;
                if (firstInternal < 0)
                    firstInternal = i;
            } else if (node.iType == kOutlineNode) {
                if (firstInternal >= 0)
                    Add("node " + N(i) + ": outline node after internal node " + N(firstInternal));
            } else {
                Add("node " + N(i) + ": type " + N(node.iType) +
                    ", neither outline (2) nor internal (1)");
            }
        }
        // The counted internal nodes include those out of order, so this compares the stored count
        // with the table alone.
        if (internal != m_geometry.iNumInternalNodes)
            Add("iNumInternalNodes is " + N(m_geometry.iNumInternalNodes) + ", expected " +
                N(internal));
        // Only the first stale row is named: one is enough to show the fault.
        for (int i = m_nodes; i < kMaxNodes; ++i) {
            const NODE& node = m_geometry.Area[i];
            // A cleared row has type 0 and id -1; either one differing marks it stale.
            if (node.iType != 0 || node.id != -1) {
                Add("node row " + N(i) + " beyond the " + N(m_nodes) +
                    " nodes is not cleared (type " + N(node.iType) + ", id " + N(node.id) + ")");
                break;
            }
        }
    }

    // Region ids start at iNumRadialRegions: with 2 radial regions, region 0 has id 2 and region 1
    // id 3.
    void CheckRegionIdsAndMaterials()
    {
        const int radial = m_geometry.iNumRadialRegions;
        if (radial != 1 && radial != 2)
            Add("iNumRadialRegions is " + N(radial) + ", expected 1 or 2");
        for (int r = 0; r < m_regions; ++r) {
            const int id = m_model.ReservoirAreal.Regions[r].id;
            if (id != r + radial)
                Add("region " + N(r) + ": id " + N(id) + ", expected " + N(r + radial));
        }
        const RegionalMaterialTable& table = m_model.MaterialProperties.Regional;
        // An unallocated table counts as zero columns, so the first region is then reported as
        // lacking one.
        const int columns = table.IsAllocated() ? table.Regions() : 0;
        // Areal region r takes material column r + iNumRadialRegions - 1.
        const int firstWithout = std::max(0, columns - radial + 1);
        // With 5 columns and 2 radial regions, regions 0 .. 3 use columns 1 .. 4, so firstWithout
        // is 5 - 2 + 1 = 4; with 6 regions region 4 is named, once for all regions that lack a
        // column.
        if (firstWithout < m_regions)
            Add("region " + N(firstWithout) + ": no material column (the table has " + N(columns) +
                " columns)");
    }

    // Only lines with both ends in range, distinct ends and a control-point count in range enter
    // m_validLines and m_lineOf; a control-point order fault is reported but does not drop the
    // line.
    void CheckLines()
    {
        std::map<Edge, int> joined;
        for (int l = 0; l < m_lines; ++l) {
            const AREAL_LINE& line = m_config.Lines[l];
            bool valid = true;
            for (int end : {line.pt1, line.pt2})
                if (end < 0 || end >= m_nodes) {
                    Add("line " + N(l) + ": end node " + N(end) + " beyond the " + N(m_nodes) +
                        " nodes");
                    valid = false;
                }
            if (line.pt1 == line.pt2) {
                Add("line " + N(l) + " joins node " + N(line.pt1) + " to itself");
                valid = false;
            }
            const int points = line.iNumControlPoints;
            if (points < 0 || points > kMaxControlPoints) {
                Add("line " + N(l) + ": " + N(points) + " control points, outside 0 .. " +
                    N(kMaxControlPoints));
                valid = false;
            } else {
                // Starting from 0 makes the first fraction exceed 0; each must exceed the one
                // before and stay below 1, e.g. 0.2, 0.5, 0.5 reports point 2.
                double previous = 0.0;
                for (int k = 0; k < points; ++k) {
                    const double z = line.ControlPoints[k].z;
                    // Written as a negation so that a NaN fraction also fails.
                    if (!(z > previous && z < 1.0))
                        Add("line " + N(l) + ": control point " + N(k) +
                            " does not lie beyond the point before it and before node " +
                            N(line.pt2));
                    // previous takes even a faulty value, so one misplaced point can also flag the
                    // point after it.
                    previous = z;
                }
            }
            if (!valid)
                continue;
            // The undirected key makes 3->7 and 7->3 duplicates; the first line keeps the entry
            // and the later one is reported and left out of m_validLines.
            const auto [at, fresh] = joined.emplace(Pair(line.pt1, line.pt2), l);
            if (!fresh) {
                Add("lines " + N(at->second) + " and " + N(l) + " both join nodes " + N(line.pt1) +
                    " and " + N(line.pt2));
                continue;
            }
            m_validLines.push_back(l);
        }
        // m_lineOf holds only lines that passed, since invalid ones are skipped before the
        // emplace.
        m_lineOf = std::move(joined);
    }

    void CheckOpenOutline()
    {
        // m_outline below m_nodes means some used node is not an outline node, reported under the
        // same message as a non-zero internal count.
        if (m_geometry.iNumInternalNodes > 0 || m_outline < m_nodes)
            Add("the outline is open but the model has internal nodes");
        if (m_lines > 0)
            Add("the outline is open but the model has " + N(m_lines) + " internal lines");
        if (m_regions > 1)
            Add("the outline is open but the model has " + N(m_regions) + " regions");
        // With no region there is no vertex list to check, and an open outline without a region is
        // not reported here.
        if (m_regions == 0)
            return;
        const RESERVOIR_REGION& region = m_model.ReservoirAreal.Regions[0];
        // Region 0 must list exactly nodes 0, 1, ..., m_outline - 1; a differing length fails
        // before any entry is read.
        bool inOrder = region.iNumNodes == m_outline;
        for (int k = 0; inOrder && k < m_outline; ++k)
            inOrder = region.Nodes[k] == k;
        if (!inOrder)
            Add("region 0 of the open outline does not list outline nodes 0 .. " +
                N(m_outline - 1) + " in order");
    }

    void CheckClosedModel()
    {
        if (m_outline < 3)
            Add("the outline is closed with only " + N(m_outline) + " outline nodes");
        if (m_regions == 0)
            Add("the outline is closed but the model has no region");
        // The outline area is taken before the regions because each CheckRegion compares its
        // region's turn with it.
        m_outlineArea = TwiceArea(OutlineNodes());
        for (int r = 0; r < m_regions; ++r)
            CheckRegion(r);
        CheckOutlineEdges();
        CheckLineEdges();
        CheckRegionEdgesAreKnown();
        CheckCrossings();
    }

    // Outline nodes are the first m_outline rows, so the outline polygon is 0 .. m_outline - 1 in
    // index order.
    std::vector<int> OutlineNodes() const
    {
        std::vector<int> nodes(static_cast<std::size_t>(m_outline));
        for (int i = 0; i < m_outline; ++i)
            nodes[static_cast<std::size_t>(i)] = i;
        return nodes;
    }

    // Twice the signed area of a polygon of nodes (positive counter-clockwise).
    double TwiceArea(const std::vector<int>& nodes) const
    {
        double twice = 0.0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const NODE& a = m_geometry.Area[nodes[i]];
            // The modulo closes the polygon from the last node back to the first.
            const NODE& b = m_geometry.Area[nodes[(i + 1) % nodes.size()]];
            // A unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2; the same nodes
            // reversed give -2.
            twice += a.x * b.y - b.x * a.y;
        }
        return twice;
    }

    // Used only in the unknown-entry message; each line's count is clamped so an out-of-range
    // count cannot distort the total.
    int ControlPointsInUse() const
    {
        int total = 0;
        for (int l = 0; l < m_lines; ++l)
            total += std::clamp(m_config.Lines[l].iNumControlPoints, 0, kMaxControlPoints);
        return total;
    }

    // The line joining two nodes, or -1.
    int LineOf(int a, int b) const
    {
        const auto at = m_lineOf.find(Pair(a, b));
        return at == m_lineOf.end() ? -1 : at->second;
    }

    // Resolves every entry first and returns on any bad entry, since edges cannot be built from
    // unresolved vertices; then checks repeats and area, and finally splits the list into
    // node-to-node edges.
    void CheckRegion(int r)
    {
        const RESERVOIR_REGION& region = m_model.ReservoirAreal.Regions[r];
        const std::string name = "region " + N(r);
        const int count = region.iNumNodes;
        if (count < 0 || count > kMaxRegionNodes) {
            Add(name + ": " + N(count) + " vertices, outside 0 .. " + N(kMaxRegionNodes));
            return;
        }
        // Each entry resolved: a node, or (node -1) a control point of a line.
        struct Vertex {
            int node = -1;
            Edge point{-1, -1};
        };
        std::vector<Vertex> vertices;
        std::vector<int> nodes;
        bool valid = true;
        for (int position = 0; position < count; ++position) {
            const int entry = region.Nodes[position];
            Vertex vertex;
            // Entries 0 .. m_nodes - 1 are nodes; larger entries are looked up as control points,
            // and a false lookup reports the entry as unknown.
            if (entry >= 0 && entry < m_nodes) {
                vertex.node = entry;
                nodes.push_back(entry);
            } else if (entry < 0) {
                Add(name + ": vertex " + N(position) + " names node " + N(entry));
                valid = false;
            } else if (!FindControlPointVertex(m_config, m_nodes, entry, vertex.point.first,
                                               vertex.point.second)) {
                Add(name + ": vertex " + N(position) + " names node " + N(entry) + ", beyond the " +
                    N(m_nodes) + " nodes and " + N(ControlPointsInUse()) + " control points");
                valid = false;
            }
            // Every position gets a vertex, faulty or not, so vertices stays aligned with
            // region.Nodes.
            vertices.push_back(vertex);
        }
        if (!valid)
            return;
        // Control points are not counted: a region needs at least three node vertices.
        if (nodes.size() < 3) {
            Add(name + ": only " + N(nodes.size()) + " nodes in its vertex list");
            return;
        }
        // Maps each node to its first position, so a repeat is reported against where it first
        // appeared.
        std::map<int, int> seen;
        for (int position = 0; position < count; ++position) {
            const int node = vertices[position].node;
            if (node < 0)
                continue;
            const auto [at, fresh] = seen.emplace(node, position);
            if (!fresh)
                Add(name + ": vertex " + N(position) + " repeats node " + N(node) + " of vertex " +
                    N(at->second));
        }
        // Area and direction are judged from the node vertices alone and compared by sign with the
        // outline's area.
        const double twice = TwiceArea(nodes);
        if (twice == 0.0)
            Add(name + " has no area");
        else if ((twice > 0.0) != (m_outlineArea > 0.0))
            Add(name + " runs against the outline's direction");

        // The edges between nodes, starting at the first node vertex.
        const int start =
            static_cast<int>(std::find_if(vertices.begin(), vertices.end(),
                                          [](const Vertex& v) { return v.node >= 0; }) -
                             vertices.begin());
        // Edges start at the first node vertex so leading control points fall on the wrap-around
        // edge; e.g. entries cp, 0, 1, 2 give 0->1, 1->2 and 2->0 carrying cp.
        NodeEdge edge;
        edge.a = vertices[start].node;
        // step runs up to count so the walk comes back to the start node and closes the last edge.
        for (int step = 1; step <= count; ++step) {
            const Vertex& vertex = vertices[(start + step) % count];
            if (vertex.node < 0) {
                edge.points.push_back(vertex.point);
                continue;
            }
            edge.b = vertex.node;
            CheckEdgeControlPoints(name, edge);
            // Edges are keyed by direction, so the two sides of a shared line land under different
            // keys.
            m_regionsOfEdge[{edge.a, edge.b}].push_back(r);
            // The node that closed this edge opens the next one with no control points.
            edge = NodeEdge{vertex.node, 0, {}};
        }
    }

    // The control-point vertices between two nodes are all the points of
    // the line that joins them, met in the region's direction of travel.
    void CheckEdgeControlPoints(const std::string& name, const NodeEdge& edge)
    {
        const int l = LineOf(edge.a, edge.b);
        std::vector<Edge> expected;
        if (l >= 0) {
            const AREAL_LINE& line = m_config.Lines[l];
            for (int k = 0; k < line.iNumControlPoints; ++k)
                expected.emplace_back(l, line.pt1 == edge.a ? k : line.iNumControlPoints - 1 - k);
        }
        // An edge with no line and no control points matches the empty list and passes here;
        // whether it is a real edge is judged by CheckRegionEdgesAreKnown.
        if (edge.points == expected)
            return;
        if (l < 0)
            Add(name + ": control-point vertices stand between nodes " + N(edge.a) + " and " +
                N(edge.b) + ", which no line joins");
        else
            Add(name + ": edge " + Arrow(edge.a, edge.b) +
                " does not carry exactly the control points of line " + N(l) + " in order");
    }

    // Outline edges run i -> i + 1, the last wrapping to 0; each must be travelled in that
    // direction by exactly one region.
    void CheckOutlineEdges()
    {
        for (int i = 0; i < m_outline; ++i) {
            const int a = i;
            const int b = (i + 1) % m_outline;
            const auto at = m_regionsOfEdge.find({a, b});
            if (at == m_regionsOfEdge.end())
                Add("outline edge " + Arrow(a, b) + " is in no region");
            else if (at->second.size() > 1)
                Add("outline edge " + Arrow(a, b) + " is in regions " + List(at->second));
        }
    }

    void CheckLineEdges()
    {
        // Each valid line must be travelled once pt1->pt2 and once pt2->pt1, each way by a single
        // region, and never both ways by the same region.
        for (int l : m_validLines) {
            const AREAL_LINE& line = m_config.Lines[l];
            const std::string name = "line " + N(l) + " (" + Arrow(line.pt1, line.pt2) + ")";
            std::vector<int> sides[2];
            const Edge ways[2] = {{line.pt1, line.pt2}, {line.pt2, line.pt1}};
            for (int w = 0; w < 2; ++w) {
                const auto at = m_regionsOfEdge.find(ways[w]);
                if (at != m_regionsOfEdge.end())
                    sides[w] = at->second;
                const std::string edge = "edge " + Arrow(ways[w].first, ways[w].second);
                if (sides[w].empty())
                    Add(name + ": " + edge + " is in no region");
                else if (sides[w].size() > 1)
                    Add(name + ": " + edge + " is in regions " + List(sides[w]));
            }
            // A region found on both sides shows the line does not separate two regions.
            for (int r : sides[0])
                if (std::find(sides[1].begin(), sides[1].end(), r) != sides[1].end())
                    Add(name + " runs both ways in region " + N(r));
        }
    }

    void CheckRegionEdgesAreKnown()
    {
        // Any edge a region travels must be a forward outline edge or be joined by a valid line;
        // only the first region using the edge is named.
        for (const auto& [edge, regions] : m_regionsOfEdge) {
            const auto [a, b] = edge;
            // With 4 outline nodes, 3->0 is an outline edge but 0->3 is not, since b must equal (a
            // + 1) % m_outline.
            const bool outline = a < m_outline && b == (a + 1) % m_outline;
            if (!outline && LineOf(a, b) < 0)
                Add("region " + N(regions.front()) + ": edge " + Arrow(a, b) +
                    " is neither an outline edge in the outline's direction nor an internal "
                    "line");
        }
    }

    void CheckCrossings()
    {
        // Tests each unordered pair of valid lines once, as straight segments between their end
        // nodes; control points take no part.
        for (std::size_t i = 0; i < m_validLines.size(); ++i) {
            const AREAL_LINE& p = m_config.Lines[m_validLines[i]];
            for (std::size_t j = i + 1; j < m_validLines.size(); ++j) {
                const AREAL_LINE& q = m_config.Lines[m_validLines[j]];
                // Lines sharing an end node meet there by design and are skipped.
                if (p.pt1 == q.pt1 || p.pt1 == q.pt2 || p.pt2 == q.pt1 || p.pt2 == q.pt2)
                    continue;
                const NODE& a = m_geometry.Area[p.pt1];
                const NODE& b = m_geometry.Area[p.pt2];
                const NODE& c = m_geometry.Area[q.pt1];
                const NODE& d = m_geometry.Area[q.pt2];
                // SegmentsMeet also counts touching and collinear overlap, within its straightness
                // tolerance, as meeting.
                if (planar::SegmentsMeet({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}))
                    Add("lines " + N(m_validLines[i]) + " and " + N(m_validLines[j]) + " cross");
            }
        }
    }

    const VNResData& m_model;
    const CReservoirData& m_rt;
    const VORONEL_GEOMETRY& m_geometry;
    const AREAL_CONFIG& m_config;
    // Counts fixed at construction; the loops use these rather than re-reading the model's fields.
    const int m_nodes;
    const int m_lines;
    const int m_regions;
    const int m_outline;
    // Set by CheckClosedModel before any CheckRegion reads it.
    double m_outlineArea = 0.0;
    std::vector<int> m_validLines;
    // Undirected node pair to line index, only for valid lines, the first of any duplicates.
    std::map<Edge, int> m_lineOf;
    // Directed edge to the regions that travel it, in region order; filled by CheckRegion.
    std::map<Edge, std::vector<int>> m_regionsOfEdge;
    std::vector<std::string> m_violations;
};

} // namespace

std::vector<std::string> CheckModelInvariants(const VNResData& model, const CReservoirData& rt)
{
    // A fresh checker per call, so no state carries over between calls.
    return InvariantChecker(model, rt).Run();
}

} // namespace vn
