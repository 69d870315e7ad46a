#include "DatabaseTest.h"
#include "Deliveries.h"

#include "data/CustomersRepository.h"
#include "data/OrdersRepository.h"
#include "support/WorkerGate.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace {

class WorkerReadTest : public DatabaseTest {
protected:
    WorkerReadTest() {
        // Every table with a row is read on a worker here.
        db->workerReads().fromRows = 1;
        db->workerReads().afterRead = [gate = gate] { gate->pass(); };
    }
    ~WorkerReadTest() override { gate->open(); }

    void addOrders(int count) {
        Transaction transaction = db->beginTransaction();
        const auto customer = customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
        for (int i = 0; i < count; ++i) {
            orders.createOrderWithItems(OrdersCompanion{.customerId = customer,
                                                        .profileId = 1,
                                                        .garmentType = "Kurung",
                                                        .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0))},
                                        oneItem());
        }
        transaction.commit();
        deliverPosted();
    }
    static std::vector<OrderItemInput> oneItem() {
        return {OrderItemInput{.description = "Kurung", .quantity = 1, .lineTotal = 100}};
    }
    // What a read on the window's thread finds.
    std::vector<OrderSummary> ordersAsTheyAre() {
        return db->select<OrderSummary>(AppDatabase::selectColumnsOf(OrderSummary::Table::schema()) + ";");
    }
    bool waitForWorker() {
        return waitUntil([this] { return gate->reached(); });
    }

    std::shared_ptr<WorkerGate> gate = std::make_shared<WorkerGate>();
    QObject screen;
    CustomersRepository customers{*db};
    OrdersRepository orders{*db};
};

// Sizes around the steps the worker reads in, so a row lost or read twice at a step's edge shows.
TEST_F(WorkerReadTest, DeliversWhatAReadOnTheWindowsThreadWouldInOneHandOver) {
    int made = 0;
    for (const int count : {1, 2000, 4001}) {
        SCOPED_TRACE(count);
        addOrders(count - made);
        made = count;
        gate->hold();
        QObject caseScreen;  // ends the query with the case
        Deliveries<OrderSummary> seen(orders.watchAllOrders(&caseScreen));
        ASSERT_TRUE(waitForWorker());
        deliverPosted();
        EXPECT_EQ(seen.count(), 0u);  // the window's thread does not wait for the worker
        gate->open();
        ASSERT_TRUE(waitUntil([&] { return seen.count() == 1; }));
        ASSERT_EQ(seen.data.size(), 1u);
        EXPECT_EQ(seen.data[0], ordersAsTheyAre());
    }
}

// Started with the query, not at its first run, the read overlaps what the window builds before its
// events run.
TEST_F(WorkerReadTest, AWholeReadStartsAsTheQueryIsMade) {
    addOrders(3);
    gate->hold();
    Deliveries<OrderSummary> seen(orders.watchAllOrders(&screen));
    EXPECT_TRUE(gate->waitReached(std::chrono::seconds(10)));
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return seen.count() == 1; }));
    runUntilIdle();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0], ordersAsTheyAre());
}

