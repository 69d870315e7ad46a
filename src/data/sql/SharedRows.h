#pragma once

#include "data/sql/RowChunk.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

// An immutable list of rows that any number of holders share: copying it copies one pointer, so a
// screen keeps what a live query delivered instead of copying the rows. A newer result made from an
// older one shares every row that did not change, and every chunk of rows it did not touch. An
// unchanged row therefore keeps its address, and whoever holds both results tells the changed rows by
// pointer.
template <class Row>
class SharedRows {
    struct Chunks {
        RowChunks<Row> chunks;          // none empty
        std::vector<std::size_t> ends;  // the place after each chunk's last row
    };

public:
    // Walks the rows as `const Row&`: by pointer within a chunk, to the next chunk at its end.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator() = default;

        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() {
            if (++at_ == end_ && chunk_ + 1 < list_->chunks.size()) {
                enter(chunk_ + 1, 0);
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        const_iterator& operator--() {
            if (at_ == begin_) {
                enter(chunk_ - 1, list_->chunks[chunk_ - 1]->rows.size() - 1);
            } else {
                --at_;
            }
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --*this;
            return was;
        }
        const_iterator& operator+=(difference_type n) {
            const difference_type within = (at_ - begin_) + n;
            if (within >= 0 && within < end_ - begin_) {
                at_ = begin_ + within;
            } else {
                seek(std::size_t(difference_type(place()) + n));
            }
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return difference_type(a.place()) - difference_type(b.place());
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.at_ == b.at_ && a.chunk_ == b.chunk_;
        }
        friend std::strong_ordering operator<=>(const const_iterator& a, const const_iterator& b) {
            if (a.chunk_ != b.chunk_) {
                return a.chunk_ <=> b.chunk_;
            }
            return a.at_ <=> b.at_;
        }

    private:
        friend class SharedRows;

        // At place; past the last row when place is the size. Only the past-the-end place of the
        // last chunk is ever at a chunk's end, so each place has one form.
        const_iterator(const Chunks* list, std::size_t place) : list_(list) { seek(place); }

        std::size_t place() const {
            return (chunk_ == 0 ? 0 : list_->ends[chunk_ - 1]) + std::size_t(at_ - begin_);
        }
        void seek(std::size_t place) {
            if (!list_ || list_->chunks.empty()) {
                return;
            }
            const auto& ends = list_->ends;
            const auto chunk = std::size_t(std::upper_bound(ends.begin(), ends.end(), place) - ends.begin());
            if (chunk == ends.size()) {
                enter(chunk - 1, list_->chunks.back()->rows.size());
            } else {
                enter(chunk, place - (chunk == 0 ? 0 : ends[chunk - 1]));
            }
        }
        void enter(std::size_t chunk, std::size_t row) {
            const std::vector<const Row*>& rows = list_->chunks[chunk]->rows;
            chunk_ = chunk;
            begin_ = rows.data();
            end_ = begin_ + rows.size();
            at_ = begin_ + row;
        }

        const Chunks* list_ = nullptr;
        std::size_t chunk_ = 0;
        const Row* const* begin_ = nullptr;
        const Row* const* end_ = nullptr;
        const Row* const* at_ = nullptr;
    };

    SharedRows() = default;
    // Empty chunks are left out.
    explicit SharedRows(RowChunks<Row> chunks) {
        std::erase_if(chunks, [](const auto& chunk) { return chunk->rows.empty(); });
        if (chunks.empty()) {
            return;
        }
        auto list = std::make_shared<Chunks>();
        list->ends.reserve(chunks.size());
        std::size_t end = 0;
        for (const auto& chunk : chunks) {
            list->ends.push_back(end += chunk->rows.size());
        }
        list->chunks = std::move(chunks);
        list_ = std::move(list);
    }
    // The rows of each list in turn, sharing their chunks.
    static SharedRows joined(const std::vector<SharedRows>& lists) {
        RowChunks<Row> chunks;
        for (const SharedRows& list : lists) {
            chunks.insert(chunks.end(), list.chunks().begin(), list.chunks().end());
        }
        return SharedRows(std::move(chunks));
    }
    // Copies of plain rows, for rows that come from elsewhere than a live query.
    SharedRows(const std::vector<Row>& rows) {
        auto block = std::make_shared<const std::vector<Row>>(rows);
        std::vector<const Row*> pointers;
        pointers.reserve(block->size());
        for (const Row& row : *block) {
            pointers.push_back(&row);
        }
        RowChunks<Row> chunks;
        appendChunks<Row>(pointers, std::vector<std::uint32_t>(pointers.size(), 0), {block}, chunks);
        *this = SharedRows(std::move(chunks));
    }

    std::size_t size() const { return list_ ? list_->ends.back() : 0; }
    bool empty() const { return !list_; }
    const Row& operator[](std::size_t i) const {
        const auto& ends = list_->ends;
        // Chunks are read full and stay near their size, so the chunk is mostly found at once.
        auto chunk = std::min(i / rowsPerChunk, ends.size() - 1);
        if (ends[chunk] <= i || firstPlaceOf(chunk) > i) {
            chunk = std::size_t(std::upper_bound(ends.begin(), ends.end(), i) - ends.begin());
        }
        return *list_->chunks[chunk]->rows[i - firstPlaceOf(chunk)];
    }
    const_iterator begin() const { return const_iterator(list_.get(), 0); }
    const_iterator end() const { return const_iterator(list_.get(), size()); }

    // The chunks the rows are in, for building a newer list that shares them.
    const RowChunks<Row>& chunks() const { return list_ ? list_->chunks : noChunks(); }
    // The place of the chunk's first row.
    std::size_t firstPlaceOf(std::size_t chunk) const { return chunk == 0 ? 0 : list_->ends[chunk - 1]; }
    // Whether both are copies of one list.
    bool isSameListAs(const SharedRows& other) const { return list_ == other.list_; }
    // A copy of the rows, for code that needs a plain vector.
    std::vector<Row> toVector() const { return std::vector<Row>(begin(), end()); }

private:
    static const RowChunks<Row>& noChunks() {
        static const RowChunks<Row> none;
        return none;
    }

    std::shared_ptr<const Chunks> list_;
};

// Collects the rows of a result, each made in place where it will stay, into a new SharedRows. Rows
// are made in blocks of about 64 KB: one allocation per row made reading a large table mostly a wait
// on the allocator.
template <class R>
class SharedRowsBuilder {
public:
    using Row = R;

