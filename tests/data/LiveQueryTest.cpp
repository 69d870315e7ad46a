/*
 * Tests live queries on a temporary database. Results and change reports arrive only when the
 * event loop runs, so a test writes, calls deliverPosted() and then looks at what a Deliveries
 * object recorded. The three repositories share one database, so a write through one also reaches
 * queries made through another. The longest test runs a series of writes and compares each
 * delivery with a full read of the table, while expectChangesTell() checks that the changes told
 * lead from one delivery to the next. The others cover rollbacks, shared rows, cancelling, closing
 * and failing queries.
 */
#include "DatabaseTest.h"
#include "Deliveries.h"

#include "data/CustomersRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/schema/RowValidationError.h"

#include <QObject>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <utility>

namespace {

class LiveQueryTest : public DatabaseTest {
protected:
    QObject screen;
    // The repositories are built on the base class's db and are destroyed before it.
    CustomersRepository customers{*db};
    MeasurementProfilesRepository profiles{*db};
    OrdersRepository orders{*db};

    std::int64_t addCustomer(const QString& name) {
        return customers.insertCustomer(CustomersCompanion{.fullName = name, .phone = "60123456789"});
    }
    std::int64_t addProfile(std::int64_t customerId) {
        return profiles.insertProfile(
            MeasurementProfilesCompanion{.customerId = customerId, .label = "Main", .gender = "female"});
    }
};

// A value in every column lists read, so a column a lean row misses reads differently.
OrdersCompanion orderOf(std::int64_t customerId) {
    return OrdersCompanion{.customerId = customerId,
                           .profileId = 1,
                           .garmentType = "Kurung",
                           .datePlaced = QDateTime(QDate(2025, 2, 1), QTime(9, 0)),
                           .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                           .deposit = 10.0,
                           .quantity = 2.0,
                           .postageFee = 5.0,
                           .paymentMethod = "Cash",
                           .deliveryMethod = "Courier",
                           .notes = "Lined"};
}

// What lists hold of whole rows: they must hold the same in those columns.
template <class Lean>
std::vector<Lean> leanPartsOf(const std::vector<typename Lean::Whole>& rows) {
    std::vector<Lean> lean;
    // The order of the rows is kept, because the results are compared as lists.
    for (const auto& row : rows) {
        lean.push_back(Lean::of(row));
    }
    return lean;
}

// The default gives a valid item. A quantity of NaN makes the save throw RowValidationError, which
// tests use to force a rollback.
std::vector<OrderItemInput> oneItem(double quantity = 1) {
    return {OrderItemInput{.description = "Kurung", .quantity = quantity, .lineTotal = 100, .profileId = 1}};
}

// Told changes must turn the delivery before into this one: ids added and removed are exactly those
// that came and went, and every row that differs is told as replaced.
template <class Row>
void expectChangesTell(const Deliveries<Row>& seen, std::size_t delivery) {
    const RowChanges& changes = seen.changes[delivery];
    // A reset offers no changes to compare. Without one, delivery must be at least 1, since the
    // delivery before it is read below.
    if (changes.reset) {
        return;
    }
    // The changes must start from the delivery just before: applied to any other list they would
    // give wrong rows.
    EXPECT_TRUE(changes.leadFrom(seen.changes[delivery - 1].delivery));
    // For example, with rows 1, 2 and 3 before and rows 2, a changed 3 and a new 4 now, the loops
    // below give added {4}, replaced {3} and removed {1}.
    std::map<std::int64_t, Row> before;
    for (const Row& row : seen.data[delivery - 1]) {
        before.emplace(row.id, row);
    }
    std::vector<std::int64_t> added;
    // The std::includes check below needs both of its lists sorted, so this relies on rows being
    // delivered in ascending id order.
    std::vector<std::int64_t> replaced;
    for (const Row& row : seen.data[delivery]) {
        const auto old = before.find(row.id);
        if (old == before.end()) {
            added.push_back(row.id);
            continue;
        }
        if (!(old->second == row)) {
            replaced.push_back(row.id);
        }
        // Matched rows are taken out, so what is left in the map at the end are the rows that went
        // away.
        before.erase(old);
    }
    std::vector<std::int64_t> removed;
    // The map runs through its ids in ascending order, so removed needs no sorting before it is
    // compared.
    for (const auto& [id, row] : before) {
        removed.push_back(id);
    }
    EXPECT_EQ(changes.added, added);
    EXPECT_EQ(changes.removed, removed);
    // A row read again as it was may be told as replaced as well.
    EXPECT_TRUE(std::includes(changes.replaced.begin(), changes.replaced.end(), replaced.begin(), replaced.end()));
}

TEST_F(LiveQueryTest, DeliversTheFirstResultQueuedAndAgainAfterEveryWriteToItsTable) {
    addCustomer("Ana");
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    EXPECT_EQ(seen.count(), 0u);  // never synchronously
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0].size(), 1u);

    addCustomer("Ben");
    EXPECT_EQ(seen.count(), 1u);  // the report waits for the event loop
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1].size(), 2u);

    // A write to another table is not its business; an update that changes nothing reports nothing.
    addProfile(1);
    // Customer 1 exists but the companion sets no column; customer 99 below does not exist. Both
    // count as 0 rows changed.
    EXPECT_EQ(customers.updateCustomer(1, CustomersCompanion{}), 0);
    EXPECT_EQ(customers.updateCustomer(99, CustomersCompanion{.fullName = "Nobody"}), 0);
    deliverPosted();
    EXPECT_EQ(seen.count(), 2u);
}

