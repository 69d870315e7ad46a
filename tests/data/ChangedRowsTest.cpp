#include "data/sql/ChangedRows.h"
#include "data/DataPathSizes.h"
#include "data/sql/TableChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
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
        for (const Row& row : rows) {
            const bool changed = std::count(c.changed.begin(), c.changed.end(), row.id) > 0;
            const bool shared =
                std::any_of(stored.begin(), stored.end(), [&row](const Row& old) { return &old == &row; });
            EXPECT_NE(changed, shared) << row.id;
        }
    }
    EXPECT_FALSE(isInIdOrder(rowsOf({1, 3, 2}, "")));
    EXPECT_FALSE(isInIdOrder(rowsOf({1, 1}, "")));
}

// The rows of a table as a plain map holds them, to check the lists made save after save.
class TableAsWritten {
public:
    TableAsWritten(const std::vector<std::int64_t>& ids, const std::string& text) {
        for (std::int64_t id : ids) {
            rows_[id] = text + std::to_string(id);
        }
    }

    void write(const std::vector<std::int64_t>& changed, const std::vector<std::int64_t>& stillThere,
               const std::string& text) {
        for (std::int64_t id : changed) {
            rows_.erase(id);
        }
        for (std::int64_t id : stillThere) {
            rows_[id] = text + std::to_string(id);
        }
    }
    std::vector<Row> rows() const {
        std::vector<Row> rows;
        for (const auto& [id, text] : rows_) {
            rows.push_back({id, text});
        }
        return rows;
    }
    std::vector<std::int64_t> ids() const {
        std::vector<std::int64_t> ids;
        for (const auto& entry : rows_) {
            ids.push_back(entry.first);
        }
        return ids;
    }

private:
    std::map<std::int64_t, std::string> rows_;
};

std::vector<std::int64_t> idRun(std::int64_t first, std::int64_t count, std::int64_t step = 1) {
    std::vector<std::int64_t> ids;
    for (std::int64_t i = 0; i < count; ++i) {
        ids.push_back(first + i * step);
    }
    return ids;
}

// The ids of after that before has not as the very same row: those a save made anew.
template <class R>
std::set<std::int64_t> idsMadeAnew(const SharedRows<R>& before, const SharedRows<R>& after) {
    std::set<const R*> kept;
    for (const R& row : before) {
        kept.insert(&row);
    }
    std::set<std::int64_t> ids;
    for (const R& row : after) {
        if (!kept.count(&row)) {
            ids.insert(row.id);
        }
    }
    return ids;
}

// Whether each chunk of the rows is near its size, so no save copies more rows as the table grows or
// shrinks: none grown past the most, none shrunk below the least unless it is the only one.
template <class R>
bool chunksNearTheirSize(const SharedRows<R>& rows) {
    return std::all_of(rows.chunks().begin(), rows.chunks().end(), [&rows](const auto& chunk) {
        return chunk->rows.size() <= mostRowsPerChunk &&
               (rows.chunks().size() == 1 || chunk->rows.size() >= leastRowsPerChunk);
    });
}

