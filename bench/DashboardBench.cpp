// The home dashboard over a large shop: 50,000 orders and 100,000 line items.
//   computeDashboardStats with everything worked out afresh (the first build) must stay under 10 ms; a
//   rebuild after a save of one order (figures computed again and shown in the cards, the visible part
//   repainted) under one frame, 16 ms. Both are printed next to a plain pass that only reads the same
//   rows once.
#include "app/dashboard/DashboardBody.h"
#include "app/dashboard/DashboardSelection.h"
#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/DashboardStatsCache.h"
#include "app/dashboard/OrderFacts.h"
#include "data/schema/LocalTimeCache.h"
#include "data/sql/ChangedRows.h"
#include "platform/TavroselApplication.h"
#include "support/ChildRuns.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int orderCount = 50000;
constexpr int itemsPerOrder = 2;
const QDate today(2025, 3, 15);

// Held as a live query delivers them, with times as read from the database, so the figures pay
// what the dashboard pays and no copying of rows.
struct Rows {
    SharedRows<OrderSummary> orders;
    SharedRows<OrderItemSummary> items;
};

const Rows& rows() {
    static const Rows data = [] {
        static const char* const statuses[] = {"not started", "pattern", "cutting", "in progress",
                                               "ready",       "picked up", "cancelled", "new"};
        SharedRowsBuilder<OrderSummary> orders(orderCount);
        SharedRowsBuilder<OrderItemSummary> items(orderCount * itemsPerOrder);
        LocalTimeCache& times = LocalTimeCache::current();
        const std::int64_t start = QDateTime(QDate(2023, 1, 1), QTime(9, 0)).toSecsSinceEpoch();
        for (int i = 0; i < orderCount; ++i) {
            OrderSummary& order = orders.next();
            order.id = i + 1;
            order.customerId = i % 700 + 1;
            order.profileId = i % 900 + 1;
            order.garmentType = QStringLiteral("Garment %1").arg(i % 25);
            if (i % 10 != 0) {
                order.datePlaced = times.fromSecsSinceEpoch(start + qint64(i) * 1890);  // about three years
            }
            order.dueDate = times.fromSecsSinceEpoch(start + qint64(i) * 1890 + 14 * 86400);
            order.totalPrice = 50.0 + i % 400;
            order.balance = i % 3 == 0 ? 20.0 : 0.0;
            order.postageFee = i % 5 == 0 ? 8.0 : 0.0;
            order.status = QString::fromLatin1(statuses[i % 8]);
            for (int k = 0; k < itemsPerOrder; ++k) {
                OrderItemSummary& item = items.next();
                item.id = i * itemsPerOrder + k + 1;
                item.orderId = order.id;
                item.description = QStringLiteral("Product %1").arg((i + k * 7) % 40);
                item.lineTotal = k == 0 ? 30.0 + i % 200 : 20.0;
            }
        }
        return Rows{orders.finish(), items.finish()};
    }();
    return data;
}

double plainPassMs = 0;
double statsMs = 0;
double rebuildMs = 0;

// Runs the body once per benchmark iteration and records the mean time of one run.
template <class Body>
void timed(benchmark::State& state, double& meanMs, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
    }
    const std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - start;
    meanMs = total.count() / double(state.iterations());
}

void BM_PlainPass(benchmark::State& state) {
    const Rows& data = rows();
    timed(state, plainPassMs, [&] {
        double sum = 0;
        for (const OrderSummary& order : data.orders) {
            sum += order.balance + order.totalPrice.value_or(0) + order.dueDate.date().day();
        }
        for (const OrderItemSummary& item : data.items) {
            sum += item.lineTotal + double(item.description.size());
        }
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

void BM_ComputeDashboardStats(benchmark::State& state) {
    const Rows& data = rows();
    timed(state, statsMs, [&] {
        DashboardStats stats = computeDashboardStats(data.items, data.orders, 2, 2025, today);
        benchmark::DoNotOptimize(stats);
    });
}
BENCHMARK(BM_ComputeDashboardStats)->Unit(benchmark::kMillisecond);

void BM_DashboardRebuild(benchmark::State& state) {
    const Rows& data = rows();
    QWidget window;
    window.resize(1200, 800);
    auto* body = new DashboardBody(&window);
    body->resize(window.size());
    window.show();
    const DashboardSelection selection;
    // Each rebuild follows a save of one order: its row is new, every other row the one before.
    const std::int64_t savedId = orderCount / 2;
    SharedRowsBuilder<OrderSummary> saved(1);
    saved.next() = data.orders[savedId - 1];
    const SharedRows<OrderSummary> afterSave = withChangedRows(data.orders, {savedId}, saved.finish());
    OrderFactsCache facts;
    DashboardStatsCache stats;
    bool saveShown = false;
    timed(state, rebuildMs, [&] {
        const SharedRows<OrderSummary>& orders = (saveShown = !saveShown) ? afterSave : data.orders;
        const DashboardRows shown{orders, facts.factsOf(orders), data.items};
        const DashboardSnapshot snapshot =
            makeDashboardSnapshot(stats, shown, facts.years(today.year()), selection, today, "en");
        body->showSnapshot(snapshot, {QStringLiteral("Good morning"), std::nullopt, QString()}, "en");
        // What the next frame does: lay out what changed and paint the visible part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchmark::DoNotOptimize(body->viewport()->grab());
    });
}
BENCHMARK(BM_DashboardRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TavroselApplication app(argc, argv);
    rows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%d orders, %d items\n", orderCount, orderCount * itemsPerOrder);
    std::printf("plain pass             %8.3f ms\n", plainPassMs);
    std::printf("computeDashboardStats  %8.3f ms  (goal < 10 ms)  %.1f x plain pass  load %s  %s\n", statsMs,
                statsMs / plainPassMs, qPrintable(machineLoad()), statsMs < 10 ? "ok" : "TOO SLOW");
    std::printf("rebuild after a save   %8.3f ms  (goal < 16 ms)  %.1f x plain pass  load %s  %s\n",
                rebuildMs, rebuildMs / plainPassMs, qPrintable(machineLoad()),
                rebuildMs < 16 ? "ok" : "TOO SLOW");
    return statsMs < 10 && rebuildMs < 16 ? 0 : 1;
}
