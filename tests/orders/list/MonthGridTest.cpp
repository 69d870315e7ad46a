/*
 * Checks the month grid as plain data, without a widget: where the days lie among the cells, and
 * what each day's mark says about the orders due on it. Orders are first turned into facts by
 * orderListFactsOf, then buildMonthGrid counts them per day and compares the days with the today
 * it is given.
 */
#include "orders/list/MonthGrid.h"

#include "OrderRows.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthGridTest, StartsOnMondayWithLeadingEmptyCellsOnly) {
    const struct {
        QDate month;
        int leading;
        int days;
    } cases[] = {
        {QDate(2024, 2, 10), 3, 29},  // Thursday the 1st, leap year
        {QDate(2000, 2, 1), 1, 29},   // divisible by 400
        {QDate(2023, 2, 1), 2, 28},
        {QDate(2100, 2, 1), 0, 28},   // divisible by 100, not by 400; Monday the 1st
        {QDate(2024, 4, 30), 0, 30},  // Monday the 1st
        {QDate(2024, 9, 1), 6, 30},   // Sunday the 1st
        {QDate(2024, 12, 31), 6, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.month.toString(Qt::ISODate)));
        // February 2024 begins on a Thursday, so cells 0 to 2 are empty, cell 3 is the 1st and
        // cell 31 the 29th, 32 in all. Cells 2 and 32 must give invalid dates. With no leading
        // cells the check before the 1st asks for cell -1, which must be invalid too.
        const MonthGrid grid = buildMonthGrid(c.month, {}, QDate(2024, 3, 15));
        EXPECT_EQ(grid.leadingEmptyCells, c.leading);
        EXPECT_EQ(grid.dayCount, c.days);
        EXPECT_EQ(grid.cellCount(), c.leading + c.days);
        EXPECT_FALSE(grid.dayAt(c.leading - 1).isValid());
        EXPECT_EQ(grid.dayAt(c.leading), QDate(c.month.year(), c.month.month(), 1));
        EXPECT_EQ(grid.dayAt(grid.cellCount() - 1).day(), c.days);
        EXPECT_FALSE(grid.dayAt(grid.cellCount()).isValid());
    }
    EXPECT_EQ(monthTitle(QDate(2025, 3, 9)), "2025-03");
}

TEST(MonthGridTest, CountsEveryOrderDueOnADayAndMarksPastDaysWithActiveWork) {
    const QDate today(2024, 3, 15);
    const QDate past(2024, 3, 4);
    // The last two orders share the day number 4 with the past day, but in another month and
    // another year, so they must not be counted there.
    std::vector<OrderSummary> orders{
        orderDue(1, past, QStringLiteral("cancelled")),
        orderDue(2, past, QStringLiteral("picked up")),
        orderDue(3, today, QStringLiteral("not started")),
        orderDue(4, QDate(2024, 4, 4), QStringLiteral("not started")),
        orderDue(5, QDate(2023, 3, 4), QStringLiteral("not started")),
    };
    MonthGrid grid = buildMonthGrid(today, orderListFactsOf(sharedOrders(orders)), today);
    EXPECT_EQ(grid.markOf(past).dueCount, 2);
    EXPECT_FALSE(grid.markOf(past).overdue);
    EXPECT_EQ(grid.markOf(today).dueCount, 1);
    EXPECT_FALSE(grid.markOf(today).overdue);
    EXPECT_EQ(grid.markOf(today.addDays(1)).dueCount, 0);

    // One unfinished order is enough to make the past day overdue; the finished ones still count
    // towards the 3.
    orders.push_back(orderDue(6, past, QStringLiteral("ready")));
    grid = buildMonthGrid(today, orderListFactsOf(sharedOrders(orders)), today);
    EXPECT_EQ(grid.markOf(past).dueCount, 3);
    EXPECT_TRUE(grid.markOf(past).overdue);
}

// A day holds the orders due from its first moment to its last, the month's first and last days too.
TEST(MonthGridTest, ADayHoldsOrdersDueFromItsFirstToItsLastMinute) {
    const QDate today(2024, 3, 15);
    const SharedRows<OrderSummary> orders = sharedOrders({
        orderDue(1, QDate(2024, 2, 29), {}, 0, QTime(23, 59)),
        orderDue(2, QDate(2024, 3, 1), {}, 0, QTime(0, 0)),
        orderDue(3, QDate(2024, 3, 14), {}, 0, QTime(23, 59)),
        orderDue(4, today, {}, 0, QTime(0, 0)),
        orderDue(5, QDate(2024, 3, 31), {}, 0, QTime(23, 59)),
        orderDue(6, QDate(2024, 4, 1), {}, 0, QTime(0, 0)),
    });
    const MonthGrid grid = buildMonthGrid(today, orderListFactsOf(orders), today);
    // The orders on 29 February and 1 April lie a minute or less outside the month and must not
    // appear. An empty status counts as active work, so days 1 and 14 are overdue, while today is
    // not, even for an order due at midnight.
    const struct {
        int day;
        int count;
        bool overdue;
    } cases[] = {{1, 1, true}, {2, 0, false}, {14, 1, true}, {15, 1, false}, {31, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(grid.markOf(QDate(2024, 3, c.day)).dueCount, c.count);
        EXPECT_EQ(grid.markOf(QDate(2024, 3, c.day)).overdue, c.overdue);
    }
}

}  // namespace
