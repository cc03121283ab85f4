#pragma once

#include <array>
#include <utility>
#include <vector>

namespace vn {

// The two vertex lists into which a drawn line between cut 0 and cut 1
// splits a region's vertex list L of n entries, both in L's direction of
// travel: first the list the region keeps, then the new region's. A node cut
// stands at its node's position pos[k]; the new vertex of an edge cut
// (isNew[k], newVertex[k]) goes in before position pos[k]. entry(k) gives L[k]
// as the caller needs it (a node number, a position).
template <typename T, typename Entry>
std::pair<std::vector<T>, std::vector<T>> SplitLists(int n, const std::array<int, 2>& pos,
                                                     const std::array<bool, 2>& isNew,
                                                     const std::array<T, 2>& newVertex, Entry entry)
{
    // L[from..last], forward and cyclically, both included.
    const auto range = [&](std::vector<T>& out, int from, int last) {
        for (int k = from;; k = (k + 1) % n) {
            out.push_back(entry(k));
            if (k == last)
                break;
        }
    };
    const int p0 = pos[0];
    const int p1 = pos[1];
    const int before0 = (p0 + n - 1) % n;
    const int before1 = (p1 + n - 1) % n;
    std::vector<T> kept;
    std::vector<T> added;
    if (!isNew[0] && !isNew[1]) {
        range(kept, p0, p1);
        range(added, p1, p0);
    } else if (!isNew[0]) {
        range(kept, p0, before1);
        kept.push_back(newVertex[1]);
        added.push_back(newVertex[1]);
        range(added, p1, p0);
    } else if (!isNew[1]) {
        kept.push_back(newVertex[0]);
        range(kept, p0, p1);
        range(added, p1, before0);
        added.push_back(newVertex[0]);
    } else {
        kept.push_back(newVertex[0]);
        kept.push_back(newVertex[1]);
        range(kept, p1, before0);
        added.push_back(newVertex[0]);
        range(added, p0, before1);
        added.push_back(newVertex[1]);
    }
    return {std::move(kept), std::move(added)};
}

} // namespace vn
