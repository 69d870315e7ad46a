/*
 * Checks which orders a range lists and in what sequence, on rows built in memory. The filter
 * works on the facts of the rows and returns positions, which idsAt turns into ids for comparison.
 * The last test also checks that days are read in the current time zone.
 */
#include "orders/list/OrderListCounts.h"
#include "orders/list/OrderRangeFilter.h"

#include "OrderRows.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<std::int64_t>;

// Must stay above the rows below, whose initialiser uses it: globals of one file are initialised
// in the order they are defined.
const QDate today(2024, 3, 15);

// Given in an order unlike any sorted one, so the tests see the sort.
const SharedRows<OrderSummary> orders = sharedOrders({
    orderDue(1, today.addDays(8)),
    orderDue(2, today.addDays(3), QStringLiteral("cancelled")),
    orderDue(3, today.addDays(-1), QStringLiteral("ready")),
    orderDue(4, today.addDays(7)),
    orderDue(5, today, QStringLiteral("in progress")),
    orderDue(6, today.addDays(-1), QStringLiteral("picked up")),
    orderDue(7, today.addDays(-30), QStringLiteral("pattern")),
    orderDue(8, today.addDays(30), QStringLiteral("picked up")),
    orderDue(9, today.addDays(31)),
});

// Orders 7 and 3 are late and active, so each window starts with them; 6 is as late as 3 but
// picked up, so it is left out. The cancelled 2 is due inside the window and stays. Order 1, on
// day 8, needs the 14-day window, 8 the 30-day one, and 9, on day 31, fits none.
TEST(OrderRangeFilterTest, WindowsListActiveOverdueOrdersFirstThenEveryOrderDueInTheWindow) {
    const struct {
        OrdersRange range;
        Ids expected;
    } cases[] = {
        {OrdersRange::next7Days, {7, 3, 5, 2, 4}},
        {OrdersRange::next14Days, {7, 3, 5, 2, 4, 1}},
        {OrdersRange::next30Days, {7, 3, 5, 2, 4, 1, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.range));
        EXPECT_EQ(idsAt(orders, filterOrdersByRange(orderListFactsOf(orders), c.range, {}, today)),
                  c.expected);
    }
}

TEST(OrderRangeFilterTest, PickedRangeKeepsBothEndsAndLiftsNoOverdueOrder) {
    const DateRange days{today.addDays(-1), today.addDays(3)};
    // Order 7 is active and 30 days late, yet stays out. Orders 3 and 6 are both due at noon
    // yesterday and keep their arrival order.
    EXPECT_EQ(
        idsAt(orders, filterOrdersByRange(orderListFactsOf(orders), OrdersRange::customRange, days, today)),
        (Ids{3, 6, 5, 2}));
    const DateRange oneDay{today.addDays(7), today.addDays(7)};
    EXPECT_EQ(
        idsAt(orders, filterOrdersByRange(orderListFactsOf(orders), OrdersRange::customRange, oneDay, today)),
        Ids{4});
}

TEST(OrderRangeFilterTest, SortsByDueTimeWithinADayAndKeepsArrivalOrderForEqualTimes) {
    const SharedRows<OrderSummary> sameDay = sharedOrders({
        orderDue(1, today, {}, 0, QTime(18, 0)),
        orderDue(2, today, {}, 0, QTime(9, 0)),
        orderDue(3, today, {}, 0, QTime(18, 0)),
        orderDue(4, today, {}, 0, QTime(0, 0)),
    });
    EXPECT_EQ(
        idsAt(sameDay, filterOrdersByRange(orderListFactsOf(sameDay), OrdersRange::next7Days, {}, today)),
        (Ids{4, 2, 1, 3}));
    // The sign follows the usual comparison rule: 9:00 against 18:00 is negative, the reverse
    // positive, and equal times give 0.
    EXPECT_LT(compareOrdersByDueDate(sameDay[1], sameDay[0]), 0);
    EXPECT_GT(compareOrdersByDueDate(sameDay[0], sameDay[1]), 0);
    EXPECT_EQ(compareOrdersByDueDate(sameDay[0], sameDay[2]), 0);
}

TEST(OrderRangeFilterTest, TheWindowEndsOnItsLastCalendarDayWhateverTheTimeOfDay) {
    const SharedRows<OrderSummary> edges = sharedOrders({
        orderDue(1, today.addDays(7), {}, 0, QTime(23, 59)),
        orderDue(2, today.addDays(8), {}, 0, QTime(0, 0)),
        orderDue(3, today, {}, 0, QTime(0, 0)),
        orderDue(4, today.addDays(-1), {}, 0, QTime(23, 59)),
    });
    // Order 1 at 23:59 on day 7 is in, while 2, one minute later, is out. Order 4 is due a minute
    // before today begins and is listed as overdue.
    EXPECT_EQ(idsAt(edges, filterOrdersByRange(orderListFactsOf(edges), OrdersRange::next7Days, {}, today)),
              (Ids{4, 3, 1}));
}

// Facts hold due times, not days: the days they fall on are those of the zone in force when the list is
// filtered, also for facts worked out in another zone.
TEST(OrderRangeFilterTest, OrdersFallOnTheDaysOfTheZoneInForce) {
    // 10:00 on 1 March in Kuala Lumpur is the evening of 28 February in New York.
    const QDate first(2025, 3, 1);
    // The due time is taken in the zone the test starts in, so the row and its facts have to be
    // made before the zone is switched below.
    const SharedRows<OrderSummary> due = sharedOrders({orderDue(1, first, {}, 0, QTime(10, 0))});
    const FactsList<OrderListFacts> facts = orderListFactsOf(due);
    const auto shownOn = [&facts](const QDate& day) {
        return filterOrdersByRange(facts, OrdersRange::customRange, {day, day}, day).size();
    };
    EXPECT_EQ(shownOn(first), 1u);
    EXPECT_EQ(countOrders(facts, first).overdue, 0);
    // Holds until the test ends. The facts are not worked out again, so the order can only change
    // its day, and become overdue on 1 March, by its due time being read in the new zone.
    const ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(shownOn(first), 0u);
    EXPECT_EQ(shownOn(first.addDays(-1)), 1u);
    EXPECT_EQ(countOrders(facts, first).overdue, 1);
}

}  // namespace