TEST_F(LiveQueryTest, RunsAgainForAWriteToItsTableEvenWhenItsRowsAreTheSame) {
    const auto ana = addCustomer("Ana");
    const auto ben = addCustomer("Ben");
    addProfile(ana);
    Deliveries<MeasurementProfile> seen(profiles.watchProfilesOfCustomer(&screen, ana));
    deliverPosted();
    // The query asks only for Ana's profiles, yet a profile of Ben runs it again. The result is
    // delivered although it equals the one before, so a listener must not take a delivery as a
    // sign that its rows differ.
    addProfile(ben);
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[0], seen.data[1]);
}

TEST_F(LiveQueryTest, ReportsATransactionOnceWhenItEndsAlsoAfterARollback) {
    addCustomer("Ana");
    Deliveries<OrderSummary> allOrders(orders.watchAllOrders(&screen));
    deliverPosted();

    // The order and its item are saved in one transaction, which must bring one delivery more and
    // so two in all.
    orders.createOrderWithItems(orderOf(1), oneItem());
    deliverPosted();
    ASSERT_EQ(allOrders.data.size(), 2u);
    EXPECT_EQ(allOrders.data[1].size(), 1u);

    // The order row was written before the item failed: the rollback is reported and the query finds
    // the table unchanged.
    EXPECT_THROW(orders.createOrderWithItems(orderOf(1), oneItem(std::nan(""))), RowValidationError);
    deliverPosted();
    ASSERT_EQ(allOrders.data.size(), 3u);
    EXPECT_EQ(allOrders.data[2], allOrders.data[1]);
}

