#pragma once

#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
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
    const RowBlocks<Row>& parts = rows.parts();
    std::vector<std::size_t> order(parts.rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&parts](std::size_t a, std::size_t b) { return parts.rows[a]->id < parts.rows[b]->id; });
    RowBlocks<Row> sorted;
    sorted.blocks = parts.blocks;
    sorted.rows.reserve(order.size());
    sorted.blockOf.reserve(order.size());
    for (std::size_t i : order) {
        sorted.rows.push_back(parts.rows[i]);
        sorted.blockOf.push_back(parts.blockOf[i]);
    }
    return SharedRows<Row>(std::move(sorted));
}

// Where the row with that id is, or would join, in rows in id order; found by halving.
template <class Row>
std::size_t placeOfId(const SharedRows<Row>& rows, std::int64_t id) {
    const auto& pointers = rows.pointers();
    return std::size_t(std::lower_bound(pointers.begin(), pointers.end(), id,
                                        [](const Row* r, std::int64_t wanted) { return r->id < wanted; }) -
                       pointers.begin());
}

template <class Row>
bool hasId(const SharedRows<Row>& rows, std::int64_t id) {
    const std::size_t place = placeOfId(rows, id);
    return place < rows.size() && rows[place].id == id;
}

// What became of the rows with the changed ids (ascending) between two lists in id order: each is
// added, replaced or removed, or neither when a write left it as absent as it was (a rolled back insert).
template <class Row>
RowChanges changesBetween(const SharedRows<Row>& before, const SharedRows<Row>& after,
                          const std::vector<std::int64_t>& changedIds) {
    RowChanges changes = RowChanges::none();
    for (std::int64_t id : changedIds) {
        const bool was = hasId(before, id);
        const bool is = hasId(after, id);
        if (was && is) {
            changes.replaced.push_back(id);
        } else if (is) {
            changes.added.push_back(id);
        } else if (was) {
            changes.removed.push_back(id);
        }
    }
    return changes;
}

// Whether the changes lead from one list in id order to the other, as far as a few look-ups tell: a
// holder that missed a delivery, or was told of another list, reads every row instead.
template <class Row>
bool changesLeadTo(const SharedRows<Row>& before, const SharedRows<Row>& after, const RowChanges& changes) {
    const auto in = [](const SharedRows<Row>& rows) {
        return [&rows](std::int64_t id) { return hasId(rows, id); };
    };
    return !changes.everyRow && before.size() + changes.added.size() == after.size() + changes.removed.size() &&
           std::all_of(changes.removed.begin(), changes.removed.end(), in(before)) &&
           std::all_of(changes.added.begin(), changes.added.end(), in(after)) &&
           std::all_of(changes.replaced.begin(), changes.replaced.end(), in(before)) &&
           std::all_of(changes.replaced.begin(), changes.replaced.end(), in(after));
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
