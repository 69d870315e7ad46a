#pragma once

#include <cstddef>
#include <vector>

// Puts a result into a list that may still hold an earlier one, using its rows as storage: a re-run of
// a large query then neither destroys nor rebuilds its rows. Whoever fills a row sets every field.
template <class Row>
class RowRefill {
public:
    explicit RowRefill(std::vector<Row>& rows) : rows_(rows) {}
    RowRefill(const RowRefill&) = delete;
    RowRefill& operator=(const RowRefill&) = delete;

    // The row to fill next.
    Row& next() {
        if (used_ == rows_.size()) {
            rows_.emplace_back();
        }
        return rows_[used_++];
    }
    // The result is complete: the rows it did not reach are dropped.
    void finish() { rows_.erase(rows_.begin() + std::ptrdiff_t(used_), rows_.end()); }

private:
    std::vector<Row>& rows_;
    std::size_t used_ = 0;
};
