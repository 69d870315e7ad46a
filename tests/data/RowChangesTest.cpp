/*
 * Tests how row changes are described from one delivery to the next, and how a cache of facts
 * worked out per row keeps up with them. Random or hand-picked writes produce new rows along with
 * the ids added, replaced and removed. Each result is compared with one worked out from scratch,
 * and a counter inside the fact function shows how much work the cache really did. Delivery
 * numbers tie it together: changes can be applied only by a reader that holds the delivery they
 * follow.
 */
#include "support/RandomWrites.h"

#include "data/sql/RowFactsCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValueRow {
    std::int64_t id = 0;
    int value = 0;
    bool operator==(const ValueRow&) const = default;
};

// Values come from only ten numbers, so a row drawn again may get the value it already had.
ValueRow randomRow(std::int64_t id, std::mt19937& random) {
    return {id, std::uniform_int_distribution<int>(0, 9)(random)};
}

// What a reader that took only the last of two deliveries must be told: the rows that came, went or
// were written between the first rows and the last.
RowChanges changesFromTo(const SharedRows<ValueRow>& first, const SharedRows<ValueRow>& last, const RowChanges& a,
                         const RowChanges& b) {
    // A row touched by both deliveries is looked at once. One added by the first and removed by
    // the second is in neither end state, so comparing the two ends decides what is told, not the
    // steps between.
    std::set<std::int64_t> touched;
    for (const RowChanges* changes : {&a, &b}) {
        touched.insert(changes->added.begin(), changes->added.end());
        touched.insert(changes->replaced.begin(), changes->replaced.end());
        touched.insert(changes->removed.begin(), changes->removed.end());
    }
    return changesBetween(first, last, std::vector<std::int64_t>(touched.begin(), touched.end()));
}

TEST(RowChangesTest, TwoDeliveriesTakenAsOneTellWhatChangedFromTheFirstRowsToTheLast) {
    RandomWrites<ValueRow> writes(5, randomRow, 7);
    for (int step = 0; step < 200; ++step) {
        // Held before the two writes, as the rows a reader that misses the first delivery still
        // has.
        const SharedRows<ValueRow> first = writes.rows();
        const auto a = writes.next();
        const auto b = writes.next();
        SCOPED_TRACE(a.what + "then " + b.what);
        RowChanges both = a.changes;
        both.then(b.changes);
        RowChanges expected = changesFromTo(first, b.rows, a.changes, b.changes);
        // The comparison of rows knows nothing of delivery numbers, so they are set here: the
        // merged changes start where the first began and end where the second did.
        expected.follows = a.changes.follows;
        expected.delivery = b.changes.delivery;
        EXPECT_EQ(both, expected);
    }
}

