#pragma once

#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Whether the rows' ids strictly increase, as a whole table comes out of SQLite.
template <class Row>
bool isInIdOrder(const SharedRows<Row>& rows) {
    return std::adjacent_find(rows.begin(), rows.end(),
                              [](const Row& a, const Row& b) { return a.id >= b.id; }) == rows.end();
}

// The same rows in id order, shared, not copied.
template <class Row>
SharedRows<Row> sortedById(const SharedRows<Row>& rows) {
    // Every row, with the place of its block among the blocks of every chunk.
    std::vector<std::pair<const Row*, std::uint32_t>> placed;
    std::vector<std::shared_ptr<const void>> blocks;
    placed.reserve(rows.size());
    for (const auto& chunk : rows.chunks()) {
        const auto firstBlock = std::uint32_t(blocks.size());
        blocks.insert(blocks.end(), chunk->blocks.begin(), chunk->blocks.end());
        for (std::size_t row = 0; row < chunk->rows.size(); ++row) {
            placed.emplace_back(chunk->rows[row], firstBlock + chunk->blockOf[row]);
        }
    }
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first->id < b.first->id; });
    std::vector<const Row*> sorted;
    std::vector<std::uint32_t> blockOf;
    sorted.reserve(placed.size());
    blockOf.reserve(placed.size());
    for (const auto& [row, block] : placed) {
        sorted.push_back(row);
        blockOf.push_back(block);
    }
    RowChunks<Row> chunks;
    appendChunks(sorted, blockOf, blocks, chunks);
    return SharedRows<Row>(std::move(chunks));
}

// The place of the first row in rows (in id order) that is not before the id.
template <class Row>
std::size_t placeInChunk(const std::vector<const Row*>& rows, std::size_t from, std::int64_t id) {
    return std::size_t(std::lower_bound(rows.begin() + std::ptrdiff_t(from), rows.end(), id,
                                        [](const Row* r, std::int64_t wanted) { return r->id < wanted; }) -
                       rows.begin());
}

// The first chunk from `from` on whose last row is not before the id, or the number of chunks: where a
// row with that id is, or would join, in rows in id order.
template <class Row>
std::size_t chunkOfId(const RowChunks<Row>& chunks, std::size_t from, std::int64_t id) {
    return std::size_t(std::partition_point(chunks.begin() + std::ptrdiff_t(from), chunks.end(),
                                            [id](const auto& chunk) { return chunk->rows.back()->id < id; }) -
                       chunks.begin());
}

// Where the row with that id is, or would join, in rows in id order; found by halving the chunks, then
// the rows of one.
template <class Row>
std::size_t placeOfId(const SharedRows<Row>& rows, std::int64_t id) {
    const std::size_t chunk = chunkOfId(rows.chunks(), 0, id);
    if (chunk == rows.chunks().size()) {
        return rows.size();
    }
    return rows.firstPlaceOf(chunk) + placeInChunk(rows.chunks()[chunk]->rows, 0, id);
}

// The row with that id in rows in id order, or null.
template <class Row>
const Row* rowWithId(const SharedRows<Row>& rows, std::int64_t id) {
    const std::size_t place = placeOfId(rows, id);
    return place < rows.size() && rows[place].id == id ? &rows[place] : nullptr;
}

// What became of the rows with the changed ids between two lists in id order: each is added, replaced
// or removed, or neither when a write left it as absent as it was (a rolled back insert).
template <class Row>
RowChanges changesBetween(const SharedRows<Row>& before, const SharedRows<Row>& after,
                          const std::vector<std::int64_t>& changedIds) {
    ChangesById changes;
    for (std::int64_t id : changedIds) {
        const bool was = rowWithId(before, id);
        const bool is = rowWithId(after, id);
        if (was || is) {
            changes.emplace(id, was && is ? RowChange::replaced : is ? RowChange::added : RowChange::removed);
        }
    }
    return RowChanges::of(changes);
}

