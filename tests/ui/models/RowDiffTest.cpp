/*
 * Checks diffRows by carrying out its answer: apply rebuilds the new list from the old one and the
 * two sets of flags, and the result must equal the new ids. A correct rebuild could still drop and
 * add back more rows than needed, so the numbers of rows leaving and joining are checked too.
 */
#include "ui/models/RowDiff.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Applies the diff the way a model does: drops the old rows that do not stay, then puts the new rows
// that did not stay at their places.
std::vector<std::int64_t> apply(const std::vector<std::int64_t>& oldIds,
                                const std::vector<std::int64_t>& newIds, const RowDiff& diff) {
    std::vector<std::int64_t> rows;
    for (std::size_t i = 0; i < oldIds.size(); ++i) {
        if (diff.oldRowStays[i]) {
            rows.push_back(oldIds[i]);
        }
    }
    // Goes upwards, so when row j is put in, the new list's rows before it are already in place.
    // For "one moves back" 1, 3, 4, 5 stay, and putting 2 in at index 3 gives 1, 3, 4, 2, 5.
    for (std::size_t j = 0; j < newIds.size(); ++j) {
        if (!diff.newRowStayed[j]) {
            rows.insert(rows.begin() + std::ptrdiff_t(j), newIds[j]);
        }
    }
    return rows;
}

TEST(RowDiffTest, KeepsTheMostRowsInOrderAndRebuildsTheNewList) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> oldIds;
        std::vector<std::int64_t> newIds;
        // A row that moves counts in both numbers. Reversing three rows can keep just one in
        // order, so two leave and two join.
        int leaving;
        int joining;
    };
    const std::vector<Case> cases = {
        {"the same", {1, 2, 3}, {1, 2, 3}, 0, 0},
        {"from nothing", {}, {1, 2}, 0, 2},
        {"to nothing", {1, 2}, {}, 2, 0},
        {"one joins at the end", {1, 2}, {1, 2, 3}, 0, 1},
        {"one joins in the middle", {1, 3}, {1, 2, 3}, 0, 1},
        {"one leaves", {1, 2, 3, 4}, {1, 3, 4}, 1, 0},
        {"some leave here and there", {1, 2, 3, 4, 5, 6}, {2, 5}, 4, 0},
        {"one moves back", {1, 2, 3, 4, 5}, {1, 3, 4, 2, 5}, 1, 1},
        {"one moves to the front", {1, 2, 3, 4}, {4, 1, 2, 3}, 1, 1},
        {"reversed", {1, 2, 3}, {3, 2, 1}, 2, 2},
        {"all replaced", {1, 2}, {3, 4}, 2, 2},
        {"a repeated id", {1, 1, 2}, {1, 2, 2}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowDiff diff = diffRows(c.oldIds, c.newIds);
        // The sizes are asserted first because apply reads a flag for each id without checking
        // bounds.
        ASSERT_EQ(diff.oldRowStays.size(), c.oldIds.size());
        ASSERT_EQ(diff.newRowStayed.size(), c.newIds.size());
        EXPECT_EQ(apply(c.oldIds, c.newIds, diff), c.newIds);
        EXPECT_EQ(std::count(diff.oldRowStays.begin(), diff.oldRowStays.end(), false), c.leaving);
        EXPECT_EQ(std::count(diff.newRowStayed.begin(), diff.newRowStayed.end(), false), c.joining);
    }
}

}  // namespace
