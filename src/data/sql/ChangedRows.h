#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Whether the rows' ids strictly increase, as a whole table comes out of SQLite.
template <class Row>
bool isInIdOrder(const std::vector<Row>& rows) {
    return std::adjacent_find(rows.begin(), rows.end(),
                              [](const Row& a, const Row& b) { return a.id >= b.id; }) == rows.end();
}

// Brings rows in id order up to date after the rows with the changed ids (ascending) were written:
// fresh holds, in id order, those of them that still exist. A fresh row replaces the row of its id
// or joins at its place; a row whose id changed and has no fresh row was deleted and leaves.
template <class Row>
void replaceChangedRows(std::vector<Row>& rows, const std::vector<std::int64_t>& changedIds,
                        std::vector<Row>& fresh) {
    auto freshRow = fresh.begin();
    for (std::int64_t id : changedIds) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), id,
                                         [](const Row& row, std::int64_t key) { return row.id < key; });
        const bool stored = at != rows.end() && at->id == id;
        const bool exists = freshRow != fresh.end() && freshRow->id == id;
        if (exists && stored) {
            *at = std::move(*freshRow++);
        } else if (exists) {
            rows.insert(at, std::move(*freshRow++));
        } else if (stored) {
            rows.erase(at);
        }
    }
}
