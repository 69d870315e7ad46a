/*
 * Tests the grouping of order items by their order against a fresh read of the items table.
 * follow() feeds each delivery of a live query into grouped.take() and keeps the changes it
 * returns. After a write and deliverPosted(), a test checks which orders were named as changed,
 * and expectGroupsOf() compares the items held for each order with those in the database. The main
 * test runs twice: once with the query's changes handed on, once with each delivery taken as a
 * reset.
 */
#include "DatabaseTest.h"

#include "data/OrderItemsByOrder.h"
#include "data/OrdersRepository.h"

#include <QObject>

#include <functional>
#include <map>

namespace {

// What every order's items are, read afresh: the result the grouping must equal after each write.
std::map<std::int64_t, std::vector<OrderItemSummary>> readGroups(AppDatabase& db) {
    std::map<std::int64_t, std::vector<OrderItemSummary>> groups;
    for (const OrderItemSummary& item :
         db.select<OrderItemSummary>(QStringLiteral("SELECT * FROM order_items ORDER BY id;"))) {
        // The rows come by id, so each order's items are in id order too, which the comparison
        // with the grouping depends on.
        groups[item.orderId].push_back(item);
    }
    return groups;
}

class OrderItemsByOrderTest : public DatabaseTest {
protected:
    std::int64_t addOrder(std::vector<OrderItemInput> items) {
        return orders.createOrderWithItems(
            OrdersCompanion{.customerId = 1,
                            .profileId = 1,
                            .garmentType = QStringLiteral("Kurung"),
                            .dueDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0))},
            items);
    }

    // No item gets a key, so saving such a list makes new rows even when the descriptions are the
    // same as before.
    static std::vector<OrderItemInput> items(std::initializer_list<const char*> descriptions) {
        std::vector<OrderItemInput> made;
        for (const char* description : descriptions) {
            made.push_back({.description = QString::fromLatin1(description), .lineTotal = 10});
        }
        return made;
    }

    // Follows the query into the grouping, keeping what the last delivery changed; told, the grouping
    // hears what each delivery changed, else each delivery is a reset to it.
    void follow(LiveQuery<OrderItemSummary>* query, bool told = true) {
        query->listen(
            [this, told](const SharedRows<OrderItemSummary>& rows, const RowChanges& changes) {
                changed = grouped.take(rows, told ? changes : RowChanges::unknown());
            },
            [](std::exception_ptr) { FAIL() << "the items query failed"; });
        // Runs the first delivery, so the groups are filled when follow() returns.
        deliverPosted();
    }

    void expectGroupsOf(const std::vector<std::int64_t>& orderIds) {
        // Not const, as the lookup below adds an empty list for an order without items. A deleted
        // order is thus expected to hold nothing in the grouping either.
        auto fresh = readGroups(*db);
        for (std::int64_t orderId : orderIds) {
            SCOPED_TRACE(orderId);
            std::vector<OrderItemSummary> held;
            // The grouping hands out pointers into the delivered rows, so the items are copied to
            // be compared by value.
            for (const OrderItemSummary* item : grouped.itemsOf(orderId)) {
                held.push_back(*item);
            }
            EXPECT_EQ(held, fresh[orderId]);
        }
    }

    QObject screen;
    OrdersRepository orders{*db};
    OrderItemsByOrder grouped;
    OrderItemsByOrder::Changes changed;
};

class OrderItemsByOrderFollowTest : public OrderItemsByOrderTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(TellingChanges, OrderItemsByOrderFollowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "told" : "reset"; });

