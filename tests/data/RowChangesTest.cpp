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

ValueRow randomRow(std::int64_t id, std::mt19937& random) {
    return {id, std::uniform_int_distribution<int>(0, 9)(random)};
}

// What a reader that took only the last of two deliveries must be told: the rows that came, went or
// were written between the first rows and the last.
RowChanges changesFromTo(const SharedRows<ValueRow>& first, const SharedRows<ValueRow>& last, const RowChanges& a,
                         const RowChanges& b) {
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
        const SharedRows<ValueRow> first = writes.rows();
        const auto a = writes.next();
        const auto b = writes.next();
        SCOPED_TRACE(a.what + "then " + b.what);
        RowChanges both = a.changes;
        both.then(b.changes);
        EXPECT_EQ(both, changesFromTo(first, b.rows, a.changes, b.changes));
    }
    RowChanges unknownFirst = RowChanges::unknown();
    unknownFirst.then(RowChanges::none());
    EXPECT_TRUE(unknownFirst.everyRow);
    RowChanges unknownLast = RowChanges::none();
    unknownLast.then(RowChanges::unknown());
    EXPECT_TRUE(unknownLast.everyRow);
}

// Facts followed through random writes are those worked out afresh, only the rows written are
// worked out, and the edits told say which facts left and which joined.
TEST(RowChangesTest, FactsFollowingWritesAreThoseWorkedOutAfresh) {
    int worked = 0;
    const auto factsOf = [&worked](const ValueRow& row) {
        ++worked;
        return std::to_string(row.id) + ":" + std::to_string(row.value);
    };
    RandomWrites<ValueRow> writes(40, randomRow, 11);
    RowFactsCache<ValueRow, std::string> cache;
    cache.factsOf(writes.rows(), factsOf);
    for (int step = 0; step < 300; ++step) {
        const SharedRows<ValueRow> before = writes.rows();
        const std::vector<std::string> factsBefore = cache.factsOf(before, RowChanges::none(), factsOf);
        const auto delivery = writes.next();
        SCOPED_TRACE(delivery.what);
        worked = 0;
        const std::vector<std::string> facts = cache.factsOf(delivery.rows, delivery.changes, factsOf);
        EXPECT_EQ(std::size_t(worked), delivery.changes.added.size() + delivery.changes.replaced.size());
        std::vector<std::string> fresh;
        for (const ValueRow& row : delivery.rows) {
            fresh.push_back(factsOf(row));
        }
        ASSERT_EQ(facts, fresh);
        ASSERT_TRUE(cache.followedLast());

        std::multiset<std::string> left;
        for (const auto* ids : {&delivery.changes.removed, &delivery.changes.replaced}) {
            for (std::int64_t id : *ids) {
                left.insert(factsBefore[placeOfId(before, id)]);
            }
        }
        const auto& edits = cache.lastEdits();
        EXPECT_EQ(std::multiset<std::string>(edits.left.begin(), edits.left.end()), left);
        std::set<std::int64_t> joined;
        for (std::size_t place : edits.joined) {
            joined.insert(delivery.rows[place].id);
        }
        std::set<std::int64_t> written(delivery.changes.added.begin(), delivery.changes.added.end());
        written.insert(delivery.changes.replaced.begin(), delivery.changes.replaced.end());
        EXPECT_EQ(joined, written);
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
    cache.factsOf(rows, factsOf);
    SharedRowsBuilder<ValueRow> added;
    added.next() = {1001, 2};
    RowChanges changes = RowChanges::none();
    changes.added = {1001};
    const std::vector<int>& facts = cache.factsOf(withChangedRows(rows, {1001}, added.finish()), changes, factsOf);
    ASSERT_TRUE(cache.followedLast());
    EXPECT_EQ(facts.size(), 1001u);
    EXPECT_LE(facts.capacity(), 1100u);
}

}  // namespace
