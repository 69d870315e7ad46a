#pragma once

#include <vector>

// A pointer to each row, in their order: what code handed references to rows held elsewhere reads.
template <class Row>
std::vector<const Row*> pointersTo(const std::vector<Row>& rows) {
    std::vector<const Row*> pointers;
    pointers.reserve(rows.size());
    for (const Row& row : rows) {
        pointers.push_back(&row);
    }
    return pointers;
}
