/*
 * Checks the total and balance worked out from item amounts, postage, deposit and an optional
 * stored total, one table row per combination.
 */
#include "data/OrderTotals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(OrderTotalsTest, PostageAndDepositCountOnlyAboveZeroAndTheBalanceNeverDropsBelowZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<double> items{100, 50};
    const struct {
        const char* name;
        OrderAmounts amounts;
        double total;
        double balance;
    } cases[] = {
        {"postage and deposit", {items, 10, 30}, 160, 130},
        {"negative postage", {items, -5, 30}, 150, 120},
        {"negative deposit", {items, 10, -50}, 160, 160},
        {"absent postage and deposit", {items, std::nullopt, std::nullopt}, 150, 150},
        {"deposit above the total", {items, 10, 500}, 160, 0},
        {"postage not a number", {items, nan, 30}, nan, infinity},
        {"deposit not a number", {items, 10, nan}, 160, infinity},
        {"a stored total beside items", {items, 10, 30, 999}, 160, 130},
        {"no items with a stored total", {{}, 15, 20, 120}, 120, 100},
        {"no items with a negative deposit", {{}, 15, -20, 120}, 120, 120},
        {"no items and no stored total", {{}, 15, 0, std::nullopt}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OrderTotals totals = computeOrderTotals(c.amounts);
        // NaN equals nothing, itself included, so an expected NaN total needs its own check.
        if (std::isnan(c.total)) {
            EXPECT_TRUE(std::isnan(totals.total)) << totals.total;
        } else {
            EXPECT_DOUBLE_EQ(totals.total, c.total);
        }
        EXPECT_DOUBLE_EQ(totals.balance, c.balance);
    }
}

}  // namespace