// The rows a list is made of are cut where a save happens to land: a change at a chunk's first or last
// row, between two chunks, or one that empties a chunk or grows one past its size must leave the rows
// the table has, in id order, share every row it did not write and keep the chunks near their size.
TEST(ChangedRowsTest, ChangesAtTheEdgesOfChunksLeaveTheRowsTheTableHas) {
    // Ids 10, 20, ... so rows can join between any two; three chunks as a large read makes them.
    const std::vector<std::int64_t> storedIds = idRun(10, 3000, 10);
    const std::int64_t chunkEnd = 10 * std::int64_t(rowsPerChunk);  // the last id of the first chunk
    struct Case {
        const char* name;
        std::vector<std::int64_t> changed;
        std::vector<std::int64_t> stillThere;
    };
    const std::vector<Case> cases = {
        {"a chunk's first row rewritten", {chunkEnd + 10}, {chunkEnd + 10}},
        {"a chunk's last row rewritten", {chunkEnd}, {chunkEnd}},
        {"a row joining between two chunks", {chunkEnd + 5}, {chunkEnd + 5}},
        {"a row joining before the first", {5}, {5}},
        {"the first and last rows deleted", {10, 30000}, {}},
        {"rows joining past the last, more than a chunk holds", idRun(30010, 2500, 10),
         idRun(30010, 2500, 10)},
        {"a chunk emptied by deletes", idRun(chunkEnd + 10, std::int64_t(rowsPerChunk), 10), {}},
        {"a chunk shrunk to a few rows", idRun(chunkEnd + 40, std::int64_t(rowsPerChunk) - 3, 10), {}},
        {"the last chunk shrunk to a few rows", idRun(2 * chunkEnd + 30, 952, 10), {}},
        {"the rows of two chunks rewritten", idRun(chunkEnd - 50, 200, 5), idRun(chunkEnd - 50, 100, 10)},
        {"every row deleted", storedIds, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedRows<Row> stored = rowsOf(storedIds, "old");
        TableAsWritten table(storedIds, "old");
        const SharedRows<Row> rows = withChangedRows(stored, c.changed, rowsOf(c.stillThere, "new"));
        table.write(c.changed, c.stillThere, "new");
        EXPECT_EQ(rows.toVector(), table.rows());
        EXPECT_EQ(stored.toVector(), TableAsWritten(storedIds, "old").rows());
        const std::set<std::int64_t> madeAnew = idsMadeAnew(stored, rows);
        EXPECT_EQ(madeAnew, std::set<std::int64_t>(c.stillThere.begin(), c.stillThere.end()));
        EXPECT_TRUE(chunksNearTheirSize(rows));
    }
}

// What a save costs follows what it wrote: the list made shares every chunk of rows but the one
// written, however large the table.
TEST(ChangedRowsTest, ASaveOfOneRowMakesOneChunkAnew) {
    const SharedRows<Row> stored = rowsOf(idRun(1, 20000), "old");
    const struct {
        const char* name;
        std::int64_t id;
        bool stillThere;
    } cases[] = {
        {"a new row", 20001, true},
        {"a rewritten row", 10000, true},
        {"a deleted row", 15000, false},
        {"the first row deleted", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedRows<Row> rows = withChangedRows(
            stored, {c.id}, rowsOf(c.stillThere ? std::vector{c.id} : std::vector<std::int64_t>(), "new"));
        ASSERT_EQ(rows.chunks().size(), stored.chunks().size());
        std::size_t sharedChunks = 0;
        for (std::size_t chunk = 0; chunk < rows.chunks().size(); ++chunk) {
            sharedChunks += rows.chunks()[chunk] == stored.chunks()[chunk];
        }
        EXPECT_EQ(sharedChunks, stored.chunks().size() - 1);
    }
}

// Random saves of every kind, one after another, as a program open for days makes them: each list is
// the table as written, shares every row the save did not write, and keeps its chunks near their size.
TEST(ChangedRowsTest, ManySavesInARowLeaveTheRowsTheTableHas) {
    std::mt19937 random(11);
    const auto pick = [&random](std::int64_t below) {
        return std::uniform_int_distribution<std::int64_t>(0, below - 1)(random);
    };
    TableAsWritten table(idRun(3, 5000, 3), "first");
    SharedRows<Row> rows = rowsOf(idRun(3, 5000, 3), "first");
    std::int64_t nextId = 3 * 5000 + 3;
    for (int save = 0; save < 300; ++save) {
        const std::vector<std::int64_t> ids = table.ids();
        std::set<std::int64_t> changed;
        std::set<std::int64_t> gone;
        const std::int64_t kind = ids.empty() ? 0 : pick(4);
        std::string what;
        if (kind == 0) {
            what = "rows added at the end";
            for (std::int64_t n = 1 + pick(100); n > 0; --n) {
                changed.insert(nextId++);
            }
        } else if (kind == 1) {
            what = "rows joining between others";
            for (int n = 0; n < 20; ++n) {
                changed.insert(ids[std::size_t(pick(std::int64_t(ids.size())))] + 1);
            }
        } else if (kind == 2) {
            what = "rows rewritten";
            for (int n = 0; n < 20; ++n) {
                changed.insert(ids[std::size_t(pick(std::int64_t(ids.size())))]);
            }
        } else {
            what = "a run of rows deleted";
            const std::size_t first = std::size_t(pick(std::int64_t(ids.size())));
            const std::size_t end = std::min(ids.size(), first + 1 + std::size_t(pick(100)));
            changed.insert(ids.begin() + std::ptrdiff_t(first), ids.begin() + std::ptrdiff_t(end));
            gone = changed;
        }
        SCOPED_TRACE("save " + std::to_string(save) + ": " + what);
        std::vector<std::int64_t> stillThere;
        std::set_difference(changed.begin(), changed.end(), gone.begin(), gone.end(),
                            std::back_inserter(stillThere));
        const std::string text = "save" + std::to_string(save) + "-";
        const SharedRows<Row> before = rows;
        rows = withChangedRows(rows, std::vector<std::int64_t>(changed.begin(), changed.end()),
                               rowsOf(stillThere, text));
        table.write(std::vector<std::int64_t>(changed.begin(), changed.end()), stillThere, text);
        ASSERT_EQ(rows.toVector(), table.rows());
        ASSERT_EQ(idsMadeAnew(before, rows), std::set<std::int64_t>(stillThere.begin(), stillThere.end()));
        ASSERT_TRUE(chunksNearTheirSize(rows));
    }
}

// Rows are found by place and by id, and walked either way, the same across the ends of chunks as
// within one, also in a list whose chunks saves have left of uneven sizes.
TEST(ChangedRowsTest, RowsAreFoundAndWalkedAcrossTheEndsOfChunks) {
    const std::vector<std::int64_t> storedIds = idRun(2, 4000, 2);
    TableAsWritten table(storedIds, "old");
    SharedRows<Row> rows = rowsOf(storedIds, "old");
    const std::vector<std::vector<std::int64_t>> deletes = {idRun(2100, 700, 2), idRun(5000, 3, 2), {8000}};
    for (const auto& ids : deletes) {
        rows = withChangedRows(rows, ids, {});
        table.write(ids, {}, "");
    }
    // The first chunk grows to near twice its size, the last is cut.
    for (const std::vector<std::int64_t>& ids : {idRun(3, 900, 2), idRun(8001, 1500)}) {
        rows = withChangedRows(rows, ids, rowsOf(ids, "new"));
        table.write(ids, ids, "new");
    }
    ASSERT_GT(rows.chunks().front()->rows.size(), rowsPerChunk);
    ASSERT_GT(rows.chunks().size(), 3u);

    const std::vector<Row> expected = table.rows();
    ASSERT_EQ(rows.size(), expected.size());
    const auto n = std::ptrdiff_t(expected.size());
    auto walked = rows.end();
    for (std::ptrdiff_t place = n - 1; place >= 0; --place) {
        SCOPED_TRACE(place);
        const Row& row = expected[std::size_t(place)];
        ASSERT_EQ(rows[std::size_t(place)], row);
        ASSERT_EQ(*(rows.begin() + place), row);
        ASSERT_EQ(*(rows.end() - (n - place)), row);
        ASSERT_EQ((rows.begin() + place) - rows.begin(), place);
        ASSERT_EQ(*--walked, row);
        ASSERT_TRUE(rows.begin() + place < rows.end());
        ASSERT_EQ(placeOfId(rows, row.id), std::size_t(place));
        // An id no row has would join after this row.
        ASSERT_EQ(placeOfId(rows, row.id + 1), std::size_t(place + 1));
    }
    EXPECT_EQ(walked, rows.begin());
    EXPECT_EQ(placeOfId(rows, 0), 0u);
    EXPECT_EQ(rowWithId(rows, 2100), nullptr);
    EXPECT_EQ(rowWithId(rows, 9500)->id, 9500);
}

// A result out of id order is put in id order without copying a row: the sorted list holds the very
// rows, and their blocks, after the list it was sorted from is gone.
TEST(ChangedRowsTest, RowsOutOfIdOrderAreSortedWithoutACopy) {
    std::vector<std::int64_t> descending = idRun(1, 3000);
    std::reverse(descending.begin(), descending.end());
    SharedRows<Row> sorted;
    std::set<const Row*> addresses;
    {
        const SharedRows<Row> rows = rowsOf(descending, "row");
        for (const Row& row : rows) {
            addresses.insert(&row);
        }
        sorted = sortedById(rows);
    }
    EXPECT_EQ(sorted.toVector(), TableAsWritten(descending, "row").rows());
    EXPECT_TRUE(std::all_of(sorted.begin(), sorted.end(), [&](const Row& row) { return addresses.count(&row) > 0; }));
    EXPECT_TRUE(chunksNearTheirSize(sorted));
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

// A large list's blocks span the ends of its chunks: once every row of a block was rewritten or
// deleted, whichever chunks held it, the block is freed.
TEST(ChangedRowsTest, RowsOfALargeListAreFreedOnceNoChunkHoldsThem) {
    {
        SharedRows<CountedRow> rows = countedRows(idRun(1, 5000), "first");
        for (std::int64_t first = 1; first <= 5000; first += 200) {
            rows = withChangedRows(rows, idRun(first, 200), countedRows(idRun(first, 200), "again"));
        }
        EXPECT_EQ(CountedRow::alive, 5000);
        rows = withChangedRows(rows, idRun(1, 4000), {});
        EXPECT_EQ(CountedRow::alive, 1000);
        EXPECT_EQ(rows[0].id, 4001);
        EXPECT_EQ(rows[0].text, "again");
    }
    EXPECT_EQ(CountedRow::alive, 0);
}

// What writes did to each row, collected over a transaction or several reports: later changes of a
// row fold into what was noted, a reset of a table outweighs its rows, and a table with more rows than
// are listed is reset.
TEST(ChangedRowsTest, ChangesCollectedTellWhatTheWritesDidToEachRowAllTold) {
    TableChanges held;
    held.note("orders", 4, RowChange::added);
    held.note("orders", 4, RowChange::replaced);  // still added
    held.note("orders", 5, RowChange::added);
    held.note("orders", 7, RowChange::replaced);
    held.note("orders", 8, RowChange::removed);
    held.note("customers", 1, RowChange::replaced);
    TableChanges later;
    later.reset("customers");
    later.note("orders", 5, RowChange::removed);  // never there
    later.note("orders", 7, RowChange::removed);
    later.note("orders", 8, RowChange::added);    // there again: replaced
    later.note("order_items", 2, RowChange::added);
    held.then(later);
    held.note("customers", 3, RowChange::added);

    ASSERT_NE(held.changedRows("orders"), nullptr);
    EXPECT_EQ(RowChanges::of(*held.changedRows("orders")),
              (RowChanges{.reset = false, .added = {4}, .replaced = {8}, .removed = {7}}));
    EXPECT_EQ(held.changedRows("customers"), nullptr);
    EXPECT_TRUE(held.touches("customers"));
    EXPECT_EQ(held.changedRows("measurement_profiles"), nullptr);
    EXPECT_FALSE(held.touches("measurement_profiles"));
    EXPECT_EQ(held.tables(), QSet<QString>({"orders", "customers", "order_items"}));

    TableChanges wide;
    for (std::int64_t id = 1; id <= std::int64_t(DataPathSizes::mostListedRows); ++id) {
        wide.note("orders", id, RowChange::replaced);
    }
    EXPECT_NE(wide.changedRows("orders"), nullptr);
    wide.note("orders", 0, RowChange::removed);
    EXPECT_EQ(wide.changedRows("orders"), nullptr);
    EXPECT_TRUE(wide.touches("orders"));
}

}  // namespace
