#pragma once

#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// What was worked out of each row of the latest rows delivered, one for each row in its order. A
// delivery shares every row a write did not touch with the one before, so only the rows a save wrote
// are worked out again, and the others are told by address without reading them.
template <class Row, class Facts>
class RowFactsCache {
public:
    // readFacts(const Row&) works out the facts of a row not seen before. Facts that depend on more
    // than their row (local days on the time zone) pass the generation of what else they depend on:
    // when it differs from the one before, every row is worked out again.
    template <class ReadFacts>
    const std::vector<Facts>& factsOf(const SharedRows<Row>& rows, ReadFacts&& readFacts,
                                      std::uint64_t generation = 0) {
        if (generation != generation_) {
            rows_ = {};
            generation_ = generation;
        }
        patchedLast_ = patchedInPlace(rows, readFacts);
        if (patchedLast_) {
            rows_ = rows;
            return facts_;
        }
        const auto& before = rows_.pointers();
        spare_.clear();
        spare_.reserve(rows.size());
        std::size_t old = 0;
        for (const Row* row : rows.pointers()) {
            // Both lists come in id order: past a changed row the old list is found again at its id. In
            // any other order fewer rows are found, never a wrong one, since only the very same row counts.
            if (old < before.size() && before[old] != row) {
                old =
                    std::size_t(std::lower_bound(before.begin() + std::ptrdiff_t(old), before.end(), row->id,
                                                 [](const Row* r, std::int64_t id) { return r->id < id; }) -
                                before.begin());
            }
            const bool unchanged = old < before.size() && before[old] == row;
            spare_.push_back(unchanged ? facts_[old++] : readFacts(*row));
        }
        std::swap(facts_, spare_);
        rows_ = rows;
        return facts_;
    }

    // Whether the last factsOf only worked out again the facts of rows rewritten in place; replacedLast
    // then holds each one's place and former facts. Otherwise every fact may be new.
    bool patchedLast() const { return patchedLast_; }
    const std::vector<std::pair<std::size_t, Facts>>& replacedLast() const { return replaced_; }

private:
    // A save that rewrote rows in place (the same ids in the same places, the usual edit of an order),
    // or the same delivery again: only the rewritten rows are worked out, with no copy of the others.
    template <class ReadFacts>
    bool patchedInPlace(const SharedRows<Row>& rows, ReadFacts& readFacts) {
        const auto& before = rows_.pointers();
        const auto& after = rows.pointers();
        if (before.size() != after.size() || facts_.size() != after.size()) {
            return false;
        }
        // One walk over the large lists; the few rewritten rows are worked out once it is known they
        // all stand where they stood.
        replaced_.clear();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (before[i] != after[i]) {
                if (before[i]->id != after[i]->id) {
                    return false;
                }
                replaced_.emplace_back(i, Facts());
            }
        }
        for (auto& [i, former] : replaced_) {
            former = std::exchange(facts_[i], readFacts(*after[i]));
        }
        return true;
    }

    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<Row> rows_;
    std::vector<Facts> facts_;
    std::vector<Facts> spare_;  // the next facts are built here, then the two swap
    std::vector<std::pair<std::size_t, Facts>> replaced_;
    bool patchedLast_ = false;
    std::uint64_t generation_ = 0;
};
