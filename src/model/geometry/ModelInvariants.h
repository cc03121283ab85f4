#pragma once

#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"

#include <string>
#include <vector>

namespace vn {

// What every editing operation must leave intact in the areal model, checked
// as a whole. Returns one readable line per violation, naming the nodes,
// lines and regions by their 0-based indices; an empty list means the model
// is sound.
//
// - Node table: outline nodes (type 2) first, then internal nodes (type 1);
//   every id is index + 1; iNumInternalNodes counts the internal ones; rows
//   beyond the node count are unused (type 0, id -1).
// - Vertex lists: at least three and at most 1010 entries, no node twice,
//   a non-zero area turning the way the outline turns. Control-point
//   vertices stand for points of internal lines (control point k of line l
//   is entry nodes + control points of lines 0 .. l-1 + k): they may only
//   stand between the two end nodes of their own line, all of that line's
//   points in the region's direction of travel; edges are then taken
//   between the nodes on either side of them.
// - Every outline edge lies in exactly one region, in the outline's
//   direction; every other region edge is an internal line; every internal
//   line is an edge of two different regions, once in each direction; no two
//   lines join the same nodes and no two lines meet away from a shared end
//   node.
// - References: line ends and vertex entries name existing nodes or control
//   points; a line has at most 10 control points at increasing fractions
//   strictly between 0 and 1.
// - Region ids are index + iNumRadialRegions (1 or 2) and the regional
//   material table has a column for every region.
// - Capacities: at most 1000 nodes and 99 regions; the line table, the
//   runtime object's control-point counts and no-flow rows all hold
//   iCurrentMaxLines rows, the region table iCurrentMaxRegions rows.
//
// An open outline (still being drawn) has only outline nodes, no lines and
// at most one region, whose vertex list is the outline nodes in order; its
// closing edge does not exist yet, and its direction is not yet decided.
std::vector<std::string> CheckModelInvariants(const VNResData& model, const CReservoirData& rt);

} // namespace vn