// Whole-table queries read only the rows a write names; whatever the write, the delivered list must
// be what reading the whole table gives.
TEST_F(LiveQueryTest, WholeTableQueriesFollowEveryKindOfWriteAsAFullReadWould) {
    const auto ana = addCustomer("Ana");
    const auto ben = addCustomer("Ben");
    Deliveries<OrderSummary> allOrders(orders.watchAllOrders(&screen));
    Deliveries<Customer> allCustomers(customers.watchAllCustomers(&screen));
    Deliveries<OrderItemSummary> allItems(db->watchTable<OrderItemSummary>(&screen));
    Deliveries<OrderSummary> moreOrders(orders.watchAllOrders(&screen));  // shares the rows of allOrders
    const auto first = orders.createOrderWithItems(orderOf(ana), oneItem());  // before the first run
    deliverPosted();

    // Whether the writes name every row they change, so the deliveries can tell what changed.
    constexpr bool named = true;
    // Each step has a name for the trace, whether its rows are named, and the write itself. The
    // steps run in this order and build on each other: first is updated before it is deleted, and
    // the wipe needs rows left to remove. Orders are still made for ben's id after the wipe, when
    // his row is gone.
    const std::vector<std::tuple<const char*, bool, std::function<void()>>> writes = {
        {"inserts", named,
         [&] {
             // Three writes before the event loop runs again, so several reports can be waiting
             // when the queries read.
             orders.createOrderWithItems(orderOf(ben), oneItem());
             orders.createOrderWithItems(orderOf(ana), oneItem());
             addCustomer("Cyn");
         }},
        {"updates", named,
         [&] {
             orders.updateOrderWithItems(first, OrdersCompanion{.status = "ready"}, oneItem(2));
             customers.updateCustomer(ben, CustomersCompanion{.fullName = "Benjamin"});
         }},
        {"a rolled back insert", !named,
         [&] {
             // The NaN fails the item after its order row was written. The rows touched by a write
             // that was rolled back are not named, so the delivery that follows is a reset.
             EXPECT_THROW(orders.createOrderWithItems(orderOf(ben), oneItem(std::nan(""))),
                          RowValidationError);
         }},
        {"deletes by id", named,
         [&] {
             orders.deleteOrder(first);
             // Dan comes and goes before any report is handled, so his id is named although his
             // row can no longer be read.
             customers.deleteCustomer(addCustomer("Dan"));
         }},
        {"deletes by condition", named, [&] { customers.deleteCustomerWithDependants(ana); }},
        {"an insert after deletes", named, [&] { orders.createOrderWithItems(orderOf(ben), oneItem()); }},
        {"an update of a row deleted before the update was told", named,
         [&] {
             // All three writes are done before the first report is handled. The order is then
             // neither in the list before nor in the one after, and must not be told as added or
             // removed.
             const auto order = orders.createOrderWithItems(orderOf(ben), oneItem());
             orders.updateOrderWithItems(order, OrdersCompanion{.status = "cutting"}, oneItem());
             orders.deleteOrder(order);
         }},
        {"the wipe", !named, [&] { db->wipeAllTables(); }},
        {"an insert after the wipe", named,
         [&] {
             addCustomer("Eve");
             orders.createOrderWithItems(orderOf(ben), oneItem());
         }},
    };
    for (const auto& [name, rowsNamed, write] : writes) {
        SCOPED_TRACE(name);
        // The counts mark where the deliveries of this step begin. Each step must bring at least
        // one for the orders; where customers or items get none, their loops run zero times.
        const std::size_t ordersSeen = allOrders.data.size();
        const std::size_t customersSeen = allCustomers.data.size();
        const std::size_t itemsSeen = allItems.data.size();
        const std::size_t moreOrdersSeen = moreOrders.data.size();
        write();
        deliverPosted();
        // Every delivery, also one for an earlier write of the step, shows the tables as they are.
        ASSERT_GT(allOrders.data.size(), ordersSeen);
        for (std::size_t i = ordersSeen; i < allOrders.data.size(); ++i) {
            // Whole rows are read and then cut down to the columns of the list, so a column that
            // the lean query reads differently shows up here.
            EXPECT_EQ(allOrders.data[i], leanPartsOf<OrderSummary>(db->select<Order>("SELECT * FROM orders;")));
            // Both ways matter: a step that names its rows must not fall back to a reset, and the
            // rollback and the wipe must not pass as named changes.
            EXPECT_EQ(allOrders.changes[i].reset, !rowsNamed);
            expectChangesTell(allOrders, i);
        }
        ASSERT_GT(moreOrders.data.size(), moreOrdersSeen);
        // Only the end results of the two queries are compared. The changes told to moreOrders are
        // checked against its own earlier deliveries, not against those of allOrders.
        EXPECT_EQ(moreOrders.data.back(), allOrders.data.back());
        for (std::size_t i = moreOrdersSeen; i < moreOrders.data.size(); ++i) {
            expectChangesTell(moreOrders, i);
        }
        for (std::size_t i = customersSeen; i < allCustomers.data.size(); ++i) {
            EXPECT_EQ(allCustomers.data[i], customers.getAllCustomers());
        }
        for (std::size_t i = itemsSeen; i < allItems.data.size(); ++i) {
            EXPECT_EQ(allItems.data[i], leanPartsOf<OrderItemSummary>(db->select<OrderItem>("SELECT * FROM order_items;")));
            EXPECT_EQ(allItems.changes[i].reset, !rowsNamed);
            expectChangesTell(allItems, i);
        }
        for (std::size_t i = customersSeen; i < allCustomers.data.size(); ++i) {
            // Resets are passed over inside, so this holds for the wipe too.
            expectChangesTell(allCustomers, i);
        }
    }
    EXPECT_TRUE(allOrders.errors.empty());
    EXPECT_TRUE(allItems.errors.empty());
    // The wipe emptied the orders, so only the one made in the last step is left.
    EXPECT_EQ(allOrders.data.back().size(), 1u);
}

