#include "DatabaseTest.h"
#include "Deliveries.h"

#include "data/CustomersRepository.h"
#include "data/OrdersRepository.h"
#include "support/WorkerGate.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <limits>
#include <memory>
#include <tuple>

namespace {

class WorkerReadTest : public DatabaseTest {
protected:
    WorkerReadTest() {
        // Every table with a row is read here, by several workers taking ranges of ids in turn.
        db->workerReads() = {.fromRows = 1,
                             .idsPerRange = 2500,
                             .workers = 3,
                             .afterRead = [gate = gate] { gate->pass(); }};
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

// Sizes around the steps a worker reads in and the ranges the workers take, and ids with a gap wider
// than a range, so a row lost or read twice at an edge shows.
TEST_F(WorkerReadTest, DeliversWhatAReadOnTheWindowsThreadWouldInOneHandOver) {
    const std::vector<std::pair<const char*, std::function<void()>>> tables = {
        {"one row", [&] { addOrders(1); }},
        {"a step's rows", [&] { addOrders(1999); }},
        {"three ranges", [&] { addOrders(4001); }},
        {"a range with no row",
         [&] {
             db->execute("DELETE FROM order_items WHERE order_id BETWEEN 2000 AND 5200;", {}, "order_items");
             db->execute("DELETE FROM orders WHERE id BETWEEN 2000 AND 5200;", {}, "orders");
         }},
    };
    for (const auto& [name, makeTable] : tables) {
        SCOPED_TRACE(name);
        makeTable();
        deliverPosted();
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

// The orders are read ahead at start, before the home screen's query exists. The first query takes
// that read instead of reading every range again, unless a write came after the read started: its
// rows would lack the write, which the query was never told of.
TEST_F(WorkerReadTest, TheFirstQueryTakesTheReadAheadWhileNothingWasWrittenSince) {
    addOrders(3);  // one range: each whole read reads one
    const std::vector<std::tuple<const char*, std::function<void()>, int>> cases = {
        {"nothing written", [] {}, 1},
        {"an order added", [&] { addOrders(1); }, 2},
        {"an order rewritten",
         [&] { orders.updateOrderWithItems(2, OrdersCompanion{.status = "ready"}, oneItem()); }, 2},
    };
    for (const auto& [name, write, rangesRead] : cases) {
        SCOPED_TRACE(name);
        db->endLiveQueries();  // so the query does not take the rows the last one kept
        const int readBefore = gate->passed();
        orders.readAllOrdersAhead();
        ASSERT_TRUE(waitUntil([&] { return gate->passed() > readBefore; }));
        write();
        QObject caseScreen;  // ends the query with the case
        Deliveries<OrderSummary> seen(orders.watchAllOrders(&caseScreen));
        ASSERT_TRUE(waitUntil([&] { return seen.count() == 1; }));
        runUntilIdle();
        EXPECT_EQ(seen.data[0], ordersAsTheyAre());
        EXPECT_EQ(gate->passed() - readBefore, rangesRead);
    }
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
        EXPECT_TRUE(seen.changes[1].leadFrom(seen.changes[0].delivery));
    }
}

TEST_F(WorkerReadTest, AQueryEndedWhileTheWorkerReadsDeliversNothing) {
    addOrders(3);
    db->workerReads().idsPerRange = 1;  // three workers, each held after its first range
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

// Every range fails here, on three workers: the query hears of it once.
TEST_F(WorkerReadTest, AFailureOnTheWorkerReachesTheErrorCallbackOnTheWindowsThread) {
    addOrders(3);
    db->workerReads().idsPerRange = 1;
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
    runUntilIdle();
    EXPECT_EQ(errors, std::vector<QString>{"disk I/O error"});
    EXPECT_EQ(onWindowsThread, std::vector<bool>{true});
}

// Ranges must take every id once and in order, whatever the span: an id no range takes is a row lost.
TEST(IdSpanTest, RangesTakeEveryIdOnceInOrder) {
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        IdSpan span;
        std::size_t ranges;
        std::int64_t idsPerInnerRange;  // each range's but the first's and the last's; 0 when not checked
    };
    const std::vector<Case> cases = {
        {"a lone id", {7, 7}, 1, 0},
        {"fewer ids than a range", {1, 5}, 1, 0},
        {"an exact multiple", {1, 30}, 3, 10},
        {"one id over", {1, 31}, 4, 10},
        {"ids below zero", {-25, 4}, 3, 10},
        // Ranges grow rather than number in the quadrillions.
        {"from the least id to the greatest", {least, most}, 1024, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<IdRange> ranges = test.span.ranges(10);
        ASSERT_EQ(ranges.size(), test.ranges);
        EXPECT_EQ(ranges.front().after, least);
        EXPECT_EQ(ranges.back().upTo, most);
        for (std::size_t range = 0; range + 1 < ranges.size(); ++range) {
            EXPECT_EQ(ranges[range].upTo, ranges[range + 1].after);
            EXPECT_LT(ranges[range].after, ranges[range].upTo);
            if (range > 0 && test.idsPerInnerRange > 0) {
                EXPECT_EQ(ranges[range].upTo - ranges[range].after, test.idsPerInnerRange);
            }
        }
        if (test.idsPerInnerRange > 0) {  // and the first range's ids start at the lowest
            EXPECT_EQ(ranges.front().upTo - test.span.lowest + 1, test.idsPerInnerRange);
        }
    }
}

}  // namespace
