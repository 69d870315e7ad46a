#pragma once

#include "data/sql/ChunkedList.h"
#include "data/sql/RowChunk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// An immutable list of rows that any number of holders share: copying it copies one pointer, so a
// screen keeps what a live query delivered instead of copying the rows. A newer result made from an
// older one shares every row that did not change, and every chunk of rows it did not touch: an
// unchanged row keeps its address.
template <class Row>
class SharedRows {
    using Chunks = ChunkedList<RowChunk<Row>>;

public:
    using const_iterator = ChunkedIterator<RowChunk<Row>, Row>;

    SharedRows() = default;
    // Empty chunks are left out.
    explicit SharedRows(RowChunks<Row> chunks) {
        auto list = std::make_shared<const Chunks>(std::move(chunks));
        if (!list->chunks.empty()) {
            list_ = std::move(list);
        }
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

    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return !list_; }
    const Row& operator[](std::size_t i) const { return *(*list_)[i]; }
    const_iterator begin() const { return const_iterator(list_.get(), 0); }
    const_iterator end() const { return const_iterator(list_.get(), size()); }

    // The chunks the rows are in, for building a newer list that shares them.
    const RowChunks<Row>& chunks() const { return list_ ? list_->chunks : noChunks(); }
    std::size_t firstPlaceOf(std::size_t chunk) const { return list_->firstPlaceOf(chunk); }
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
