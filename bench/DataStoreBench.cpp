// Live-query and upgrade costs of the data store on a shop-sized database (10,000 customers,
// 20,000 profiles, 50,000 orders, 100,000 items), each beside the same SELECT run directly through
// sqlite3 as the floor.

#include "../tests/support/LegacySchemas.h"
#include "data/AppDatabase.h"
#include "data/OrdersRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Set in main to a directory object that lives there until the program ends, so nothing here
// deletes it. The path functions below read it and must not be called before main has set it.
QTemporaryDir* folder = nullptr;
// The keys are also the printed labels, and printFigures matches figures to their floors by exact
// name, so a name changed in one place has to change in the other.
std::map<std::string, double> meanMs;  // figure name to mean milliseconds per run

QString currentPath() {
    return folder->filePath("current.sqlite");
}
QString version10Path() {
    return folder->filePath("version10.sqlite");
}

// Overwrites an earlier figure of the same name. Callers pass the sum of their own stopwatch
// readings, which leaves out setup that the benchmark library's own column includes.
void record(const std::string& name, double totalMs, benchmark::IterationCount runs) {
    meanMs[name] = totalMs / double(runs);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Expects empty tables: the orders refer to customers and profiles by the ids they get when
// counting from 1. Customer c gets profiles 2c - 1 ("Main") and 2c ("Quick order"). One
// transaction spans all the inserts; without it SQLite would commit each row separately, which is
// far slower.
void fillShop(Connection& db) {
    db.execute("BEGIN;");
    for (int c = 1; c <= 10000; ++c) {
        // The phone number is padded to seven digits after the prefix, so customer 42 gets
        // 60120000042 and no two customers share a number.
        db.run("INSERT INTO customers (full_name, phone, email, created_at) VALUES (?, ?, ?, ?);",
               {QString("Customer %1").arg(c), QString("6012%1").arg(c, 7, 10, QChar('0')),
                QString("c%1@example.com").arg(c), std::int64_t(1700000000 + c)});
        for (int p = 0; p < 2; ++p) {
            db.run(
                "INSERT INTO measurement_profiles (customer_id, label, gender, chest, waist, hip) "
                "VALUES (?, ?, 'female', 90.5, 70.0, 95.0);",
                {std::int64_t(c), p == 0 ? QString("Main") : QString("Quick order")});
        }
    }
    for (int o = 1; o <= 50000; ++o) {
        // Five orders per customer: orders 1 to 5 go to customer 1 and order 50000 to customer
        // 49999 / 5 + 1 = 10000, the last one. The profile customer * 2 - 1 is that customer's
        // "Main" one, for example 5 for customer 3.
        const std::int64_t customer = (o - 1) / 5 + 1;
        db.run(
            "INSERT INTO orders (customer_id, profile_id, garment_type, date_placed, due_date, deposit, "
            "balance, "
            "quantity, fabric_type, collar_type, total_price, postage_fee, payment_status, status, notes) "
            "VALUES (?, ?, 'Baju Kurung', ?, ?, 50.0, 250.0, 1.0, 'Cotton', 'Mandarin', 300.0, 10.0, "
            "'partial', "
            "'in progress', 'Bench order');",
            {customer, customer * 2 - 1, std::int64_t(1700000000 + o * 60),
             std::int64_t(1710000000 + o * 60)});
        // Two lines of 145 plus the postage of 10 make the order's total of 300, as do its deposit
        // of 50 and balance of 250.
        for (int i = 0; i < 2; ++i) {
            db.run(
                "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, "
                "line_total) "
                "VALUES (?, 'garment', 'Baju Kurung', 1.0, 145.0, 145.0);",
                {std::int64_t(o)});
        }
    }
    db.execute("COMMIT;");
}

// The same shop as a file of version 10: the tables of that version with the columns they had then.
void writeVersion10Copy() {
    Connection old(version10Path());
    // The old tables are created before the shop is attached, and the statements below name main
    // or shop explicitly because both databases hold tables of the same names.
    old.execute(legacy::schemaSql(10));
    old.execute(QString("ATTACH DATABASE '%1' AS shop;").arg(currentPath()));
    old.execute("BEGIN;");
    // Customers come before the profiles and orders that refer to them. order_items is not in the
    // list, so the orders arrive in this file without their lines.
    for (const char* table :
         {"customers", "measurement_profiles", "orders", "image_metadata", "invoice_files"}) {
        // The column names come from the old table, so columns added since are left out of the
        // copy. Naming them on both sides also makes their order irrelevant. Each old column must
        // still exist under the same name in the current shop.
        QStringList columns;
        StatementUse info = old.use(QString("PRAGMA main.table_info(%1);").arg(table));
        while (info->step()) {
            columns << info->textAt(info->columnIndex(u"name"));
        }
        old.execute(
            QString("INSERT INTO main.%1 (%2) SELECT %2 FROM shop.%1;").arg(table, columns.join(", ")));
    }
    // The commit has to come first: SQLite refuses to detach a database that still takes part in
    // an open transaction.
    old.execute("COMMIT; DETACH DATABASE shop;");
}

// Takes the flag by reference because a callback run from processEvents sets it; a copy would
// never change. It polls without sleeping, so no sleep interval is added to the measured time, and
// it has no time limit.
void deliverUntil(const bool& done) {
    while (!done) {
        QCoreApplication::processEvents();
    }
}

// The floor: step through every row and read every column with the plain sqlite3 calls.
void bareSelect(sqlite3* db, const char* sql, int boundIds) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // SQLite numbers parameters from 1. With 50 this binds 1000, 2000, up to 50000, the same ids
    // as fiftyOrderIds, so the floor and the live query ask for the same orders. With 0 nothing is
    // bound.
    for (int i = 1; i <= boundIds; ++i) {
        sqlite3_bind_int64(statement, i, i * 1000);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            // Each value is read in the type it is stored as, so SQLite converts nothing and the
            // floor stays low. DoNotOptimize keeps the unused reads from being removed. Nulls and
            // blobs fall to the default and are not read.
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                    break;
                default:
                    break;
            }
        }
    }
    sqlite3_finalize(statement);
}

