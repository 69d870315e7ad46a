/*
 * Checks the active, picked-up and overdue counts for a fixed set of orders and for none.
 */
#include "orders/list/OrderListCounts.h"

#include "OrderRows.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderListCountsTest, CountsActiveCompletedAndOverdueOverEveryOrder) {
    const QDate today(2024, 3, 15);
    const SharedRows<OrderSummary> orders = sharedOrders({
        orderDue(1, today.addDays(-1), QStringLiteral("ready")),
        orderDue(2, today.addDays(-1), QStringLiteral("picked up")),
        orderDue(3, today, QStringLiteral("new")),
        orderDue(4, today.addDays(7)),
        orderDue(5, today.addDays(8), QStringLiteral("collected")),
        orderDue(6, today.addDays(-3), QStringLiteral("cancelled")),
        orderDue(7, today.addDays(-40), QStringLiteral("fitting")),
    });
    // Orders 1, 3, 4 and 7 are active, 2 and 5 picked up, and the cancelled 6 counts nowhere. Only
    // 1 and 7 are overdue: due today is not late yet.
    EXPECT_EQ(countOrders(orderListFactsOf(orders), today),
              (OrderListCounts{.active = 4, .pickedUp = 2, .overdue = 2}));
    EXPECT_EQ(countOrders({}, today), OrderListCounts{});
}

}  // namespace
