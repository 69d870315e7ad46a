/*
 * Keeps one DashboardStatsCache alive through a run of writes and compares its figures after each
 * with computeDashboardStats, which gets the same rows and no cache. The first test applies a
 * fixed list of named writes to a small shop and passes the cache just the rows and the period.
 * The second draws its writes at random and also passes along what each one changed. Each step
 * builds on the rows and the cache left by the one before.
 */
#include "DashboardRows.h"

#include "app/dashboard/DashboardStatsCache.h"
#include "app/dashboard/OrderFacts.h"
#include "data/sql/ChangedRows.h"
#include "support/RandomWrites.h"

#include <gtest/gtest.h>

namespace {

// A fixed day, so the overdue count does not depend on when the tests run.
const QDate shopToday(2025, 3, 15);
const DashboardPeriod march2025{2, 2025, shopToday};

// A shop whose order ids span several blocks, placed from October 2024 to March 2025.
struct Shop {
    SharedRows<OrderSummary> orders;
    SharedRows<OrderItemSummary> items;
};

// Indexed with i % 5 and below(5), so those must change if an entry is added or removed.
const char* const statuses[] = {"not started", "cutting", "ready", "picked up", "cancelled"};

// Order i is placed 3 * i days after October 1: order 30 on December 30, order 50 on February 28
// and order 51 on March 3.
OrderSummary orderNumber(int i) {
    OrderSummary order = makeOrder({.id = 1 + i * 311,
                             .placed = QDate(2024, 10, 1).addDays(i * 3),
                             .due = QDate(2025, 1, 1).addDays(i * 2),
                             .total = 100.0 + i * 7.25,
                             .balance = i % 3 == 0 ? 40.5 : 0,
                             .status = statuses[i % 5],
                             .garment = QStringLiteral("Garment %1").arg(i % 4),
                             .postage = i % 4 == 0 ? 8 : 0});
    return order;
}

// The id is k + 1, so itemNumber(499, ...) makes the row with id 500 that a write below names.
OrderItemSummary itemNumber(int k, std::int64_t orderId, double lineTotal) {
    OrderItemSummary item = makeItem(orderId, QStringLiteral("Product %1").arg(k % 6), lineTotal);
    item.id = k + 1;
    return item;
}

Shop shop() {
    std::vector<OrderSummary> orders;
    std::vector<OrderItemSummary> items;
    for (int i = 0; i < 60; ++i) {
        orders.push_back(orderNumber(i));
        // Every fifth order has no items, so its money is booked to its garment type. The other 48
        // have two each, which gives item ids 1 to 96.
        if (i % 5 != 4) {
            items.push_back(itemNumber(int(items.size()), orders.back().id, 30 + i));
            items.push_back(itemNumber(int(items.size()), orders.back().id, 20));
        }
    }
    return {orders, items};
}

// Callers must name Row, as it cannot be deduced from a braced list.
template <class Row>
SharedRows<Row> written(const std::vector<Row>& rows) {
    return SharedRows<Row>(rows);
}

// The order facts are worked out again for each call and no record of changes is passed, unlike in
// the random test below.
DashboardStats cachedStats(DashboardStatsCache& cache, const Shop& shop, const DashboardPeriod& period) {
    const FactsList<OrderFacts> facts = orderFactsOf(shop.orders);
    return cache.statsOf({shop.orders, facts, shop.items}, period);
}

DashboardStats freshStats(const Shop& shop, const DashboardPeriod& period) {
    return computeDashboardStats(shop.items, shop.orders, period.monthIndex, period.year, period.today);
}

// One step: apply returns a new shop and leaves its argument alone, and period is the selection
// after it. A step that gives no period uses March 2025.
struct Write {
    const char* name;
    std::function<Shop(const Shop&)> apply;
    DashboardPeriod period = march2025;
};

// Edits a copy of the row. The index counts in the shop as the earlier writes have left it.
OrderSummary edited(const Shop& shop, std::size_t index, const std::function<void(OrderSummary&)>& edit) {
    OrderSummary order = shop.orders[index];
    edit(order);
    return order;
}

// After each write in turn, the figures the cache keeps up to date are those worked out afresh, and the
// write changed them, so every kind of write is seen to reach the figures.
TEST(DashboardStatsCacheTest, FiguresFollowingWritesEqualThoseWorkedOutAfresh) {
    const Write writes[] = {
        {"new order in the selected month with its items",
         [](const Shop& s) {
             OrderSummary order = makeOrder({.id = 20000, .placed = QDate(2025, 3, 3), .total = 250, .garment = "Kebaya"});
             return Shop{withChangedRows(s.orders, {20000}, written<OrderSummary>({order})),
                         withChangedRows(s.items, {500}, written<OrderItemSummary>({itemNumber(499, 20000, 90)}))};
         }},
        {"amounts edited",
         [](const Shop& s) {
             const OrderSummary order = edited(s, 50, [](OrderSummary& o) { o.totalPrice = 999.5; o.balance = 12.25; });
             return Shop{withChangedRows(s.orders, {order.id}, written<OrderSummary>({order})), s.items};
         }},
        {"status changed to picked up",
         [](const Shop& s) {
             const OrderSummary order = edited(s, 51, [](OrderSummary& o) { o.status = QStringLiteral("Picked up"); });
             return Shop{withChangedRows(s.orders, {order.id}, written<OrderSummary>({order})), s.items};
         }},
        {"order deleted with its items",
         [](const Shop& s) {
             const OrderSummary& gone = s.orders[52];
             std::vector<std::int64_t> itemIds;
             for (const OrderItemSummary& item : s.items) {
                 if (item.orderId == gone.id) {
                     itemIds.push_back(item.id);
                 }
             }
             return Shop{withChangedRows(s.orders, {gone.id}, {}), withChangedRows(s.items, itemIds, {})};
         }},
        {"order moved from March into February",
         [](const Shop& s) {
             const OrderSummary order =
                 edited(s, 53, [](OrderSummary& o) { o.datePlaced = QDateTime(QDate(2025, 2, 27), QTime(10, 0)); });
             return Shop{withChangedRows(s.orders, {order.id}, written<OrderSummary>({order})), s.items};
         }},
        {"order moved across the year's edge",
         [](const Shop& s) {
             // Order 30 was placed on December 30, 2024, so this brings it into the figures for
             // 2025.
             const OrderSummary order =
                 edited(s, 30, [](OrderSummary& o) { o.datePlaced = QDateTime(QDate(2025, 1, 2), QTime(10, 0)); });
             return Shop{withChangedRows(s.orders, {order.id}, written<OrderSummary>({order})), s.items};
         }},
        {"an item's line total changed, the order row untouched",
         [](const Shop& s) {
             // The order's collected money stays the same; what shifts is its split over the
             // products.
             OrderItemSummary item = s.items[90];
             item.lineTotal = 500;
             return Shop{s.orders, withChangedRows(s.items, {item.id}, written<OrderItemSummary>({item}))};
         }},
        {"an item added to an old order under a new id",
         [](const Shop& s) {
             return Shop{s.orders, withChangedRows(s.items, {600}, written<OrderItemSummary>({itemNumber(599, s.orders[54].id, 75)}))};
         }},
        {"an order saved as the editor saves it: its row and its items written again under new ids",
         [](const Shop& s) {
             const OrderSummary order = edited(s, 55, [](OrderSummary& o) { o.totalPrice = 480; });
             std::vector<std::int64_t> itemIds;
             for (const OrderItemSummary& item : s.items) {
                 if (item.orderId == order.id) {
                     itemIds.push_back(item.id);
                 }
             }
             // The old ids are listed because their rows go, the new ones because their rows
             // arrive. An id listed without a row stands for a deletion.
             itemIds.insert(itemIds.end(), {700, 701});
             return Shop{withChangedRows(s.orders, {order.id}, written<OrderSummary>({order})),
                         withChangedRows(s.items, itemIds,
                                         written<OrderItemSummary>({itemNumber(699, order.id, 300),
                                                             itemNumber(700, order.id, 180)}))};
         }},
        {"another month selected", [](const Shop& s) { return s; }, {1, 2025, shopToday}},
        {"another year selected", [](const Shop& s) { return s; }, {11, 2024, shopToday}},
        {"a new day makes more orders overdue",
         [](const Shop& s) { return s; },
         {11, 2024, QDate(2025, 4, 20)}},
    };
    Shop now = shop();
    DashboardStatsCache cache;
    DashboardPeriod period = march2025;
    // Fills the cache, so that the loop tests updating rather than a first computation.
    ASSERT_EQ(cachedStats(cache, now, period), freshStats(now, period));
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const DashboardStats before = freshStats(now, period);
        now = write.apply(now);
        // The last step repeats December 2024 from the step before it, so the day is all that
        // differs.
        period = write.period;
        const DashboardStats after = freshStats(now, period);
        // A write that moved no figure would let a cache that ignored it pass.
        EXPECT_NE(after, before);
        EXPECT_EQ(cachedStats(cache, now, period), after);
    }
}

