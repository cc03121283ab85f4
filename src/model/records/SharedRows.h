#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace vn {

// The rows of a table kept as immutable blocks that several snapshots share:
// a block equal to the same block of an earlier snapshot is taken over
// instead of copied, so a snapshot after a small change costs only the
// blocks that changed.
template <typename T, std::size_t BlockRows> class SharedRows {
  public:
    using Block = std::vector<T>;

    SharedRows() = default;
    // The rows, sharing every block that `previous` holds unchanged.
    SharedRows(std::span<const T> rows, const SharedRows* previous) : m_rows(rows.size())
    {
        m_blocks.reserve((rows.size() + BlockRows - 1) / BlockRows);
        for (std::size_t first = 0; first < rows.size(); first += BlockRows) {
            const auto part = rows.subspan(first, std::min(BlockRows, rows.size() - first));
            const std::size_t index = first / BlockRows;
            if (previous != nullptr && index < previous->m_blocks.size() &&
                std::ranges::equal(*previous->m_blocks[index], part))
                m_blocks.push_back(previous->m_blocks[index]);
            else
                m_blocks.push_back(std::make_shared<const Block>(part.begin(), part.end()));
        }
    }

    std::size_t size() const { return m_rows; }

    // Copies the rows into target, which has room for size() rows.
    void CopyTo(std::span<T> target) const
    {
        auto out = target.begin();
        for (const auto& block : m_blocks)
            out = std::ranges::copy(*block, out).out;
    }

    // Calls visit(address, bytes) for the table of blocks and for each block,
    // so that a holder of many snapshots can count a shared block once.
    template <typename Visit> void VisitBlocks(Visit visit) const
    {
        visit(static_cast<const void*>(m_blocks.data()),
              m_blocks.capacity() * sizeof(std::shared_ptr<const Block>));
        for (const auto& block : m_blocks)
            visit(static_cast<const void*>(block.get()), sizeof(Block) + block->size() * sizeof(T));
    }

  private:
    std::size_t m_rows = 0;
    std::vector<std::shared_ptr<const Block>> m_blocks;
};

} // namespace vn
