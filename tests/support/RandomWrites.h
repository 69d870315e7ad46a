#pragma once

#include "data/sql/ChangedRows.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Deliveries of a whole table as a live query makes them after random writes: each adds, rewrites or
// deletes rows, or does a few of each, and says what it changed; or reads every row again and says it
// is a reset. Numbered as a live query numbers them, the first rows being a reset. For checking that
// whoever follows the changes ends where working out everything again ends.
template <class Row>
class RandomWrites {
public:
    // A row with that id, with fields drawn at random.
    using MakeRow = std::function<Row(std::int64_t id, std::mt19937& random)>;

    struct Delivery {
        SharedRows<Row> rows;
        RowChanges changes;
        std::string what;  // the writes, to name a step that failed
    };

    // Ids start at 1 and grow by idStep, so a few rows may span a wide range of ids.
    RandomWrites(int firstRows, MakeRow makeRow, unsigned seed, std::int64_t idStep = 1)
        : makeRow_(std::move(makeRow)), random_(seed), idStep_(idStep) {
        SharedRowsBuilder<Row> rows;
        for (int i = 0; i < firstRows; ++i) {
            rows.next() = makeRow_(newId(), random_);
        }
        rows_ = rows.finish();
        changes_.delivery = ++lastDelivery_;
    }

    const SharedRows<Row>& rows() const { return rows_; }
    // Those of the latest delivery.
    const RowChanges& changes() const { return changes_; }

    // Every row read again, as after a write too wide to list; a few rewritten.
    Delivery reset() {
        SharedRowsBuilder<Row> rows;
        for (const Row& row : rows_) {
            rows.next() = pick(4) == 0 ? makeRow_(row.id, random_) : row;
        }
        rows_ = rows.finish();
        return numbered({rows_, RowChanges::unknown(), "reset "});
    }

    Delivery next() {
        std::set<std::int64_t> changed;
        std::set<std::int64_t> gone;
        std::string what;
        const int kind = pick(4);
        const int writes = kind == 3 ? 1 + pick(4) : 1;
        for (int w = 0; w < writes; ++w) {
            const int write = kind == 3 ? pick(3) : kind;
            if (write == 0 || rows_.empty()) {
                changed.insert(newId());
                what += "add ";
                continue;
            }
            const std::int64_t id = rows_[std::size_t(pick(int(rows_.size())))].id;
            changed.insert(id);
            if (write == 2) {
                gone.insert(id);
            }
            what += write == 1 ? "rewrite " : "delete ";
        }
        std::vector<std::int64_t> ids(changed.begin(), changed.end());
        SharedRowsBuilder<Row> fresh;
        for (std::int64_t id : ids) {
            if (!gone.count(id)) {
                fresh.next() = makeRow_(id, random_);
            }
        }
        const SharedRows<Row> before = rows_;
        rows_ = withChangedRows(rows_, ids, fresh.finish());
        return numbered({rows_, changesBetween(before, rows_, ids), what});
    }

private:
    Delivery numbered(Delivery delivery) {
        delivery.changes.follows = changes_.delivery;
        delivery.changes.delivery = ++lastDelivery_;
        changes_ = delivery.changes;
        return delivery;
    }

    std::int64_t newId() { return std::exchange(nextId_, nextId_ + idStep_); }
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    MakeRow makeRow_;
    std::mt19937 random_;
    SharedRows<Row> rows_;
    std::int64_t idStep_;
    std::int64_t nextId_ = 1;
    RowChanges changes_;
    // Shared by every RandomWrites, as deliveries of every query are numbered apart.
    static inline std::uint64_t lastDelivery_ = 0;
};