// The latest rows of a whole table are taken by its next query only while the file is as they show it.
TEST_F(LiveQueryTest, QueriesOfOneTableShareItsRowsWhileNothingIsWritten) {
    orders.createOrderWithItems(orderOf(addCustomer("Ana")), oneItem());
    // Starts a new whole-table query on each call and returns the rows it delivered. The listener
    // shares ownership of rows, because the query is not cancelled and can deliver again after a
    // later write, when this call has long returned; a reference to a local would dangle by then.
    const auto latestOrders = [&] {
        auto rows = std::make_shared<SharedRows<OrderSummary>>();
        orders.watchAllOrders(&screen)->listen([rows](const SharedRows<OrderSummary>& delivered) { *rows = delivered; },
                                               [](std::exception_ptr) {});
        deliverPosted();
        return *rows;
    };
    const SharedRows<OrderSummary> first = latestOrders();
    ASSERT_EQ(first.size(), 1u);
    // The addresses are compared, not the values: the second query must hand out the very rows the
    // first one read. As first still holds them, the address cannot belong to a newer copy.
    EXPECT_EQ(&latestOrders()[0], &first[0]);

    // Writes no report names count as well.
    db->connection().run("UPDATE orders SET status = 'ready';");
    EXPECT_EQ(latestOrders()[0].status, "ready");
    {
        // Rows read inside a transaction are not kept: it may be rolled back.
        Transaction transaction = db->beginTransaction();
        db->connection().run("UPDATE orders SET status = 'cutting';");
        EXPECT_EQ(latestOrders()[0].status, "cutting");
    }
    // The block ended without a commit, so the change to 'cutting' was undone. Had the rows read
    // inside it been kept, this query would still show them.
    EXPECT_EQ(latestOrders()[0].status, "ready");
}

// Whole-table queries of the items read only what a report names, so saves must name every item.
TEST_F(LiveQueryTest, OrderSavesNameEveryItemTheyDeleteOrWrite) {
    addCustomer("Ana");
    const auto order = orders.createOrderWithItems(orderOf(1), {oneItem()[0], oneItem()[0]});
    // Lets the reports of the setup pass before the connection is made, so that told holds only
    // the two writes that follow.
    deliverPosted();
    std::vector<TableChanges> told;
    QObject::connect(&db->changeReports(), &ChangeReports::tablesChanged, &screen,
                     [&](const TableChanges& changes, quint64) { told.push_back(changes); });
    // The new item carries no key, so the save does not rewrite an old one: it deletes items 1 and
    // 2 and inserts item 3.
    orders.updateOrderWithItems(order, OrdersCompanion{}, oneItem());
    orders.deleteOrder(order);
    deliverPosted();
    // Both writes were made before the event loop ran, yet each one gets a report of its own.
    ASSERT_EQ(told.size(), 2u);
    ASSERT_NE(told[0].changedRows("order_items"), nullptr);
    const RowChanges saved = RowChanges::of(*told[0].changedRows("order_items"));
    EXPECT_EQ(saved.added, std::vector<std::int64_t>({3}));
    EXPECT_TRUE(saved.replaced.empty());
    EXPECT_EQ(saved.removed, std::vector<std::int64_t>({1, 2}));
    ASSERT_NE(told[1].changedRows("order_items"), nullptr);
    const RowChanges deleted = RowChanges::of(*told[1].changedRows("order_items"));
    EXPECT_EQ(deleted.removed, std::vector<std::int64_t>({3}));
    EXPECT_TRUE(deleted.added.empty() && deleted.replaced.empty());
}

