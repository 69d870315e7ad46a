#pragma once

#include "data/sql/ChangedRows.h"
#include "data/sql/FactsList.h"
#include "data/sql/RowChanges.h"
#include "data/sql/SharedRows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// What was worked out of each row of the latest rows delivered, one for each row in its order, held in
// chunks that follow the rows' chunks. A chunk of rows the delivery shares with the one before keeps
// its facts as they are; in a chunk made anew only the rows not seen before are worked out, the others
// being told by address, without reading them. A save therefore costs the chunks it wrote.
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
    const FactsList<Facts>& factsOf(const SharedRows<Row>& rows, const RowChanges& changes,
                                    ReadFacts&& readFacts, std::uint64_t generation = 0) {
        edits_.left.clear();
        edits_.joined.clear();
        if (generation != generation_) {
            rows_ = {};
            facts_ = {};
            generation_ = generation;
        }
        if (rows.isSameListAs(rows_)) {
            followedLast_ = true;
            return facts_;
        }
        followedLast_ = changesLeadTo(rows_, rows, changes);
        if (followedLast_) {
            noteEdits(rows, changes);
        }
        facts_ = FactsList<Facts>(chunksOfFacts(rows, readFacts));
        rows_ = rows;
        return facts_;
    }
    // For rows whose changes are not known.
    template <class ReadFacts>
    const FactsList<Facts>& factsOf(const SharedRows<Row>& rows, ReadFacts&& readFacts,
                                    std::uint64_t generation = 0) {
        return factsOf(rows, RowChanges::unknown(), readFacts, generation);
    }

    // Whether the last factsOf followed the changes (or had the same rows again); lastEdits then says
    // what it changed. Otherwise every fact may be new.
    bool followedLast() const { return followedLast_; }
    const Edits& lastEdits() const { return edits_; }

private:
    // Before the facts of rows move on, while the facts that leave are still at hand.
    void noteEdits(const SharedRows<Row>& rows, const RowChanges& changes) {
        for (const auto* ids : {&changes.removed, &changes.replaced}) {
            for (std::int64_t id : *ids) {
                edits_.left.push_back(facts_[placeOfId(rows_, id)]);
            }
        }
        for (const auto* ids : {&changes.added, &changes.replaced}) {
            for (std::int64_t id : *ids) {
                edits_.joined.push_back(placeOfId(rows, id));
            }
        }
        std::sort(edits_.joined.begin(), edits_.joined.end());
    }

    // The facts of each chunk of rows: those of a chunk held before as they are, the others made anew.
    template <class ReadFacts>
    typename FactsList<Facts>::Chunks chunksOfFacts(const SharedRows<Row>& rows, ReadFacts& readFacts) const {
        const RowChunks<Row>& oldChunks = rows_.chunks();
        typename FactsList<Facts>::Chunks facts;
        facts.reserve(rows.chunks().size());
        std::size_t nextOld = 0;  // chunks before it are passed; both lists come in id order
        auto old = rows_.begin();
        for (const auto& chunk : rows.chunks()) {
            const auto kept = std::find(oldChunks.begin() + std::ptrdiff_t(nextOld), oldChunks.end(), chunk);
            if (kept != oldChunks.end()) {
                nextOld = std::size_t(kept - oldChunks.begin()) + 1;
                facts.push_back(facts_.chunks()[nextOld - 1]);
                old = rows_.begin() + std::ptrdiff_t(rows_.firstPlaceOf(nextOld));
            } else {
                facts.push_back(factsOfChunk(*chunk, old, readFacts));
            }
        }
        return facts;
    }

    // old walks the rows before, kept at the first not yet passed.
    template <class ReadFacts>
    std::shared_ptr<const std::vector<Facts>> factsOfChunk(const RowChunk<Row>& chunk,
                                                           typename SharedRows<Row>::const_iterator& old,
                                                           ReadFacts& readFacts) const {
        auto facts = std::make_shared<std::vector<Facts>>();
        facts->reserve(chunk.rows.size());
        const auto first = rows_.begin();
        const auto end = rows_.end();
        for (const Row* row : chunk.rows) {
            // Past a changed row the old list is found again at its id. In any other order fewer rows are
            // found, never a wrong one, since only the very same row counts.
            if (old != end && &*old != row) {
                old = std::lower_bound(old, end, row->id,
                                       [](const Row& r, std::int64_t id) { return r.id < id; });
            }
            const bool unchanged = old != end && &*old == row;
            facts->push_back(unchanged ? facts_[std::size_t(old++ - first)] : readFacts(*row));
        }
        return facts;
    }

    // Held so that a row's address keeps naming that row: no newer row can be made in its place.
    SharedRows<Row> rows_;
    FactsList<Facts> facts_;  // one chunk for each chunk of rows_
    Edits edits_;
    bool followedLast_ = false;
    std::uint64_t generation_ = 0;
};