// Tells each row the changes took away from `before` (left) and each they brought into `after`
// (joined), both in id order; a replaced row is both. The changes must lead from one to the other.
template <class Row, class Left, class Joined>
void forEachChange(const SharedRows<Row>& before, const SharedRows<Row>& after, const RowChanges& changes,
                   Left left, Joined joined) {
    for (std::int64_t id : changes.removed) {
        left(*rowWithId(before, id));
    }
    for (std::int64_t id : changes.replaced) {
        left(*rowWithId(before, id));
        joined(*rowWithId(after, id));
    }
    for (std::int64_t id : changes.added) {
        joined(*rowWithId(after, id));
    }
}

// Rows in id order as they are after the rows with the changed ids (ascending) were written: fresh
// holds, in id order, those of them that still exist. A fresh row replaces the row of its id or joins
// at its place; a row whose id changed and has no fresh row was deleted and leaves. Every other row
// is shared with the old list, not copied, and the old list must be in id order (isInIdOrder). Only the
// chunks the changed ids fall in are made anew (with a neighbour when they shrink small); the list
// shares every other chunk.
template <class Row>
SharedRows<Row> withChangedRows(const SharedRows<Row>& rows, const std::vector<std::int64_t>& changedIds,
                                const SharedRows<Row>& fresh) {
    const RowChunks<Row>& old = rows.chunks();
    if (old.empty()) {
        return fresh;
    }
    RowChunks<Row> merged;
    merged.reserve(old.size() + 1);
    ChunkDraft<Row> draft;
    auto id = changedIds.begin();
    const RowChunks<Row>& added = fresh.chunks();
    std::size_t addedChunk = 0;
    std::size_t addedRow = 0;
    const auto takeFreshRowOf = [&](std::int64_t changed) {
        if (addedChunk < added.size() && added[addedChunk]->rows[addedRow]->id == changed) {
            draft.take(*added[addedChunk], addedRow, addedRow + 1);
            if (++addedRow == added[addedChunk]->rows.size()) {
                ++addedChunk;
                addedRow = 0;
            }
        }
    };
    for (std::size_t chunk = 0; chunk < old.size(); ++chunk) {
        if (draft.empty()) {
            // The chunks before the one the next id falls in are shared as they are, found by halving
            // so that a save reads none of them. An id past the last row falls in the last chunk.
            const std::size_t touched = id == changedIds.end()
                                            ? old.size()
                                            : std::min(old.size() - 1, chunkOfId(old, chunk, *id));
            merged.insert(merged.end(), old.begin() + std::ptrdiff_t(chunk), old.begin() + std::ptrdiff_t(touched));
            chunk = touched;
            if (chunk == old.size()) {
                break;
            }
        }
        const RowChunk<Row>& from = *old[chunk];
        // A chunk takes the ids up to its last row's; the last chunk every id after as well.
        const auto idsEnd = chunk + 1 == old.size()
                                ? changedIds.end()
                                : std::upper_bound(id, changedIds.end(), from.rows.back()->id);
        std::size_t kept = 0;  // rows before this one are in the draft already
        for (; id != idsEnd; ++id) {
            // Found by halving, so only a few rows are read, not every row before it.
            const std::size_t row = placeInChunk(from.rows, kept, *id);
            draft.take(from, kept, row);
            const bool written = row < from.rows.size() && from.rows[row]->id == *id;  // replaced or deleted
            kept = written ? row + 1 : row;
            takeFreshRowOf(*id);
        }
        draft.take(from, kept, from.rows.size());
        // A draft that shrank small goes on into the next chunk.
        if (draft.size() >= leastRowsPerChunk) {
            draft.finishInto(merged);
        }
    }
    // Small at the end of the list, it joins the chunk before.
    if (!draft.empty() && !merged.empty()) {
        RowChunks<Row> tail;
        draft.finishInto(tail);
        const std::shared_ptr<const RowChunk<Row>> before = std::move(merged.back());
        merged.pop_back();
        draft.takeAll(*before);
        draft.takeAll(*tail.front());
    }
    draft.finishInto(merged);
    return SharedRows<Row>(std::move(merged));
}
