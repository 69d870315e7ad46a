#pragma once

#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Whether the rows' ids strictly increase, as a whole table comes out of SQLite.
template <class Row>
bool isInIdOrder(const SharedRows<Row>& rows) {
    return std::adjacent_find(rows.begin(), rows.end(),
                              [](const Row& a, const Row& b) { return a.id >= b.id; }) == rows.end();
}

// Rows in id order as they are after the rows with the changed ids (ascending) were written: fresh
// holds, in id order, those of them that still exist. A fresh row replaces the row of its id or joins
// at its place; a row whose id changed and has no fresh row was deleted and leaves. Every other row
// is shared with the old list, not copied, and the old list must be in id order (isInIdOrder).
template <class Row>
SharedRows<Row> withChangedRows(const SharedRows<Row>& rows, const std::vector<std::int64_t>& changedIds,
                                const SharedRows<Row>& fresh) {
    const RowBlocks<Row>& old = rows.parts();
    const RowBlocks<Row>& added = fresh.parts();
    RowBlocks<Row> merged;
    merged.rows.reserve(old.rows.size() + added.rows.size());
    merged.blockOf.reserve(old.rows.size() + added.rows.size());
    merged.blocks = old.blocks;
    merged.blocks.insert(merged.blocks.end(), added.blocks.begin(), added.blocks.end());
    const auto firstAddedBlock = std::uint32_t(old.blocks.size());
    std::size_t row = 0;
    std::size_t kept = 0;  // rows before this one are in merged already
    const auto keepOldRowsUntil = [&](std::size_t end) {
        merged.rows.insert(merged.rows.end(), old.rows.begin() + std::ptrdiff_t(kept),
                           old.rows.begin() + std::ptrdiff_t(end));
        merged.blockOf.insert(merged.blockOf.end(), old.blockOf.begin() + std::ptrdiff_t(kept),
                              old.blockOf.begin() + std::ptrdiff_t(end));
        kept = end;
    };
    std::size_t freshRow = 0;
    for (std::int64_t id : changedIds) {
        // Found by halving, so only a few rows are read, not every row before it.
        row = std::size_t(std::lower_bound(old.rows.begin() + std::ptrdiff_t(row), old.rows.end(), id,
                                           [](const Row* r, std::int64_t wanted) { return r->id < wanted; }) -
                          old.rows.begin());
        keepOldRowsUntil(row);
        if (row < old.rows.size() && old.rows[row]->id == id) {
            kept = ++row;  // replaced or deleted
        }
        if (freshRow < added.rows.size() && added.rows[freshRow]->id == id) {
            merged.rows.push_back(added.rows[freshRow]);
            merged.blockOf.push_back(firstAddedBlock + added.blockOf[freshRow]);
            ++freshRow;
        }
    }
    keepOldRowsUntil(old.rows.size());
    dropUnusedBlocks(merged);
    return SharedRows<Row>(std::move(merged));
}