TEST_F(LiveQueryTest, CancellingOrDestroyingStopsEveryDeliveryEvenAQueuedOne) {
    auto* cancelled = customers.watchAllCustomers(&screen);
    auto* destroyed = customers.watchAllCustomers(&screen);
    auto* runningOn = customers.watchAllCustomers(&screen);
    Deliveries<Customer> cancelledSeen(cancelled);
    Deliveries<Customer> destroyedSeen(destroyed);
    Deliveries<Customer> runningSeen(runningOn);
    // Both queries are stopped while their first result is still queued, and neither may deliver
    // it.
    cancelled->cancel();
    delete destroyed;
    deliverPosted();
    EXPECT_EQ(runningSeen.count(), 1u);

    addCustomer("Ana");  // report queued
    // Cancelled after the write but before its report is handled: the count must stay at 1, the
    // first result.
    runningOn->cancel();
    deliverPosted();
    EXPECT_EQ(cancelledSeen.count(), 0u);
    EXPECT_EQ(destroyedSeen.count(), 0u);
    EXPECT_EQ(runningSeen.count(), 1u);
}

TEST_F(LiveQueryTest, ClosingTheDatabaseEndsItsLiveQueries) {
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    // The first result has not been delivered yet. Closing must end the query silently: count()
    // includes errors, so an error would fail the check as well.
    db->close();
    deliverPosted();
    EXPECT_EQ(seen.count(), 0u);
}

TEST_F(LiveQueryTest, DeliversTheErrorOfAFailingQuery) {
    {
        // Runs before the first statement of db, which opens the file only then and refuses this
        // schema version. The block ends the raw access before that happens.
        RawDatabase file = raw();
        file.exec("PRAGMA user_version = 20;");
    }
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    deliverPosted();
    ASSERT_EQ(seen.errors.size(), 1u);
    // The failure to open must reach the listener as an error with its text, not be thrown from
    // watchAllCustomers().
    EXPECT_TRUE(seen.errors[0].contains("schema version 20"));
    EXPECT_TRUE(seen.data.empty());
}

TEST_F(LiveQueryTest, ItemsOfNoOrdersAreOneEmptyListWithoutAnyStatement) {
    db->close();  // every statement would fail now
    Deliveries<OrderItemSummary> seen(orders.watchItemsOfOrders(&screen, {}));
    deliverPosted();
    // No orders still means one delivery, so a listener that waits for its items gets an answer.
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_TRUE(seen.data[0].empty());
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(LiveQueryTest, ItemsOfGivenOrdersFollowWritesToItems) {
    addCustomer("Ana");
    const auto first = orders.createOrderWithItems(orderOf(1), oneItem());
    const auto second = orders.createOrderWithItems(orderOf(1), oneItem());
    // The item of this third order must stay out of the list, as its id is not given to the query.
    orders.createOrderWithItems(orderOf(1), oneItem());
    Deliveries<OrderItemSummary> seen(orders.watchItemsOfOrders(&screen, {first, second}));
    const auto itemsOfBoth = [&] {
        // Sorted by id, because the comparisons below also check the order of the delivered rows.
        return leanPartsOf<OrderItemSummary>(
            db->select<OrderItem>("SELECT * FROM order_items WHERE order_id IN (?, ?) ORDER BY id;", {first, second}));
    };
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0].size(), 2u);
    EXPECT_EQ(seen.data[0], itemsOfBoth());

    // A save rewrites the item it keeps by its key and adds one; each is read again alone.
    const QString kept = QString::number(seen.data[0][0].id);
    // The key is the id of the row as text. The first order goes from one item to two, which makes
    // three with the item of the second order.
    orders.updateOrderWithItems(first, OrdersCompanion{},
                                {OrderItemInput{.key = kept,
                                                .description = "Kurung moden",
                                                .quantity = 2,
                                                .lineTotal = 150,
                                                .profileId = 1,
                                                .notes = "Longer sleeves"},
                                 OrderItemInput{.description = "Selendang", .lineTotal = 20}});
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1].size(), 3u);
    EXPECT_EQ(seen.data[1], itemsOfBoth());

    // Takes one of the three items away; the two of the first order stay.
    orders.deleteOrder(second);
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 3u);
    EXPECT_EQ(seen.data[2].size(), 2u);
    EXPECT_EQ(seen.data[2], itemsOfBoth());
}

}  // namespace
