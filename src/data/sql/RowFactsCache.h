#pragma once

#include "data/sql/ChangedRows.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// What was worked out of each row of the latest rows delivered, one for each row in its order. Told
// what a delivery changed, only the rows it added or replaced are worked out and the facts of the
// others stay where they are; otherwise the rows the delivery shares with the one before are told by
// address, without reading them.
template <class Row, class Facts>
class RowFactsCache {
public:
    // What the last factsOf changed when it followed what the delivery told: the facts that left
    // (of rows removed, and those replaced rows had before) and the places of the facts that joined (of
    // rows added or replaced), ascending.
    struct Edits {
        std::vector<Facts> left;
        std::vector<std::size_t> joined;
    };

    // readFacts(const Row&) works out the facts of a row not seen before. changes are those since the
    // rows of the last call. Facts that depend on more than their row (local days on the time zone)
    // pass the generation of what else they depend on: when it differs from the one before, every row
    // is worked out again.
    template <class ReadFacts>
    const std::vector<Facts>& factsOf(const SharedRows<Row>& rows, const RowChanges& changes,
                                      ReadFacts&& readFacts, std::uint64_t generation = 0) {
        edits_.left.clear();
        edits_.joined.clear();
        if (generation != generation_) {
            rows_ = {};
            facts_.clear();
            generation_ = generation;
        }
        followedLast_ = rows.isSameListAs(rows_) || follow(rows, changes, readFacts);
        if (!followedLast_) {
            workOutAgain(rows, readFacts);
        }
        rows_ = rows;
        return facts_;
    }
    // For rows whose changes are not known.
    template <class ReadFacts>
    const std::vector<Facts>& factsOf(const SharedRows<Row>& rows, ReadFacts&& readFacts,
                                      std::uint64_t generation = 0) {
        return factsOf(rows, RowChanges::unknown(), readFacts, generation);
    }

    // Whether the last factsOf followed the changes (or had the same rows again); lastEdits then says
    // what it changed. Otherwise every fact may be new.
    bool followedLast() const { return followedLast_; }
    const Edits& lastEdits() const { return edits_; }

private:
    template <class ReadFacts>
    bool follow(const SharedRows<Row>& rows, const RowChanges& changes, ReadFacts& readFacts) {
        if (facts_.size() != rows_.size() || !changesLeadTo(rows_, rows, changes)) {
            return false;
        }
        // From the last, so the places of the rows still to remove do not move.
        for (auto id = changes.removed.rbegin(); id != changes.removed.rend(); ++id) {
            const auto place = facts_.begin() + std::ptrdiff_t(placeOfId(rows_, *id));
            edits_.left.push_back(std::move(*place));
            facts_.erase(place);
        }
        // The facts are one per row of a large table: an addition past their room grows them by a
        // little, not to twice their size.
        const std::size_t needed = facts_.size() + changes.added.size();
        if (needed > facts_.capacity()) {
            facts_.reserve(needed + needed / 32);
        }
        // From the first, so every row before the one added has its facts in place already.
        for (std::int64_t id : changes.added) {
            const std::size_t place = placeOfId(rows, id);
            facts_.insert(facts_.begin() + std::ptrdiff_t(place), readFacts(rows[place]));
            edits_.joined.push_back(place);
        }
        for (std::int64_t id : changes.replaced) {
            const std::size_t place = placeOfId(rows, id);
            edits_.left.push_back(std::exchange(facts_[place], readFacts(rows[place])));
            edits_.joined.push_back(place);
        }
        std::sort(edits_.joined.begin(), edits_.joined.end());
        return true;
    }

    template <class ReadFacts>
    void workOutAgain(const SharedRows<Row>& rows, ReadFacts& readFacts) {
        spare_.clear();
        spare_.reserve(rows.size());
        const auto first = rows_.begin();
        const auto end = rows_.end();
        auto old = first;
        for (const Row& row : rows) {
            // Both lists come in id order: past a changed row the old list is found again at its id. In
            // any other order fewer rows are found, never a wrong one, since only the very same row counts.
            if (old != end && &*old != &row) {
                old = std::lower_bound(old, end, row.id,
                                       [](const Row& r, std::int64_t id) { return r.id < id; });
            }
            const bool unchanged = old != end && &*old == &row;
            spare_.push_back(unchanged ? facts_[std::size_t(old++ - first)] : readFacts(row));
        }
        std::swap(facts_, spare_);
    }

    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<Row> rows_;
    std::vector<Facts> facts_;
    std::vector<Facts> spare_;  // the next facts are built here, then the two swap
    Edits edits_;
    bool followedLast_ = false;
    std::uint64_t generation_ = 0;
};
