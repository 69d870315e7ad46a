#include "OrderRows.h"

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
    const FactsList<OrderListFacts> facts = orderListFactsOf(cache, after);
    EXPECT_EQ(facts, orderListFactsOf(after));
    ASSERT_EQ(facts.size(), 4u);
    EXPECT_EQ(facts[0].dueTime, noon.addDays(9).toMSecsSinceEpoch());
    EXPECT_FALSE(facts[0].active);
    EXPECT_TRUE(facts[1].completed);
    EXPECT_EQ(facts[2].dueTime, noon.addDays(-4).toMSecsSinceEpoch());
    EXPECT_TRUE(facts[2].active);

    // Order 3 rewritten where it stands, as an edit of an order does; then the same rows read again.
    const SharedRows<OrderSummary> edited = withChangedRows(
        after, {3}, sharedOrders({readOrderDue(3, noon.addDays(-1), QStringLiteral("ready"))}));
    EXPECT_EQ(orderListFactsOf(cache, edited), orderListFactsOf(edited));
    EXPECT_EQ(orderListFactsOf(cache, edited)[1].dueTime, noon.addDays(-1).toMSecsSinceEpoch());
    EXPECT_TRUE(orderListFactsOf(cache, edited)[1].active);
}

// Statuses are worked out once per text in a pass: each text still says what it says alone, whatever
// texts came before it.
TEST(OrderListFactsTest, EachStatusTextSaysWhatItSaysAlone) {
    const QDateTime noon(QDate(2025, 3, 1), QTime(12, 0));
    const QStringList statuses{QStringLiteral("ready"),   QStringLiteral("picked up"), QStringLiteral("Picked up"),
                               QStringLiteral("ready"),   QStringLiteral("Collected"), QStringLiteral("cancelled"),
                               QStringLiteral("picked up"), QString(),                  QStringLiteral("fitting")};
    std::vector<OrderSummary> orders;
    for (const QString& status : statuses) {
        orders.push_back(readOrderDue(std::int64_t(orders.size()) + 1, noon, status));
    }
    const SharedRows<OrderSummary> rows = sharedOrders(orders);
    RowFactsCache<OrderSummary, OrderListFacts> cache;
    const FactsList<OrderListFacts> inOnePass = orderListFactsOf(rows);
    EXPECT_EQ(orderListFactsOf(cache, rows), inOnePass);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(qPrintable(statuses[qsizetype(i)]));
        EXPECT_EQ(inOnePass[i], orderListFactsOf(orders[i]));
    }
}

}  // namespace