// Taken as one, changes stay known only when each delivery follows the one before.
TEST(RowChangesTest, ChangesTakenAsOneAreAResetUnlessEachFollowsTheOneBefore) {
    RandomWrites<ValueRow> writes(5, randomRow, 3);
    // The order of these calls matters: each continues from the one before, so pairing the first
    // with the third leaves a real gap.
    const RowChanges first = writes.next().changes;
    const RowChanges second = writes.next().changes;
    const RowChanges afterMissed = writes.next().changes;
    const RowChanges reset = writes.reset().changes;
    struct Case {
        const char* what;
        RowChanges earlier;
        RowChanges later;
        bool known;
    };
    const std::vector<Case> cases{
        {"one after the other", first, second, true},
        {"nothing since, then a delivery", RowChanges::since(first.delivery), second, true},
        {"a delivery missed between", first, afterMissed, false},
        {"a reset first", RowChanges::unknown(), second, false},
        {"a reset last", afterMissed, reset, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowChanges both = c.earlier;
        both.then(c.later);
        EXPECT_EQ(both.reset, !c.known);
        EXPECT_EQ(both.delivery, c.later.delivery);
        // Merged changes can be applied from the earlier starting point only if nothing between
        // was missed or reset.
        EXPECT_EQ(both.leadFrom(c.earlier.follows), c.known);
    }
}

// Facts followed through random writes are those worked out afresh, only the rows written are
// worked out, and the edits told say which facts left and which joined.
TEST(RowChangesTest, FactsFollowingWritesAreThoseWorkedOutAfresh) {
    // Counts every call of the fact function, including those the test makes itself, so it has to
    // be set to zero just before the call being measured.
    int worked = 0;
    const auto factsOf = [&worked](const ValueRow& row) {
        ++worked;
        return std::to_string(row.id) + ":" + std::to_string(row.value);
    };
    // A few rows in one chunk, and enough for several chunks that saves cut and merge.
    for (const int firstRows : {40, 3000}) {
        SCOPED_TRACE(firstRows);
        RandomWrites<ValueRow> writes(firstRows, randomRow, 11);
        RowFactsCache<ValueRow, std::string> cache;
        // Fills the cache with the first rows, so that the first step already has something to
        // follow.
        cache.factsOf(writes.rows(), writes.changes(), factsOf);
        for (int step = 0; step < 300; ++step) {
            const SharedRows<ValueRow> before = writes.rows();
            // Keeps the facts as they were before the write, to look up later which of them should
            // have left. Any work done here is not counted, as the counter is cleared below.
            const FactsList<std::string> factsBefore = cache.factsOf(before, RowChanges::unknown(), factsOf);
            // Now and then every row read again: every fact is worked out again.
            const bool reset = step % 60 == 59;
            const auto delivery = reset ? writes.reset() : writes.next();
            SCOPED_TRACE(delivery.what);
            worked = 0;
            const std::vector<std::string> facts =
                cache.factsOf(delivery.rows, delivery.changes, factsOf).toVector();
            // Removed rows cost nothing: two added, one replaced and three removed make three
            // facts. This check has to come before the fresh list below, which raises the counter
            // too.
            EXPECT_EQ(std::size_t(worked), reset ? delivery.rows.size()
                                                 : delivery.changes.added.size() + delivery.changes.replaced.size());
            std::vector<std::string> fresh;
            for (const ValueRow& row : delivery.rows) {
                fresh.push_back(factsOf(row));
            }
            ASSERT_EQ(facts, fresh);
            ASSERT_EQ(cache.followedLast(), !reset);
            // After a reset the cache did not follow, so there are no edits to compare.
            if (reset) {
                continue;
            }

            std::multiset<std::string> left;
            for (const auto* ids : {&delivery.changes.removed, &delivery.changes.replaced}) {
                for (std::int64_t id : *ids) {
                    // The old fact is found by the row's place in the old rows. A row rewritten
                    // from 4 to 6 under id 12 leaves as "12:4" and joins as "12:6", so replaced
                    // rows count on both sides.
                    left.insert(factsBefore[placeOfId(before, id)]);
                }
            }
            const auto& edits = cache.lastEdits();
            EXPECT_EQ(std::multiset<std::string>(edits.left.begin(), edits.left.end()), left);
            std::set<std::int64_t> joined;
            for (std::size_t place : edits.joined) {
                // Joined facts are given as places in the new rows; they become ids here to
                // compare with the ids written.
                joined.insert(delivery.rows[place].id);
            }
            std::set<std::int64_t> written(delivery.changes.added.begin(), delivery.changes.added.end());
            written.insert(delivery.changes.replaced.begin(), delivery.changes.replaced.end());
            EXPECT_EQ(joined, written);
        }
    }
}

// Rows in three chunks of 1,000, ids 10 apart, each save writing around the chunks' edges: the facts are
// those worked out afresh, only the rows written are worked out, and the chunks of rows the save left
// as they were keep their facts as they were.
TEST(RowChangesTest, ASaveMakesAnewOnlyTheFactsOfTheChunksItWrote) {
    // Places 0 to 2999 get ids 10 to 30000, which leaves nine free ids between neighbours for rows
    // added later.
    const auto idAt = [](std::size_t place) { return std::int64_t(place + 1) * 10; };
    SharedRowsBuilder<ValueRow> built;
    for (std::size_t place = 0; place < 3000; ++place) {
        built.next() = {idAt(place), int(place % 7)};
    }
    const SharedRows<ValueRow> before = built.finish();
    // The cases below are chosen around places 1000 and 2000, and they test edges only if the rows
    // are cut there.
    ASSERT_EQ(before.chunks().size(), 3u);
    // The end place is not included: places(999, 1001) gives ids 10000 and 10010, the last row of
    // the first chunk and the first row of the second.
    const auto places = [&](std::size_t first, std::size_t end) {
        std::vector<std::int64_t> ids;
        for (std::size_t place = first; place < end; ++place) {
            ids.push_back(idAt(place));
        }
        return ids;
    };
    const auto between = [&](std::size_t first, std::size_t end, int each = 1) {  // new ids after those rows
        std::vector<std::int64_t> ids;
        for (std::size_t place = first; place < end; ++place) {
            for (int added = 1; added <= each; ++added) {
                // More than nine per row would run into the next row's id. With two for each of
                // places 1000 to 1999, the middle chunk receives 2,000 new rows.
                ids.push_back(idAt(place) + added);
            }
        }
        return ids;
    };
    struct Save {
        const char* what;
        std::vector<std::int64_t> ids;  // written: rewritten or added
        bool deletes = false;           // else deleted
    };
    const std::vector<Save> saves{
        {"delete the last row of a chunk", places(999, 1000), true},
        {"delete the first row of a chunk", places(1000, 1001), true},
        {"rewrite the rows on both sides of an edge", places(999, 1001)},
        {"add a row between two chunks", between(999, 1000)},
        {"add a row before the first", {5}},
        {"add a row past the last", {idAt(3000)}},
        {"delete most of a chunk, so it takes in its neighbour", places(1100, 1900), true},
        {"delete a whole chunk", places(1000, 2000), true},
        {"add rows until a chunk is cut", between(1000, 2000, 2)},
        {"delete every row", places(0, 3000), true},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        SharedRowsBuilder<ValueRow> written;
        // An id passed without a written row means a deletion, so for deletions the builder is
        // left empty.
        if (!save.deletes) {
            for (std::int64_t id : save.ids) {
                // The starting values are 0 to 6, so 100 makes each rewrite a real change.
                written.next() = {id, 100};
            }
        }
        const SharedRows<ValueRow> after = withChangedRows(before, save.ids, written.finish());
        const RowChanges changes = changesBetween(before, after, save.ids);

        int worked = 0;
        const auto factsOf = [&worked](const ValueRow& row) {
            ++worked;
            // Holds both value and id, so no two rows share a fact: id 10000 with value 100 gives
            // 100,010,000. Ids stay far below a million, and the largest fact still fits an int.
            return row.value * 1'000'000 + int(row.id);
        };
        RowFactsCache<ValueRow, int> cache;
        const FactsList<int> factsBefore = cache.factsOf(before, RowChanges::since(1), factsOf);
        worked = 0;
        // Changes worked out by comparison carry no usable numbers. The cache was filled as
        // delivery 1, so these must follow 1 for it to update its facts and not start again.
        RowChanges numbered = changes;
        numbered.follows = 1;
        numbered.delivery = 2;
        const FactsList<int>& facts = cache.factsOf(after, numbered, factsOf);
        ASSERT_TRUE(cache.followedLast());
        EXPECT_EQ(std::size_t(worked), changes.added.size() + changes.replaced.size());
        std::vector<int> fresh;
        for (const ValueRow& row : after) {
            fresh.push_back(factsOf(row));
        }
        EXPECT_EQ(facts.toVector(), fresh);
        EXPECT_EQ(cache.lastEdits().left.size(), changes.removed.size() + changes.replaced.size());
        EXPECT_EQ(cache.lastEdits().joined.size(), changes.added.size() + changes.replaced.size());

        // Facts are cut into chunks just as the rows are, which lets the loop below compare them
        // by chunk index.
        ASSERT_EQ(facts.chunks().size(), after.chunks().size());
        for (std::size_t chunk = 0; chunk < after.chunks().size(); ++chunk) {
            const auto& rowsBefore = before.chunks();
            // A chunk that was also in the old rows was not touched by the save, though its index
            // may have shifted when a chunk before it was removed or cut.
            const auto kept = std::find(rowsBefore.begin(), rowsBefore.end(), after.chunks()[chunk]);
            if (kept != rowsBefore.end()) {
                // Fact chunks are held by pointer, so this asks for the very same chunk, not a
                // copy with equal contents.
                EXPECT_EQ(facts.chunks()[chunk], factsBefore.chunks()[std::size_t(kept - rowsBefore.begin())])
                    << "chunk " << chunk;
            }
        }
    }
}

// A cache holds one fact per row of a table that may have hundreds of thousands: a new row must not
// double the room its facts take.
TEST(RowChangesTest, ARowAddedGrowsTheFactsByALittle) {
    SharedRowsBuilder<ValueRow> built;
    for (std::int64_t id = 1; id <= 1000; ++id) {
        built.next() = {id, 1};
    }
    const SharedRows<ValueRow> rows = built.finish();
    const auto factsOf = [](const ValueRow& row) { return row.value; };
    RowFactsCache<ValueRow, int> cache;
    cache.factsOf(rows, RowChanges::since(1), factsOf);
    SharedRowsBuilder<ValueRow> added;
    added.next() = {1001, 2};
    // Starts as an empty change from delivery 1, the one the cache holds, and then gets the added
    // id and the next number.
    RowChanges changes = RowChanges::since(1);
    changes.added = {1001};
    changes.delivery = 2;
    const FactsList<int>& facts =
        cache.factsOf(withChangedRows(rows, {1001}, added.finish()), changes, factsOf);
    ASSERT_TRUE(cache.followedLast());
    EXPECT_EQ(facts.size(), 1001u);
    ASSERT_EQ(facts.chunks().size(), 1u);
    // Growth by doubling would take room for 2,000 facts to hold 1,001; the limit leaves slack for
    // about a tenth more.
    EXPECT_LE(facts.chunks()[0]->capacity(), 1100u);
}

}  // namespace
