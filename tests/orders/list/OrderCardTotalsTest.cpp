/*
 * Checks from a table of cases how an order card's total and balance follow from its items' line
 * totals, the stored total, the postage and the deposit.
 */
#include "orders/list/OrderCardTotals.h"

#include "support/RowPointers.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderCardTotalsTest, SumsItemsWithPostageOrTakesTheStoredTotal) {
    // Items outweigh a stored total: 50 + 30 with postage 10 gives 90, not 999, and a deposit of
    // 100 leaves 0 rather than -10. Negative postage or deposit counts as 0. Without items the
    // stored 120 stands, with no postage added.
    const struct {
        std::vector<double> lineTotals;
        std::optional<double> storedTotal;
        double postage;
        double deposit;
        double total;
        double balance;
    } cases[] = {
        {{50, 30}, 999, 10, 100, 90, 0},
        {{50, 30}, std::nullopt, 10, 20, 90, 70},
        {{50, 30}, std::nullopt, -10, -20, 80, 80},
        {{}, 120, 15, 20, 120, 100},
        {{}, std::nullopt, 15, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        OrderSummary order;
        order.totalPrice = c.storedTotal;
        order.postageFee = c.postage;
        order.deposit = c.deposit;
        std::vector<OrderItemSummary> items;
        for (double lineTotal : c.lineTotals) {
            OrderItemSummary item;
            item.lineTotal = lineTotal;
            items.push_back(item);
        }
        const OrderTotals totals = orderCardTotals(order, pointersTo(items));
        EXPECT_DOUBLE_EQ(totals.total, c.total);
        EXPECT_DOUBLE_EQ(totals.balance, c.balance);
    }
}

}  // namespace
