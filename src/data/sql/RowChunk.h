#pragma once

#include "data/DataPathSizes.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// A run of consecutive rows of a list, with the blocks of memory they live in. Rows are made in blocks
// that stay where they are while any chunk holds them, so a chunk holds a plain pointer per row and one
// shared pointer per block. A chunk never changes once made: lists share it, and a list made from an
// older one makes anew only the chunks whose rows changed, so a save costs a few chunks, not every row.
template <class Row>
struct RowChunk {
    std::vector<const Row*> rows;
    std::vector<std::uint32_t> blockOf;  // the place in blocks of each row's block
    std::vector<std::shared_ptr<const void>> blocks;
};

template <class Row>
using RowChunks = std::vector<std::shared_ptr<const RowChunk<Row>>>;

using DataPathSizes::leastRowsPerChunk;
using DataPathSizes::mostRowsPerChunk;
using DataPathSizes::rowsPerChunk;

// Rows with the place among blocks of each one's block, cut into chunks of about rowsPerChunk rows (one
// chunk when they are at most mostRowsPerChunk), each holding only the blocks its own rows live in.
template <class Row>
void appendChunks(const std::vector<const Row*>& rows, const std::vector<std::uint32_t>& blockOf,
                  const std::vector<std::shared_ptr<const void>>& blocks, RowChunks<Row>& chunks) {
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    const std::size_t count = rows.size();
    const std::size_t pieces = count <= mostRowsPerChunk ? 1 : (count + rowsPerChunk - 1) / rowsPerChunk;
    std::vector<std::uint32_t> newPlace(blocks.size(), none);
    for (std::size_t piece = 0; piece < pieces && count > 0; ++piece) {
        const std::size_t first = count * piece / pieces;
        const std::size_t end = count * (piece + 1) / pieces;
        auto chunk = std::make_shared<RowChunk<Row>>();
        chunk->rows.assign(rows.begin() + std::ptrdiff_t(first), rows.begin() + std::ptrdiff_t(end));
        chunk->blockOf.reserve(end - first);
        for (std::size_t row = first; row < end; ++row) {
            std::uint32_t& place = newPlace[blockOf[row]];
            if (place == none) {
                place = std::uint32_t(chunk->blocks.size());
                chunk->blocks.push_back(blocks[blockOf[row]]);
            }
            chunk->blockOf.push_back(place);
        }
        for (std::size_t row = first; row < end; ++row) {
            newPlace[blockOf[row]] = none;
        }
        chunks.push_back(std::move(chunk));
    }
}

// A chunk being made of runs of rows of other chunks, each row bringing its block along.
template <class Row>
class ChunkDraft {
public:
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    void take(const RowChunk<Row>& from, std::size_t first, std::size_t end) {
        const std::uint32_t offset = blocksOf(from);
        rows_.insert(rows_.end(), from.rows.begin() + std::ptrdiff_t(first),
                     from.rows.begin() + std::ptrdiff_t(end));
        for (std::size_t row = first; row < end; ++row) {
            blockOf_.push_back(offset + from.blockOf[row]);
        }
    }
    void takeAll(const RowChunk<Row>& from) { take(from, 0, from.rows.size()); }

    // Adds the chunks made of the rows taken to chunks and starts again.
    void finishInto(RowChunks<Row>& chunks) {
        appendChunks(rows_, blockOf_, blocks_, chunks);
        *this = {};
    }

private:
    // Where the blocks of that chunk start among the draft's, taken once per chunk.
    std::uint32_t blocksOf(const RowChunk<Row>& from) {
        for (const auto& [chunk, offset] : sources_) {
            if (chunk == &from) {
                return offset;
            }
        }
        const auto offset = std::uint32_t(blocks_.size());
        blocks_.insert(blocks_.end(), from.blocks.begin(), from.blocks.end());
        sources_.emplace_back(&from, offset);
        return offset;
    }

    std::vector<const Row*> rows_;
    std::vector<std::uint32_t> blockOf_;
    std::vector<std::shared_ptr<const void>> blocks_;
    std::vector<std::pair<const RowChunk<Row>*, std::uint32_t>> sources_;
};