// The ids lie 1000 apart, so the lookups are spread over the whole table. They must stay equal to
// the values bareSelect binds.
std::vector<std::int64_t> fiftyOrderIds() {
    std::vector<std::int64_t> ids;
    for (int i = 1; i <= 50; ++i) {
        ids.push_back(i * 1000);
    }
    return ids;
}

// Gives "?, ?, ..." with 50 marks, one for each id that bareSelect is told to bind.
QString fiftyPlaceholders() {
    return QStringList(50, "?").join(", ");
}

// Opening changes the file, so each iteration starts from a new copy of the version 10 file. The
// clock starts after the copying and is read before the store is closed, so neither counts.
void openAndUpgradeVersion10(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const QString copy = folder->filePath("upgrade.sqlite");
        // QFile::copy does not overwrite an existing file, so the upgraded copy of the previous
        // iteration has to go first.
        QFile::remove(copy);
        QFile::copy(version10Path(), copy);
        const auto start = Clock::now();
        AppDatabase db([copy] { return copy; });
        db.connection();
        total += msSince(start);
    }
    record("open and upgrade version 10", total, state.iterations());
}

// Times one new live query from the call that creates it to its first delivery with rows. An empty
// delivery does not end the wait, so the query must have a result. The time is taken before the
// owner object is destroyed, which keeps the teardown out of it.
template <class Row>
double firstDelivery(const std::function<LiveQuery<Row>*(QObject*)>& watch) {
    QObject screen;
    bool done = false;
    const auto start = Clock::now();
    watch(&screen)->listen([&](const SharedRows<Row>& rows) { done = !rows.empty(); },
                           [](std::exception_ptr) {});
    deliverUntil(done);
    return msSince(start);
}

void watchAllOrdersFirstDelivery(benchmark::State& state) {
    AppDatabase db([] { return currentPath(); });
    OrdersRepository orders(db);
    double total = 0;
    for (auto _ : state) {
        total += firstDelivery<OrderSummary>([&](QObject* owner) { return orders.watchAllOrders(owner); });
    }
    record("watchAllOrders first delivery", total, state.iterations());
}

// Profile 1 belongs to customer 1 in the filled shop, so the order refers to rows that exist.
std::int64_t saveKebayaOrder(OrdersRepository& orders) {
    return orders.createOrderWithItems(OrdersCompanion{.customerId = 1,
                                                       .profileId = 1,
                                                       .garmentType = "Kebaya",
                                                       .dueDate = QDateTime::fromSecsSinceEpoch(1720000000)},
                                       {OrderItemInput{.description = "Kebaya", .lineTotal = 200},
                                        OrderItemInput{.description = "Selendang"}});
}

// Times a write and then the delivery it causes to a screen watching all orders. The write gets the
// iteration's number.
void writeThenRerun(benchmark::State& state, const std::function<void(AppDatabase&, int)>& write,
                    const std::string& writeName, const std::string& rerunName) {
    AppDatabase db([] { return currentPath(); });
    OrdersRepository orders(db);
    QObject screen;
    int deliveries = 0;
    orders.watchAllOrders(&screen)->listen([&](const SharedRows<OrderSummary>&) { ++deliveries; },
                                           [](std::exception_ptr) {});
    // The first delivery has to arrive before the loop starts; otherwise it could be taken for the
    // answer to the first write.
    while (deliveries == 0) {
        QCoreApplication::processEvents();
    }
    double writing = 0;
    double rerun = 0;
    int iteration = 0;
    for (auto _ : state) {
        // Read before the write, so that a delivery arriving while the write is still running also
        // counts and the wait below ends.
        const int before = deliveries;
        const auto start = Clock::now();
        write(db, iteration++);
        writing += msSince(start);
        const auto rerunStart = Clock::now();
        while (deliveries == before) {
            QCoreApplication::processEvents();
        }
        rerun += msSince(rerunStart);
    }
    record(writeName, writing, state.iterations());
    record(rerunName, rerun, state.iterations());
    // The sum is what a user waits for between saving and seeing the result. It has no floor, so
    // it prints without a ratio.
    record(writeName + " plus re-run", writing + rerun, state.iterations());
}