    // Room for the expected number of rows, so a large result does not grow its list step by step.
    explicit SharedRowsBuilder(std::size_t expectedRows = 0) : expected_(expectedRows) {
        chunks_.reserve(expectedRows / rowsPerChunk + 1);
    }

    // The row to fill next; whoever fills it sets every field.
    Row& next() {
        if (!block_ || block_->size() == block_->capacity()) {
            startBlock();
        }
        if (!chunk_ || chunk_->rows.size() == rowsPerChunk) {
            startChunk();
        }
        if (chunk_->blocks.empty() || chunk_->blocks.back() != block_) {
            chunk_->blocks.push_back(block_);
        }
        Row& filled = block_->emplace_back();
        chunk_->rows.push_back(&filled);
        chunk_->blockOf.push_back(std::uint32_t(chunk_->blocks.size() - 1));
        ++made_;
        return filled;
    }
    SharedRows<Row> finish() { return SharedRows<Row>(std::move(chunks_)); }

private:
    static constexpr std::size_t rowsPerBlock = std::max<std::size_t>(1, 65536 / sizeof(Row));

    // A block never grows, so the rows in it keep their addresses.
    void startBlock() {
        block_ = std::make_shared<std::vector<Row>>();
        block_->reserve(std::min(wanted(), rowsPerBlock));
    }
    void startChunk() {
        auto chunk = std::make_shared<RowChunk<Row>>();
        chunk_ = chunk.get();
        chunk_->rows.reserve(std::min(wanted(), rowsPerChunk));
        chunk_->blockOf.reserve(chunk_->rows.capacity());
        chunks_.push_back(std::move(chunk));
    }
    // As many as expected, else as many again as made so far.
    std::size_t wanted() const {
        return made_ < expected_ ? expected_ - made_ : std::max<std::size_t>(made_, 8);
    }

    std::size_t expected_;
    std::size_t made_ = 0;
    std::shared_ptr<std::vector<Row>> block_;
    RowChunk<Row>* chunk_ = nullptr;  // the last of chunks_, being filled
    RowChunks<Row> chunks_;
};