TEST_P(OrderItemsByOrderFollowTest, AfterEachWriteTheGroupsEqualAFreshReadAndOnlyTheWrittenOrdersChanged) {
    const std::int64_t a = addOrder(items({"Baju", "Kain"}));
    const std::int64_t b = addOrder(items({"Kurta"}));
    const std::int64_t c = addOrder(items({"Tudung"}));
    // An item added to an order later sits among other orders' items.
    db->insert(
        OrderItemsCompanion{.orderId = a, .description = QStringLiteral("Selendang"), .lineTotal = 5.0});
    follow(db->watchTable<OrderItemSummary>(&screen), GetParam());
    // Nothing was held before the first delivery, so it counts as a change to every order.
    EXPECT_TRUE(changed.everyOrder);
    expectGroupsOf({a, b, c});

    // Set by the step that adds a new order. Until then it is 0, which no order has as its id, so
    // expectGroupsOf() finds no items on either side.
    std::int64_t d = 0;
    const struct {
        const char* name;
        std::function<void()> write;
        // A function rather than a set, because d is known only after its step has run.
        std::function<QSet<std::int64_t>()> changedOrders;
    } writes[] = {
        {"new items for one order",
         [&] {
             orders.updateOrderWithItems(b, {}, items({"Sampin", "Songkok"}));
         },
         [&] { return QSet<std::int64_t>{b}; }},
        {"one item more for an order",
         [&] {
             orders.updateOrderWithItems(c, {}, items({"Tudung", "Selendang"}));
         },
         [&] { return QSet<std::int64_t>{c}; }},
        {"a new order", [&] { d = addOrder(items({"Kebaya"})); }, [&] { return QSet<std::int64_t>{d}; }},
        {"one item rewritten in place",
         [&] {
             // Takes the item of a with the highest id, which is the one inserted by itself above,
             // after the items of b and c.
             const std::int64_t kain = readGroups(*db)[a].back().id;
             db->update(kain, OrderItemsCompanion{.description = QStringLiteral("Kain sutera")});
         },
         [&] { return QSet<std::int64_t>{a}; }},
        {"an order deleted", [&] { orders.deleteOrder(a); }, [&] { return QSet<std::int64_t>{a}; }},
        {"the same items saved again as new rows",
         [&] { orders.updateOrderWithItems(d, {}, items({"Kebaya"})); },
         [&] { return QSet<std::int64_t>{d}; }},
        {"the same items saved again by key",
         [&] {
             std::vector<OrderItemInput> kept = items({"Kebaya"});
             // With its key the item is written back to its own row with the same values, so no
             // order counts as changed. In the step before, the same item without a key became a
             // new row, and d did count.
             kept.front().key = QString::number(readGroups(*db)[d].front().id);
             orders.updateOrderWithItems(d, {}, kept);
         },
         [] { return QSet<std::int64_t>{}; }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // Cleared, so that the result of the step before cannot pass for that of this one.
        changed = {};
        write.write();
        deliverPosted();
        if (GetParam()) {
            EXPECT_FALSE(changed.everyOrder);
            EXPECT_EQ(changed.orderIds, write.changedOrders());
        } else {
            // A reset cannot say which orders differ, so all of them are told as changed, except
            // in the last step, where the items are the same and nothing may be told.
            EXPECT_EQ(changed.everyOrder, !write.changedOrders().isEmpty());
        }
        expectGroupsOf({a, b, c, d});
    }
    EXPECT_TRUE(grouped.itemsOf(a).empty());
}

TEST_F(OrderItemsByOrderTest, AQueryOfSomeOrdersNamesOnlyItsOwnOrdersWritten) {
    const std::int64_t a = addOrder(items({"Baju", "Kain"}));
    const std::int64_t b = addOrder(items({"Kurta"}));
    const std::int64_t other = addOrder(items({"Sampin"}));
    follow(orders.watchItemsOfOrders(&screen, {b, a}));
    EXPECT_TRUE(changed.everyOrder);

    // This order is not one of the query's, but its items are in the same table. As everyOrder was
    // true until now, finding changed empty below proves that a new delivery came and was taken.
    orders.updateOrderWithItems(other, {}, items({"Songkok"}));
    deliverPosted();
    EXPECT_TRUE(changed.isEmpty());
    // The groups now point into the newest rows: the rows before are gone.
    expectGroupsOf({a, b});

    orders.updateOrderWithItems(a, {}, items({"Baju"}));
    deliverPosted();
    // Of the two orders followed, only the one written is named; b keeps its items and is left
    // out.
    EXPECT_EQ(changed.orderIds, QSet<std::int64_t>{a});
    expectGroupsOf({a, b});
}

}  // namespace