// About one order in ten has no placed date. The braces evaluate the draws in the order written,
// so moving or adding one changes the rows a seed gives.
OrderSummary randomOrder(std::int64_t id, std::mt19937& random) {
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    return makeOrder({.id = id,
                      .placed = below(10) == 0 ? QDate() : QDate(2024, 10, 1).addDays(below(180)),
                      .due = QDate(2025, 1, 1).addDays(below(120)),
                      .total = 50.0 + below(400),
                      .balance = below(3) == 0 ? 40.5 : 0,
                      .status = statuses[below(5)],
                      .garment = QStringLiteral("Garment %1").arg(below(4)),
                      .postage = below(4) == 0 ? 8 : 0});
}

// Told what each delivery changed, the figures follow orders and items added, rewritten and deleted at
// random, in blocks far apart, now and then a delivery missed or every row read again, and are those
// worked out afresh.
TEST(DashboardStatsCacheTest, FiguresFollowingRandomWritesEqualThoseWorkedOutAfresh) {
    // Ids 311 apart, so sixty orders span several blocks.
    RandomWrites<OrderSummary> orders(60, randomOrder, 3, 311);
    // Declared before items, whose row maker reads it by reference, so items made later can belong
    // to orders added meanwhile.
    std::int64_t lastOrderId = orders.rows()[orders.rows().size() - 1].id;
    RandomWrites<OrderItemSummary> items(
        100,
        [&lastOrderId](std::int64_t id, std::mt19937& random) {
            // With a last id of 18350, 18350 / 311 is 59, and the item gets one of the order ids
            // 1, 312 and so on up to 18350.
            OrderItemSummary item = makeItem(1 + 311 * std::uniform_int_distribution<std::int64_t>(0, lastOrderId / 311)(random),
                                      QStringLiteral("Product %1").arg(id % 6), double(id % 50));
            item.id = id;
            return item;
        },
        5);
    OrderFactsCache facts;
    DashboardStatsCache cache;
    const auto statsOf = [&](const RowChanges& orderChanges, const RowChanges& itemChanges) {
        // The facts are brought up to date first, with the same order changes, because the figures
        // are worked out from them.
        const FactsList<OrderFacts>& orderFacts = facts.factsOf(orders.rows(), orderChanges);
        return cache.statsOf({orders.rows(), orderFacts, items.rows(), orderChanges, itemChanges}, march2025);
    };
    statsOf(orders.changes(), items.changes());
    std::mt19937 random(9);
    for (int step = 0; step < 150; ++step) {
        // Orders, items or both written.
        const int written = std::uniform_int_distribution<int>(0, 2)(random);
        RowChanges orderChanges = RowChanges::since(orders.changes().delivery);
        RowChanges itemChanges = RowChanges::since(items.changes().delivery);
        std::string what;
        // Steps 11, 41, 71, 101 and 131 drop a delivery of items, so the cache is not told of its
        // changes.
        if (step % 30 == 11) {
            items.next();  // missed
        }
        // 0 writes orders, 1 writes items and 2 writes both. At steps 23, 53 and so on, an order
        // write is a reset.
        if (written != 1) {
            auto delivery = step % 30 == 23 ? orders.reset() : orders.next();
            orderChanges = delivery.changes;
            what += "orders: " + delivery.what;
            // With no rows, size() - 1 would wrap round. The maximum keeps the id from falling
            // when the last order is deleted.
            if (!orders.rows().empty()) {
                lastOrderId = std::max(lastOrderId, orders.rows()[orders.rows().size() - 1].id);
            }
        }
        if (written != 0) {
            auto delivery = items.next();
            itemChanges = delivery.changes;
            what += "items: " + delivery.what;
        }
        SCOPED_TRACE(what);
        const Shop now{orders.rows(), items.rows()};
        ASSERT_EQ(statsOf(orderChanges, itemChanges), freshStats(now, march2025));
        // Asked after statsOf, which is what brings facts up to these rows.
        EXPECT_EQ(facts.years(2030), dashboardYears(orderFactsOf(now.orders), 2030));
    }
}

}  // namespace