// Some of a table's rows, read in steps and then followed write by write: rows that come to meet the
// condition join, rows that stop meeting it leave, as a fresh read finds them.
TEST_F(WorkerReadTest, ItemsOfOrdersFromAnIdFollowWritesAsAFreshReadFindsThem) {
    addOrders(4500);  // one item each, item n of order n
    constexpr std::int64_t from = 1500;
    const auto itemsAsTheyAre = [&] {
        return db->select<OrderItemSummary>(AppDatabase::selectColumnsOf(OrderItemSummary::Table::schema()) +
                                            " WHERE order_id >= 1500 ORDER BY id;");
    };
    Deliveries<OrderItemSummary> seen(orders.watchItemsOfOrdersFrom(&screen, from));
    ASSERT_TRUE(waitUntil([&] { return seen.count() == 1; }));
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0], itemsAsTheyAre());
    const std::vector<OrderItemInput> twoItems = {{.description = "Baju", .lineTotal = 40},
                                                  {.description = "Kain", .lineTotal = 60}};
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"items added to an order read", [&] { orders.updateOrderWithItems(2000, OrdersCompanion{}, twoItems); }},
        {"items added to an order before", [&] { orders.updateOrderWithItems(10, OrdersCompanion{}, twoItems); }},
        {"a new order", [&] { addOrders(1); }},
        {"an order read deleted", [&] { orders.deleteOrder(3000); }},
        {"an item moved before", [&] { db->update(2500, OrderItemsCompanion{.orderId = 5}); }},
        {"an item moved in", [&] { db->update(7, OrderItemsCompanion{.orderId = 2600}); }},
        {"a write that names no rows",
         [&] { db->execute("UPDATE order_items SET order_id = order_id + 1 WHERE id % 700 = 0;", {}, "order_items"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const std::size_t before = seen.count();
        write();
        deliverPosted();
        ASSERT_TRUE(waitUntil([&] { return seen.count() > before; }));
        runUntilIdle();
        ASSERT_EQ(seen.errors.size(), 0u);
        EXPECT_EQ(seen.data.back(), itemsAsTheyAre());
    }
}

TEST_F(WorkerReadTest, QueriesOfOneTableReadTogetherShareTheRows) {
    addOrders(3);
    std::vector<SharedRows<OrderSummary>> delivered;
    for (int i = 0; i < 2; ++i) {
        orders.watchAllOrders(&screen)->listen([&](const SharedRows<OrderSummary>& rows) { delivered.push_back(rows); },
                                               [](std::exception_ptr) {});
    }
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(&delivered[0][0], &delivered[1][0]);
}

// Writes the worker's rows may lack: each must be in the rows handed over, as a whole read finds them.
TEST_F(WorkerReadTest, WritesReportedWhileTheWorkerReadsAreInTheDeliveredRows) {
    addOrders(3);
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"an insert", [&] { addOrders(1); }},
        {"a rewrite", [&] { orders.updateOrderWithItems(2, OrdersCompanion{.status = "ready"}, oneItem()); }},
        {"a delete", [&] { orders.deleteOrder(1); }},
        {"a write that names no rows", [&] { db->execute("UPDATE orders SET status = 'cutting';", {}, "orders"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        db->endLiveQueries();  // so the query reads the table anew, not the rows the last one kept
        gate->hold();
        QObject caseScreen;  // ends the query with the case
        Deliveries<OrderSummary> seen(orders.watchAllOrders(&caseScreen));
        ASSERT_TRUE(waitForWorker());
        write();
        deliverPosted();
        gate->open();
        ASSERT_TRUE(waitUntil([&] { return seen.count() > 0; }));
        runUntilIdle();
        ASSERT_EQ(seen.data.size(), 1u);
        EXPECT_EQ(seen.data[0], ordersAsTheyAre());
        // And the next write is followed by its row, as after a read on the window's thread.
        orders.updateOrderWithItems(3, OrdersCompanion{.status = name}, oneItem());
        deliverPosted();
        ASSERT_EQ(seen.data.size(), 2u);
        EXPECT_EQ(seen.data[1], ordersAsTheyAre());
        EXPECT_FALSE(seen.changes[1].everyRow);
    }
}

TEST_F(WorkerReadTest, AQueryEndedWhileTheWorkerReadsDeliversNothing) {
    addOrders(3);
    const std::vector<std::pair<const char*, std::function<void(LiveQuery<OrderSummary>*)>>> endings = {
        {"cancelled", [](LiveQuery<OrderSummary>* query) { query->cancel(); }},
        {"destroyed", [](LiveQuery<OrderSummary>* query) { delete query; }},
        {"the database closed", [this](LiveQuery<OrderSummary>*) { db->close(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        gate->hold();
        const int passedBefore = gate->passed();
        LiveQuery<OrderSummary>* query = orders.watchAllOrders(&screen);
        Deliveries<OrderSummary> seen(query);
        ASSERT_TRUE(waitForWorker());
        end(query);
        gate->open();
        ASSERT_TRUE(waitUntil([&] { return gate->passed() > passedBefore; }));
        runUntilIdle();
        EXPECT_EQ(seen.count(), 0u);
    }
}

TEST_F(WorkerReadTest, AFailureOnTheWorkerReachesTheErrorCallbackOnTheWindowsThread) {
    addOrders(3);
    db->workerReads().afterRead = [] { throw DatabaseError("disk I/O error"); };
    std::vector<QString> errors;
    std::vector<bool> onWindowsThread;
    orders.watchAllOrders(&screen)->listen([](const SharedRows<OrderSummary>&) {},
                                           [&](std::exception_ptr error) {
                                               onWindowsThread.push_back(QThread::currentThread() == screen.thread());
                                               try {
                                                   std::rethrow_exception(error);
                                               } catch (const DatabaseError& failure) {
                                                   errors.push_back(failure.text());
                                               }
                                           });
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<QString>{"disk I/O error"});
    EXPECT_EQ(onWindowsThread, std::vector<bool>{true});
}

}  // namespace
