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
// chunks that follow the rows' chunks. Following a delivery's changes, a chunk of rows the delivery
// shares with the one before keeps its facts as they are, and in a chunk made anew only the rows the
// changes added or replaced are worked out. A save therefore costs the chunks it wrote; a reset works
// out every row.
template <class Row, class Facts>
class RowFactsCache {
    using FactsChunk = std::shared_ptr<const typename FactsList<Facts>::Chunk>;

public:
    // What the last factsOf changed when it followed the changes: the facts that left (of rows removed,
    // and those replaced rows had before) and the places of the facts that joined (of rows added or
    // replaced), ascending.
    struct Edits {
        std::vector<Facts> left;
        std::vector<std::size_t> joined;
    };

    // readFacts(const Row&) works out the facts of one row. changes are those of the rows' delivery.
    // Facts that depend on more than their row (local days on the time zone) pass the generation of
    // what else they depend on: when it differs from the one before, every row is worked out again.
    template <class ReadFacts>
    const FactsList<Facts>& factsOf(const SharedRows<Row>& rows, const RowChanges& changes,
                                    ReadFacts&& readFacts, std::uint64_t generation = 0) {
        edits_.left.clear();
        edits_.joined.clear();
        const bool sameRows = rows.isSameListAs(rows_);
        const bool sameGeneration = generation == generation_;
        generation_ = generation;
        followedLast_ = sameGeneration && (sameRows || changes.leadFrom(delivery_));
        if (!followedLast_) {
            facts_ = FactsList<Facts>(chunksOf(rows, readFacts, [](const auto&) { return FactsChunk(); }));
        } else if (!sameRows) {
            noteEdits(rows, changes);
            facts_ = FactsList<Facts>(chunksFollowing(rows, changes, readFacts));
        }
        if (!sameRows) {
            delivery_ = changes.delivery;
        }
        rows_ = rows;
        return facts_;
    }

    // Whether the last factsOf followed the changes (or had the same rows again); lastEdits then says
    // what it changed. Otherwise every fact may be new.
    bool followedLast() const { return followedLast_; }
    const Edits& lastEdits() const { return edits_; }

private:
    // Before the facts of rows move on, while the facts that leave are still at hand.
    void noteEdits(const SharedRows<Row>& rows, const RowChanges& changes) {
        forEachChange(
            rows_, rows, changes, [this](const Row& left) { edits_.left.push_back(facts_[placeOfId(rows_, left.id)]); },
            [this, &rows](const Row& joined) { edits_.joined.push_back(placeOfId(rows, joined.id)); });
        std::sort(edits_.joined.begin(), edits_.joined.end());
    }

    // The facts of each chunk of rows: those of a chunk held before as they are; in the others those of
    // the rows written worked out, and the others' taken from before.
    template <class ReadFacts>
    typename FactsList<Facts>::Chunks chunksFollowing(const SharedRows<Row>& rows, const RowChanges& changes,
                                                      ReadFacts& readFacts) const {
        const RowChunks<Row>& oldChunks = rows_.chunks();
        std::size_t nextOld = 0;  // chunks before it are passed; both lists come in id order
        const auto written = [&changes](std::int64_t id) {
            return std::binary_search(changes.added.begin(), changes.added.end(), id) ||
                   std::binary_search(changes.replaced.begin(), changes.replaced.end(), id);
        };
        return chunksOf(
            rows,
            [&](const Row& row) { return written(row.id) ? readFacts(row) : facts_[placeOfId(rows_, row.id)]; },
            [&](const std::shared_ptr<const RowChunk<Row>>& chunk) {
                const auto kept = std::find(oldChunks.begin() + std::ptrdiff_t(nextOld), oldChunks.end(), chunk);
                if (kept == oldChunks.end()) {
                    return FactsChunk();
                }
                nextOld = std::size_t(kept - oldChunks.begin()) + 1;
                return facts_.chunks()[nextOld - 1];
            });
    }

    // One chunk of facts for each chunk of rows: the one keptFacts gives, else each row's factOf.
    template <class FactOf, class KeptFacts>
    static typename FactsList<Facts>::Chunks chunksOf(const SharedRows<Row>& rows, FactOf&& factOf,
                                                      KeptFacts keptFacts) {
        typename FactsList<Facts>::Chunks facts;
        facts.reserve(rows.chunks().size());
        for (const auto& chunk : rows.chunks()) {
            if (FactsChunk kept = keptFacts(chunk)) {
                facts.push_back(std::move(kept));
                continue;
            }
            auto made = std::make_shared<std::vector<Facts>>();
            made->reserve(chunk->rows.size());
            for (const Row* row : chunk->rows) {
                made->push_back(factOf(*row));
            }
            facts.push_back(std::move(made));
        }
        return facts;
    }

    SharedRows<Row> rows_;
    FactsList<Facts> facts_;  // one chunk for each chunk of rows_ while it follows changes
    std::uint64_t delivery_ = 0;  // of rows_
    Edits edits_;
    bool followedLast_ = false;
    std::uint64_t generation_ = 0;
};
