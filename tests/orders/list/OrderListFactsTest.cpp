#include "OrderRows.h"
#include "support/ScopedTimeZone.h"

#include "data/schema/LocalTimeCache.h"
#include "data/sql/ChangedRows.h"
#include "orders/list/OrderListFacts.h"

#include <gtest/gtest.h>

namespace {

// Due at a moment as the database hands it out: fixed at the offset the zone had when it was read.
OrderSummary readOrderDue(std::int64_t id, const QDateTime& due, const QString& status = QStringLiteral("cutting")) {
    OrderSummary order = orderDue(id, due.date(), status, 0, due.time());
    order.dueDate = LocalTimeCache::current().fromSecsSinceEpoch(due.toSecsSinceEpoch());
    return order;
}

// A save replaces, adds and deletes rows: the facts after it are those of the rows as they are now,
// also for a row rewritten under an id whose row before was unchanged until then.
TEST(OrderListFactsTest, FactsAfterWritesAreThoseOfTheRowsAsTheyAreNow) {
    const QDateTime noon(QDate(2025, 3, 1), QTime(12, 0));
    const SharedRows<OrderSummary> before = sharedOrders(
        {readOrderDue(1, noon), readOrderDue(2, noon.addDays(1)),
         readOrderDue(3, noon.addDays(2), QStringLiteral("picked up")), readOrderDue(5, noon.addDays(3))});
    RowFactsCache<OrderSummary, OrderListFacts> cache;
    EXPECT_EQ(orderListFactsOf(cache, before), orderListFactsOf(before));

    // Order 1 deleted, order 2 rewritten, order 4 added.
    const SharedRows<OrderSummary> written = sharedOrders(
        {readOrderDue(2, noon.addDays(9), QStringLiteral("cancelled")), readOrderDue(4, noon.addDays(-4))});
    const SharedRows<OrderSummary> after = withChangedRows(before, {1, 2, 4}, written);
    const std::vector<OrderListFacts> facts = orderListFactsOf(cache, after);
    EXPECT_EQ(facts, orderListFactsOf(after));
    ASSERT_EQ(facts.size(), 4u);
    EXPECT_EQ(facts[0].dueDay, QDate(2025, 3, 10));
    EXPECT_FALSE(facts[0].active);
    EXPECT_TRUE(facts[1].completed);
    EXPECT_EQ(facts[2].dueDay, QDate(2025, 2, 25));
    EXPECT_TRUE(facts[2].active);

    // Order 3 rewritten where it stands, as an edit of an order does; then the same rows read again.
    const SharedRows<OrderSummary> edited = withChangedRows(
        after, {3}, sharedOrders({readOrderDue(3, noon.addDays(-1), QStringLiteral("ready"))}));
    EXPECT_EQ(orderListFactsOf(cache, edited), orderListFactsOf(edited));
    EXPECT_EQ(orderListFactsOf(cache, edited)[1].dueDay, QDate(2025, 2, 28));
    EXPECT_TRUE(orderListFactsOf(cache, edited)[1].active);
}

// Rows keep the offset they were read with; once a read finds the zone changed, the due days are those
// of the new zone although no row changed.
TEST(OrderListFactsTest, DueDaysFollowAChangeOfTimeZone) {
    // Due at 10:00 in Kuala Lumpur: the evening before in New York.
    const SharedRows<OrderSummary> rows =
        sharedOrders({readOrderDue(1, QDateTime(QDate(2025, 3, 1), QTime(10, 0)))});
    RowFactsCache<OrderSummary, OrderListFacts> cache;
    EXPECT_EQ(orderListFactsOf(cache, rows).front().dueDay, QDate(2025, 3, 1));
    {
        const ScopedTimeZone newYork("America/New_York");
        LocalTimeCache::current().checkZone();  // as the next result read does
        EXPECT_EQ(orderListFactsOf(cache, rows).front().dueDay, QDate(2025, 2, 28));
    }
    LocalTimeCache::current().checkZone();
}

}  // namespace
