#include "data/sql/ChangedRows.h"
#include "data/sql/TableChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Row {
    std::int64_t id;
    std::string text;
    bool operator==(const Row&) const = default;
};

SharedRows<Row> rowsOf(const std::vector<std::int64_t>& ids, const std::string& text) {
    SharedRowsBuilder<Row> rows;
    for (std::int64_t id : ids) {
        rows.next() = {id, text + std::to_string(id)};
    }
    return rows.finish();
}

TEST(ChangedRowsTest, FreshRowsReplaceJoinOrLeaveInIdOrderAndTheOthersAreShared) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> stored;
        std::vector<std::int64_t> changed;
        std::vector<std::int64_t> stillThere;  // the changed rows the table still has
        std::vector<Row> expected;
    };
    const std::vector<Case> cases = {
        {"appended", {1, 2}, {3}, {3}, {{1, "old1"}, {2, "old2"}, {3, "new3"}}},
        {"replaced", {1, 2, 3}, {2}, {2}, {{1, "old1"}, {2, "new2"}, {3, "old3"}}},
        {"deleted", {1, 2, 3}, {1, 3}, {}, {{2, "old2"}}},
        {"mixed",
         {2, 4, 6},
         {1, 4, 5, 6, 9},
         {1, 4, 5},
         {{1, "new1"}, {2, "old2"}, {4, "new4"}, {5, "new5"}}},
        {"a rolled back insert", {1}, {2}, {}, {{1, "old1"}}},
        {"into nothing", {}, {5, 7}, {5, 7}, {{5, "new5"}, {7, "new7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedRows<Row> stored = rowsOf(c.stored, "old");
        const std::vector<Row> storedBefore = stored.toVector();
        const SharedRows<Row> rows = withChangedRows(stored, c.changed, rowsOf(c.stillThere, "new"));
        EXPECT_EQ(rows.toVector(), c.expected);
        EXPECT_TRUE(isInIdOrder(rows));
        // The old list is untouched, and its rows that did not change are the very same rows.
        EXPECT_EQ(stored.toVector(), storedBefore);
        for (const auto& row : rows.pointers()) {
            const bool changed = std::count(c.changed.begin(), c.changed.end(), row->id) > 0;
            const bool shared = std::count(stored.pointers().begin(), stored.pointers().end(), row) > 0;
            EXPECT_NE(changed, shared) << row->id;
        }
    }
    EXPECT_FALSE(isInIdOrder(rowsOf({1, 3, 2}, "")));
    EXPECT_FALSE(isInIdOrder(rowsOf({1, 1}, "")));
}

// A row that counts the rows alive, to see which are freed.
struct CountedRow {
    std::int64_t id = 0;
    std::string text;
    CountedRow() { ++alive; }
    CountedRow(const CountedRow& other) : id(other.id), text(other.text) { ++alive; }
    CountedRow& operator=(const CountedRow&) = default;
    ~CountedRow() { --alive; }
    static inline int alive = 0;
};

SharedRows<CountedRow> countedRows(const std::vector<std::int64_t>& ids, const std::string& text) {
    SharedRowsBuilder<CountedRow> rows;
    for (std::int64_t id : ids) {
        CountedRow& row = rows.next();
        row.id = id;
        row.text = text;
    }
    return rows.finish();
}

// A program that runs for days saves the same order again and again: every version but the last must
// be freed once no list holds it, and the rows of a list stay readable while it is held.
TEST(ChangedRowsTest, ReplacedRowsAreFreedOnceNoListHoldsThem) {
    {
        SharedRows<CountedRow> rows = countedRows({1, 2, 3}, "first");
        const SharedRows<CountedRow> held = rows;
        for (int save = 0; save < 100; ++save) {
            rows = withChangedRows(rows, {2}, countedRows({2}, "save" + std::to_string(save)));
        }
        // The first three rows share their block; only the last save of row 2 is alive beside them.
        EXPECT_EQ(CountedRow::alive, 4);
        EXPECT_EQ(rows[1].text, "save99");
        EXPECT_EQ(held[1].text, "first");

        rows = withChangedRows(rows, {1, 3}, countedRows({1, 3}, "last"));
        EXPECT_EQ(CountedRow::alive, 6);  // the first block is still held
        EXPECT_EQ(rows[0].text, "last");
        EXPECT_EQ(rows[1].text, "save99");
        EXPECT_EQ(rows[2].text, "last");
        rows = withChangedRows(rows, {}, {});
        EXPECT_EQ(CountedRow::alive, 6);
    }
    EXPECT_EQ(CountedRow::alive, 0);

    SharedRows<CountedRow> rows = countedRows({1, 2, 3}, "first");
    rows = withChangedRows(rows, {1, 2, 3}, countedRows({1, 3}, "last"));  // 2 deleted
    EXPECT_EQ(CountedRow::alive, 2);  // no row of the first block is left
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text, "last");
}

TEST(ChangedRowsTest, AnyRowOutweighsNamedRowsWhenChangesAreCollected) {
    TableChanges held;
    held.addRow("orders", 4);
    held.addRow("orders", 7);
    held.addRow("customers", 1);
    TableChanges later;
    later.addAnyRow("customers");
    later.addRow("order_items", 2);
    held.unite(later);
    held.addRow("customers", 3);

    ASSERT_NE(held.changedRows("orders"), nullptr);
    EXPECT_EQ(*held.changedRows("orders"), QSet<std::int64_t>({4, 7}));
    EXPECT_EQ(held.changedRows("customers"), nullptr);
    EXPECT_TRUE(held.touches("customers"));
    EXPECT_EQ(held.changedRows("measurement_profiles"), nullptr);
    EXPECT_FALSE(held.touches("measurement_profiles"));
    EXPECT_EQ(held.tables(), QSet<QString>({"orders", "customers", "order_items"}));
}

}  // namespace
