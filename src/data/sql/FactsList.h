#pragma once

#include "data/sql/RowChunk.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// Facts worked out of a list of rows, one per row in its order, held in chunks that a newer list shares
// when their rows did not change: a save then makes anew the facts of a chunk or two, not of every row.
template <class Facts>
class FactsList {
public:
    using Chunk = std::vector<Facts>;
    using Chunks = std::vector<std::shared_ptr<const Chunk>>;

    // Walks the facts by pointer within a chunk, to the next chunk at its end.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Facts;
        using difference_type = std::ptrdiff_t;
        using pointer = const Facts*;
        using reference = const Facts&;

        const_iterator() = default;

        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        const_iterator& operator++() {
            if (++at_ == end_ && chunk_ + 1 < chunks_->size()) {
                enter(chunk_ + 1);
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        friend class FactsList;

        // At the first fact, or past the last when atEnd; only the last chunk's end is ever reached.
        const_iterator(const Chunks* chunks, bool atEnd) : chunks_(chunks) {
            if (chunks->empty()) {
                return;
            }
            enter(atEnd ? chunks->size() - 1 : 0);
            if (atEnd) {
                at_ = end_;
            }
        }
        void enter(std::size_t chunk) {
            chunk_ = chunk;
            at_ = (*chunks_)[chunk]->data();
            end_ = at_ + (*chunks_)[chunk]->size();
        }

        const Chunks* chunks_ = nullptr;
        std::size_t chunk_ = 0;
        const Facts* at_ = nullptr;
        const Facts* end_ = nullptr;
    };

    FactsList() = default;
    // Empty chunks are left out.
    explicit FactsList(Chunks chunks) : chunks_(std::move(chunks)) {
        std::erase_if(chunks_, [](const auto& chunk) { return chunk->empty(); });
        ends_.reserve(chunks_.size());
        std::size_t end = 0;
        for (const auto& chunk : chunks_) {
            ends_.push_back(end += chunk->size());
        }
    }
    // Facts worked out in one pass, held as one chunk.
    FactsList(std::vector<Facts> facts)
        : FactsList(Chunks{std::make_shared<const Chunk>(std::move(facts))}) {}

    std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }
    bool empty() const { return ends_.empty(); }
    const Facts& operator[](std::size_t i) const {
        // Chunks follow the rows' chunks, which stay near their size, so the chunk is mostly found at once.
        auto chunk = std::min(i / rowsPerChunk, ends_.size() - 1);
        if (ends_[chunk] <= i || firstPlaceOf(chunk) > i) {
            chunk = std::size_t(std::upper_bound(ends_.begin(), ends_.end(), i) - ends_.begin());
        }
        return (*chunks_[chunk])[i - firstPlaceOf(chunk)];
    }
    const_iterator begin() const { return const_iterator(&chunks_, false); }
    const_iterator end() const { return const_iterator(&chunks_, true); }

    const Chunks& chunks() const { return chunks_; }
    std::vector<Facts> toVector() const { return std::vector<Facts>(begin(), end()); }

    // The same facts in the same order, however they are cut into chunks.
    friend bool operator==(const FactsList& a, const FactsList& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::size_t firstPlaceOf(std::size_t chunk) const { return chunk == 0 ? 0 : ends_[chunk - 1]; }

    Chunks chunks_;                  // none empty
    std::vector<std::size_t> ends_;  // the place after each chunk's last fact
};
