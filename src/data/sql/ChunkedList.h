#pragma once

#include "data/DataPathSizes.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

// The items of a list held in shared chunks, each chunk's items in a vector: the chunk itself, or its
// rows (pointers to the rows) for a chunk of rows.
template <class Chunk>
const auto& chunkItems(const Chunk& chunk) {
    if constexpr (requires { chunk.rows; }) {
        return chunk.rows;
    } else {
        return chunk;
    }
}

// A list held in shared chunks, with the place after each chunk's last item.
template <class Chunk>
struct ChunkedList {
    std::vector<std::shared_ptr<const Chunk>> chunks;  // none empty
    std::vector<std::size_t> ends;

    ChunkedList() = default;
    // Empty chunks are left out.
    explicit ChunkedList(std::vector<std::shared_ptr<const Chunk>> from) : chunks(std::move(from)) {
        std::erase_if(chunks, [](const auto& chunk) { return chunkItems(*chunk).empty(); });
        ends.reserve(chunks.size());
        std::size_t end = 0;
        for (const auto& chunk : chunks) {
            ends.push_back(end += chunkItems(*chunk).size());
        }
    }

    std::size_t size() const { return ends.empty() ? 0 : ends.back(); }
    std::size_t firstPlaceOf(std::size_t chunk) const { return chunk == 0 ? 0 : ends[chunk - 1]; }
    // The chunk the place is in, or the number of chunks past the last item. Chunks are made full and
    // stay near their size, so it is mostly found at once.
    std::size_t chunkOf(std::size_t place) const {
        auto chunk = std::min(place / DataPathSizes::rowsPerChunk, ends.size() - 1);
        if (ends[chunk] <= place || firstPlaceOf(chunk) > place) {
            chunk = std::size_t(std::upper_bound(ends.begin(), ends.end(), place) - ends.begin());
        }
        return chunk;
    }
    const auto& operator[](std::size_t place) const {
        const std::size_t chunk = chunkOf(place);
        return chunkItems(*chunks[chunk])[place - firstPlaceOf(chunk)];
    }
};

// Walks a ChunkedList as `const Value&`: by pointer within a chunk, to the next chunk at its end. An
// item that is a pointer to a Value stands for the Value it points to.
template <class Chunk, class Value>
class ChunkedIterator {
    using Item = typename std::remove_cvref_t<decltype(chunkItems(std::declval<const Chunk&>()))>::value_type;
    using List = ChunkedList<Chunk>;

public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = const Value*;
    using reference = const Value&;

    ChunkedIterator() = default;
    // At place; past the last item when place is the size. Only the past-the-end place of the last
    // chunk is ever at a chunk's end, so each place has one form. The list may be null when empty.
    ChunkedIterator(const List* list, std::size_t place) : list_(list) { seek(place); }

    reference operator*() const {
        if constexpr (std::is_same_v<Item, const Value*>) {
            return **at_;
        } else {
            return *at_;
        }
    }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }
    ChunkedIterator& operator++() {
        if (++at_ == end_ && chunk_ + 1 < list_->chunks.size()) {
            enter(chunk_ + 1, 0);
        }
        return *this;
    }
    ChunkedIterator operator++(int) {
        ChunkedIterator was = *this;
        ++*this;
        return was;
    }
    ChunkedIterator& operator--() {
        if (at_ == begin_) {
            enter(chunk_ - 1, chunkItems(*list_->chunks[chunk_ - 1]).size() - 1);
        } else {
            --at_;
        }
        return *this;
    }
    ChunkedIterator operator--(int) {
        ChunkedIterator was = *this;
        --*this;
        return was;
    }
    ChunkedIterator& operator+=(difference_type n) {
        const difference_type within = (at_ - begin_) + n;
        if (within >= 0 && within < end_ - begin_) {
            at_ = begin_ + within;
        } else {
            seek(std::size_t(difference_type(place()) + n));
        }
        return *this;
    }
    ChunkedIterator& operator-=(difference_type n) { return *this += -n; }
    friend ChunkedIterator operator+(ChunkedIterator it, difference_type n) { return it += n; }
    friend ChunkedIterator operator+(difference_type n, ChunkedIterator it) { return it += n; }
    friend ChunkedIterator operator-(ChunkedIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const ChunkedIterator& a, const ChunkedIterator& b) {
        return difference_type(a.place()) - difference_type(b.place());
    }
    friend bool operator==(const ChunkedIterator& a, const ChunkedIterator& b) {
        return a.at_ == b.at_ && a.chunk_ == b.chunk_;
    }
    friend std::strong_ordering operator<=>(const ChunkedIterator& a, const ChunkedIterator& b) {
        if (a.chunk_ != b.chunk_) {
            return a.chunk_ <=> b.chunk_;
        }
        return a.at_ <=> b.at_;
    }

private:
    std::size_t place() const {
        return (chunk_ == 0 ? 0 : list_->ends[chunk_ - 1]) + std::size_t(at_ - begin_);
    }
    void seek(std::size_t place) {
        if (!list_ || list_->chunks.empty()) {
            return;
        }
        // Past the last item, the end of the last chunk.
        const std::size_t chunk = std::min(list_->chunkOf(place), list_->chunks.size() - 1);
        enter(chunk, place - list_->firstPlaceOf(chunk));
    }
    void enter(std::size_t chunk, std::size_t item) {
        const std::vector<Item>& items = chunkItems(*list_->chunks[chunk]);
        chunk_ = chunk;
        begin_ = items.data();
        end_ = begin_ + items.size();
        at_ = begin_ + item;
    }

    const List* list_ = nullptr;
    std::size_t chunk_ = 0;
    const Item* begin_ = nullptr;
    const Item* end_ = nullptr;
    const Item* at_ = nullptr;
};
