#pragma once

#include "data/sql/ChunkedList.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// Facts worked out of a list of rows, one per row in its order, held in chunks that a newer list shares
// when their rows did not change: a save then makes anew the facts of a chunk or two, not of every row.
template <class Facts>
class FactsList {
public:
    using Chunk = std::vector<Facts>;
    using Chunks = std::vector<std::shared_ptr<const Chunk>>;
    using const_iterator = ChunkedIterator<Chunk, Facts>;

    FactsList() = default;
    // Empty chunks are left out.
    explicit FactsList(Chunks chunks) : list_(std::move(chunks)) {}
    // Facts worked out in one pass, held as one chunk.
    FactsList(std::vector<Facts> facts)
        : FactsList(Chunks{std::make_shared<const Chunk>(std::move(facts))}) {}

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.chunks.empty(); }
    const Facts& operator[](std::size_t i) const { return list_[i]; }
    const_iterator begin() const { return const_iterator(&list_, 0); }
    const_iterator end() const { return const_iterator(&list_, size()); }

    const Chunks& chunks() const { return list_.chunks; }
    std::vector<Facts> toVector() const { return std::vector<Facts>(begin(), end()); }

    // The same facts in the same order, however they are cut into chunks.
    friend bool operator==(const FactsList& a, const FactsList& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    ChunkedList<Chunk> list_;
};
