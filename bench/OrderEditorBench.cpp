// The order editor over a large shop: 50,000 orders with two items each, and one order of 50 items.
//   Opening the editor on that order (its stored items loaded into the rows) and saving it must stay
//   under 20 ms together.
#include "data/AppDatabase.h"
#include "data/DatabaseProvider.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderEditorScreen.h"
#include "platform/core/ProviderScope.h"

#include "support/ShopBenchRun.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int orderCount = 50000;
constexpr int bigOrderItems = 50;

ProviderScope* scope = nullptr;
std::int64_t bigOrderId = 0;
double openAndSaveMs = 0;

void fillShop(AppDatabase& db) {
    Connection& connection = db.connection();
    connection.execute("BEGIN;");
    for (int c = 1; c <= 10000; ++c) {
        connection.run("INSERT INTO customers (full_name, phone, created_at) VALUES (?, ?, ?);",
                       {QString("Customer %1").arg(c), QString("6012%1").arg(c, 7, 10, QChar('0')),
                        std::int64_t(1700000000 + c)});
        connection.run(
            "INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (?, 'Main', 'female');",
            {std::int64_t(c)});
    }
    for (int o = 1; o <= orderCount; ++o) {
        const std::int64_t customer = (o - 1) / 5 + 1;
        const int items = o == orderCount ? bigOrderItems : 2;
        connection.run(
            "INSERT INTO orders (customer_id, profile_id, garment_type, date_placed, due_date, deposit, "
            "balance, quantity, total_price, postage_fee, status) "
            "VALUES (?, ?, 'Baju Kurung', ?, ?, 50.0, 250.0, ?, ?, 10.0, 'in progress');",
            {customer, customer, std::int64_t(1700000000 + o * 60), std::int64_t(1710000000 + o * 60),
             double(items), 10.0 + 145.0 * items});
        for (int i = 0; i < items; ++i) {
            connection.run(
                "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, "
                "line_total, profile_id) VALUES (?, 'garment', ?, 1.0, 145.0, 145.0, ?);",
                {std::int64_t(o), QString("Item %1").arg(i + 1), customer});
        }
    }
    connection.execute("COMMIT;");
    bigOrderId = orderCount;
}

void BM_OpenAndSaveOrder(benchmark::State& state) {
    AppDatabase& db = scope->read(databaseProvider);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const Order order =
            *db.selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {bigOrderId});
        OrderEditorArgs args{.customerId = order.customerId, .profileId = order.profileId, .order = order};
        auto* editor = new OrderEditorScreen(*scope, std::move(args), nullptr);
        // The stored items arrive on the next turn of the event loop.
        QCoreApplication::processEvents();
        editor->saveOrder();
        delete editor;
    }
    const std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - start;
    openAndSaveMs = total.count() / double(state.iterations());
}
BENCHMARK(BM_OpenAndSaveOrder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runShopBenchmarks(
        argc, argv,
        [](ProviderScope& providers, const QDir&) {
            scope = &providers;
            fillShop(providers.read(databaseProvider));
        },
        [] {
            std::printf("\n%d orders; editor opened on an order of %d items and saved\n", orderCount, bigOrderItems);
            std::printf("open and save  %8.3f ms  (goal < 20 ms)  %s\n", openAndSaveMs,
                        openAndSaveMs < 20 ? "ok" : "TOO SLOW");
        });
}
