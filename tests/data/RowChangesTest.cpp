#include "support/RandomWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    std::int64_t id = 0;
    int value = 0;
    bool operator==(const Row&) const = default;
};

Row randomRow(std::int64_t id, std::mt19937& random) {
    return {id, std::uniform_int_distribution<int>(0, 9)(random)};
}

// What a reader that took only the last of two deliveries must be told: the rows that came, went or
// were written between the first rows and the last.
RowChanges changesFromTo(const SharedRows<Row>& first, const SharedRows<Row>& last, const RowChanges& a,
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
    RandomWrites<Row> writes(5, randomRow, 7);
    for (int step = 0; step < 200; ++step) {
        const SharedRows<Row> first = writes.rows();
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

}  // namespace
