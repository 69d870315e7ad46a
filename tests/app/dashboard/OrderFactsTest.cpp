#include "DashboardRows.h"
#include "support/RandomWrites.h"
#include "support/ScopedTimeZone.h"

#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/OrderFacts.h"
#include "data/schema/LocalTimeCache.h"
#include "data/sql/ChangedRows.h"

#include <gtest/gtest.h>

namespace {

// Times as the database hands them out: fixed at the offset the zone had when they were read.
QDateTime readAt(const QDateTime& local) {
    return LocalTimeCache::current().fromSecsSinceEpoch(local.toSecsSinceEpoch());
}

SharedRows<OrderSummary> rowsOf(const std::vector<WantedOrder>& wanted) {
    SharedRowsBuilder<OrderSummary> rows(wanted.size());
    for (const WantedOrder& each : wanted) {
        OrderSummary& order = rows.next();
        order = makeOrder(each);
        order.dueDate = readAt(order.dueDate);
        if (order.datePlaced) {
            order.datePlaced = readAt(*order.datePlaced);
        }
    }
    return rows.finish();
}

// A save replaces, adds and deletes rows: the facts after it are those of the rows as they are now, also
// for a row rewritten under an id whose row before was unchanged until then.
TEST(OrderFactsTest, FactsAfterWritesAreThoseOfTheRowsAsTheyAreNow) {
    const SharedRows<OrderSummary> before = rowsOf({{.id = 1, .placed = QDate(2024, 5, 2)},
                                             {.id = 2, .due = QDate(2025, 1, 9), .status = "ready"},
                                             {.id = 3, .status = "picked up"}});
    OrderFactsCache cache;
    EXPECT_EQ(cache.factsOf(before), orderFactsOf(before));

    // Order 1 deleted, order 2 rewritten, order 4 added.
    const SharedRows<OrderSummary> written = rowsOf({{.id = 2, .placed = QDate(2023, 7, 30), .status = "cancelled"},
                                              {.id = 4, .due = QDate(2026, 2, 1), .status = "cutting"}});
    const SharedRows<OrderSummary> after = withChangedRows(before, {1, 2, 4}, written);
    const FactsList<OrderFacts> facts = cache.factsOf(after);
    EXPECT_EQ(facts, orderFactsOf(after));
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_EQ(facts[0].year, 2023);
    EXPECT_FALSE(facts[0].active);
    EXPECT_TRUE(facts[2].active);
    EXPECT_EQ(facts[2].dueDay, QDate(2026, 2, 1));
}

// The years are kept between saves: after each write they are those a walk over every order finds.
TEST(OrderFactsTest, YearsAfterWritesAreThoseOfTheOrdersAsTheyAreNow) {
    SharedRows<OrderSummary> rows = rowsOf({{.id = 1, .placed = QDate(2024, 5, 2)},
                                     {.id = 2, .placed = QDate(2025, 1, 9)},
                                     {.id = 3, .placed = QDate(2025, 3, 1)}});
    OrderFactsCache cache;
    cache.factsOf(rows);
    EXPECT_EQ(cache.years(2030), (std::vector<int>{2025, 2024}));
    const struct {
        const char* name;
        std::vector<std::int64_t> changed;
        std::vector<WantedOrder> written;
        std::vector<int> years;
    } writes[] = {
        {"an order edited within its year", {2}, {{.id = 2, .placed = QDate(2025, 2, 9)}}, {2025, 2024}},
        {"the only order of a year moved to another", {1}, {{.id = 1, .placed = QDate(2025, 5, 2)}}, {2025}},
        {"an order moved to a new year", {3}, {{.id = 3, .placed = QDate(2023, 12, 31)}}, {2025, 2023}},
        {"a new order", {4}, {{.id = 4, .placed = QDate(2026, 1, 1)}}, {2026, 2025, 2023}},
        {"an order deleted", {3}, {}, {2026, 2025}},
        {"every order deleted", {1, 2, 4}, {}, {2030}},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        rows = withChangedRows(rows, write.changed, rowsOf(write.written));
        cache.factsOf(rows);
        EXPECT_EQ(cache.years(2030), write.years);
        EXPECT_EQ(cache.years(2030), dashboardYears(orderFactsOf(rows), 2030));
    }
}

// Found from the orders' moments before their facts are worked out, it must be the lowest id of the
// year the facts put first: the home screen reads that year's items from it.
TEST(OrderFactsTest, TheLatestYearsLowestIdIsTheOneTheFactsFind) {
    const struct {
        const char* name;
        std::vector<WantedOrder> orders;
        std::optional<std::int64_t> lowest;
    } shops[] = {
        {"no orders", {}, std::nullopt},
        {"years one after another",
         {{.id = 1, .placed = QDate(2024, 12, 31)}, {.id = 2, .placed = QDate(2025, 1, 1)},
          {.id = 3, .placed = QDate(2025, 6, 1)}},
         2},
        {"an early order moved into the latest year",
         {{.id = 1, .placed = QDate(2024, 3, 1)}, {.id = 2, .placed = QDate(2025, 2, 1)},
          {.id = 3, .placed = QDate(2024, 5, 1)}, {.id = 4, .placed = QDate(2025, 1, 9)}},
         2},
        {"the latest order not the last by id",
         {{.id = 1, .placed = QDate(2025, 3, 1)}, {.id = 2, .placed = QDate(2026, 1, 2)},
          {.id = 3, .placed = QDate(2025, 12, 30)}},
         2},
        {"due dates where nothing was placed",
         {{.id = 1, .due = QDate(2024, 11, 1)}, {.id = 2, .due = QDate(2025, 1, 1)}, {.id = 3, .placed = QDate(2024, 2, 2)}},
         2},
    };
    for (const auto& shop : shops) {
        SCOPED_TRACE(shop.name);
        const SharedRows<OrderSummary> rows = rowsOf(shop.orders);
        EXPECT_EQ(lowestOrderIdOfLatestYear(rows), shop.lowest);
        OrderFactsCache cache;
        cache.factsOf(rows);
        EXPECT_EQ(lowestOrderIdOfLatestYear(rows), cache.lowestOrderIdOf(cache.years(2030).front()));
    }
}

// Told what each delivery changed, the facts and the years follow orders added, rewritten and deleted
// at random, and are those worked out afresh.
TEST(OrderFactsTest, FactsAndYearsFollowingRandomWritesAreThoseWorkedOutAfresh) {
    const char* const statuses[] = {"not started", "cutting", "ready", "picked up", "cancelled"};
    // A few orders in one chunk of rows, and enough for several chunks.
    for (const int firstOrders : {30, 2500}) {
        SCOPED_TRACE(firstOrders);
        RandomWrites<OrderSummary> writes(
            firstOrders,
            [&statuses](std::int64_t id, std::mt19937& random) {
                const auto below = [&random](int n) {
                    return std::uniform_int_distribution<int>(0, n - 1)(random);
                };
                return rowsOf({{.id = id,
                                .placed = below(8) == 0 ? QDate() : QDate(2021, 1, 1).addDays(below(1500)),
                                .due = QDate(2022, 1, 1).addDays(below(1500)),
                                .status = statuses[below(5)]}})[0];
            },
            13);
        OrderFactsCache cache;
        cache.factsOf(writes.rows(), writes.changes());
        for (int step = 0; step < 200; ++step) {
            // Now and then every row read again.
            const auto delivery = step % 50 == 49 ? writes.reset() : writes.next();
            SCOPED_TRACE(delivery.what);
            ASSERT_EQ(cache.factsOf(delivery.rows, delivery.changes), orderFactsOf(delivery.rows));
            EXPECT_EQ(cache.years(2030), dashboardYears(orderFactsOf(delivery.rows), 2030));
        }
    }
}

// Rows keep the offset they were read with; once a read finds the zone changed, the days are those of
// the new zone although no row changed.
TEST(OrderFactsTest, DaysFollowAChangeOfTimeZone) {
    // Placed at 10:00 in Kuala Lumpur: the evening before in New York.
    const SharedRows<OrderSummary> rows = rowsOf({{.id = 1, .placed = QDate(2025, 3, 1)}});
    OrderFactsCache cache;
    EXPECT_EQ(cache.factsOf(rows)[0].day, 1);
    {
        const ScopedTimeZone newYork("America/New_York");
        LocalTimeCache::current().checkZone();  // as the next result read does
        const OrderFacts facts = cache.factsOf(rows)[0];
        EXPECT_EQ(facts, orderFactsOf(rows)[0]);
        EXPECT_EQ(facts.month, 2);
        EXPECT_EQ(facts.day, 28);
    }
    LocalTimeCache::current().checkZone();
}

}  // namespace