// A save names the rows it wrote: only those are read again.
void saveThenRerun(benchmark::State& state) {
    writeThenRerun(
        state,
        [](AppDatabase& db, int) {
            // This is a second repository over the same store; the listening query belongs to
            // another one, so the change has to reach it through the shared AppDatabase.
            OrdersRepository orders(db);
            saveKebayaOrder(orders);
        },
        "save (createOrderWithItems)", "watchAllOrders re-run after the save");
}

// A delete by id names its row too.
void deleteThenRerun(benchmark::State& state) {
    // The 20 iterations set in main remove orders 40000 to 40019. The delete by condition uses
    // 30000 to 30019, so the two never compete for a row.
    writeThenRerun(
        state, [](AppDatabase& db, int iteration) { OrdersRepository(db).deleteOrder(40000 + iteration); },
        "deleteOrder", "watchAllOrders re-run after a delete");
}

// A delete by a condition does not know its rows: the whole table is read again.
void deleteByConditionThenRerun(benchmark::State& state) {
    writeThenRerun(
        state,
        [](AppDatabase& db, int iteration) {
            // This also removes a single order, so the difference from the re-run after
            // deleteOrder shows what reading the whole table costs. The last argument names the
            // table only.
            db.execute("DELETE FROM orders WHERE id = ?;", {std::int64_t(30000 + iteration)}, "orders");
        },
        "delete by condition", "watchAllOrders re-run after a delete by condition");
}

void watchItemsOfFiftyOrders(benchmark::State& state) {
    AppDatabase db([] { return currentPath(); });
    OrdersRepository orders(db);
    const auto ids = fiftyOrderIds();
    double total = 0;
    for (auto _ : state) {
        total +=
            firstDelivery<OrderItemSummary>([&](QObject* owner) { return orders.watchItemsOfOrders(owner, ids); });
    }
    record("watchItemsOfOrders (50 ids) first delivery", total, state.iterations());
}

// Uses its own read-only connection beside the store, so it cannot change the shop. Both queries
// run in each iteration but are timed separately.
void floorQueries(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(currentPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray items =
        QString("SELECT * FROM order_items WHERE order_id IN (%1);").arg(fiftyPlaceholders()).toUtf8();
    double allOrders = 0;
    double itemsOfFifty = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        bareSelect(db, "SELECT * FROM orders;", 0);
        allOrders += msSince(start);
        start = Clock::now();
        bareSelect(db, items.constData(), 50);
        itemsOfFifty += msSince(start);
    }
    sqlite3_close(db);
    record("floor: SELECT * FROM orders", allOrders, state.iterations());
    record("floor: items of 50 orders", itemsOfFifty, state.iterations());
}

void printFigures() {
    // Both floors need floorQueries to have run before this point.
    const double ordersFloor = meanMs["floor: SELECT * FROM orders"];
    const double itemsFloor = meanMs["floor: items of 50 orders"];
    // Only deliveries have a comparable plain SELECT; other figures get an empty last column. A
    // delivery of 30 ms over a floor of 20 ms prints 1.50.
    const std::map<std::string, double> floors{
        {"watchAllOrders first delivery", ordersFloor},
        {"watchAllOrders re-run after the save", ordersFloor},
        {"watchAllOrders re-run after a delete", ordersFloor},
        {"watchAllOrders re-run after a delete by condition", ordersFloor},
        {"watchItemsOfOrders (50 ids) first delivery", itemsFloor}};
    std::printf("\n%-48s %12s %10s\n", "figure", "mean ms", "x floor");
    // The map is sorted by name, so the lines come out alphabetically and not in the order of the
    // runs.
    for (const auto& [name, ms] : meanMs) {
        auto floor = floors.find(name);
        if (floor != floors.end()) {
            std::printf("%-48s %12.3f %10.2f\n", name.c_str(), ms, ms / floor->second);
        } else {
            std::printf("%-48s %12.3f %10s\n", name.c_str(), ms, "");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    folder = &temporary;
    {
        // The block closes the store before writeVersion10Copy attaches the same file through
        // another connection.
        AppDatabase db([] { return currentPath(); });
        fillShop(db.connection());
    }
    writeVersion10Copy();

    // Benchmarks run in the order registered here. A fixed iteration count makes the library call
    // each function once, without trial runs that would repeat the writes.
    benchmark::RegisterBenchmark("open and upgrade version 10", openAndUpgradeVersion10)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("floor queries", floorQueries)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("watchAllOrders first delivery", watchAllOrdersFirstDelivery)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    // From here on the benchmarks change the shared shop, which is why the floor and the first
    // delivery of all orders come earlier. The table goes from 50,000 orders to 50,020 after the
    // saves, then 50,000 and 49,980 after the deletes, so the floor stays comparable.
    benchmark::RegisterBenchmark("save then re-run", saveThenRerun)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("delete by condition then re-run", deleteByConditionThenRerun)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("delete then re-run", deleteThenRerun)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("watchItemsOfOrders 50 ids", watchItemsOfFiftyOrders)
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFigures();
    return 0;
}
