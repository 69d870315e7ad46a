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
// is shared with the old list, not copied.
template <class Row>
SharedRows<Row> withChangedRows(const SharedRows<Row>& rows, const std::vector<std::int64_t>& changedIds,
                                const SharedRows<Row>& fresh) {
    typename SharedRows<Row>::Pointers merged;
    merged.reserve(rows.size() + fresh.size());
    auto row = rows.pointers().begin();
    const auto rowsEnd = rows.pointers().end();
    auto freshRow = fresh.pointers().begin();
    for (std::int64_t id : changedIds) {
        for (; row != rowsEnd && (*row)->id < id; ++row) {
            merged.push_back(*row);
        }
        if (row != rowsEnd && (*row)->id == id) {
            ++row;  // replaced or deleted
        }
        if (freshRow != fresh.pointers().end() && (*freshRow)->id == id) {
            merged.push_back(*freshRow++);
        }
    }
    merged.insert(merged.end(), row, rowsEnd);
    return SharedRows<Row>(std::move(merged));
}
