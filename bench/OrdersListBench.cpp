// The orders list over a shop of 10,000 customers, 50,000 orders and 100,000 line items, in the real
// main window on the offscreen platform. Two figures, each the time until the event loop has nothing
// left to do (everything delivered, laid out and painted), each next to its floor:
//   first build: going to "/orders" from the dashboard (goal < 200 ms);
//   save: an order in the shown window saved with new items, until the list shows it (goal < 16 ms).
#include "app/shell/AppRestartScope.h"
#include "app/shell/MainWindow.h"
#include "app/shell/RootApp.h"
#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrdersScreen.h"
#include "platform/Router.h"
#include "platform/TavroselApplication.h"
#include "platform/core/AppPaths.h"
#include "platform/core/ProviderScope.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int customerCount = 10000;
constexpr int orderCount = 50000;
constexpr int itemsPerOrder = 2;
constexpr int runs = 15;

const char* const activeStatuses[] = {"not started", "pattern", "cutting", "in progress", "ready"};

// Orders placed over about three years up to a month ahead, one every 30 minutes. Orders due before
// today are picked up, all but one in a hundred; later ones are at some stage of work.
void fillShop(Connection& db, const QDateTime& now) {
    db.execute(QStringLiteral("BEGIN;"));
    for (int c = 1; c <= customerCount; ++c) {
        db.run(QStringLiteral("INSERT INTO customers (full_name, phone, created_at) VALUES (?, ?, ?);"),
               {QStringLiteral("Customer %1").arg(c), QStringLiteral("6012%1").arg(c, 7, 10, QChar('0')),
                std::int64_t(1700000000 + c)});
        db.run(QStringLiteral(
                   "INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (?, ?, 'female');"),
               {std::int64_t(c), QStringLiteral("Profile %1").arg(c)});
    }
    const qint64 firstDue = now.addDays(-1140).toSecsSinceEpoch();
    for (int o = 1; o <= orderCount; ++o) {
        const qint64 due = firstDue + qint64(o) * 1800;
        const bool past = due < now.toSecsSinceEpoch();
        const QString status =
            past && o % 100 != 0 ? QStringLiteral("picked up") : QString::fromLatin1(activeStatuses[o % 5]);
        const std::int64_t customer = o % customerCount + 1;
        db.run(QStringLiteral(
                   "INSERT INTO orders (customer_id, profile_id, garment_type, date_placed, due_date, "
                   "deposit, balance, total_price, status) VALUES (?, ?, 'Baju Kurung', ?, ?, 50.0, "
                   "240.0, 290.0, ?);"),
               {customer, customer, std::int64_t(due - 14 * 86400), std::int64_t(due), status});
        for (int i = 0; i < itemsPerOrder; ++i) {
            db.run(QStringLiteral(
                       "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, "
                       "line_total) VALUES (?, 'garment', ?, 1.0, 145.0, 145.0);"),
                   {std::int64_t(o), i == 0 ? QStringLiteral("Baju Kurung") : QStringLiteral("Selendang")});
        }
    }
    db.execute(QStringLiteral("COMMIT;"));
}

// Runs the action, then the event loop until it would wait for new events; the milliseconds taken.
double busyMs(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void settle() {
    busyMs([] {});
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    TavroselApplication app(argc, argv);
    QTemporaryDir root;
    AppPaths paths(root.filePath(QStringLiteral("Documents")), root.filePath(QStringLiteral("tmp")),
                   root.filePath(QStringLiteral("appdata")));
    ProgramInstance<AppPaths>::ScopedOverride pathsInForce(paths);

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ProviderScope& scope = window.restartScope()->scope();
    fillShop(scope.read(databaseProvider).connection(), QDateTime::currentDateTime());
    Router& router = *window.restartScope()->rootApp()->router();
    settle();

    const auto medianBuild = [&](const QString& location) {
        std::vector<double> builds;
        for (int run = 0; run < runs; ++run) {
            router.go(QStringLiteral("/"));
            settle();
            builds.push_back(busyMs([&] { router.go(location); }));
        }
        return median(builds);
    };
    // Saves an order due tomorrow, which the list shows, with new items each time.
    OrdersRepository& orders = scope.read(ordersRepositoryProvider);
    const qint64 tomorrow = QDateTime::currentDateTime().addDays(1).toSecsSinceEpoch();
    const std::int64_t saved =
        scope.read(databaseProvider)
            .connection()
            .integerQuery(QStringLiteral("SELECT id FROM orders WHERE due_date > ? LIMIT 1;"),
                          {std::int64_t(tomorrow)})
            .value_or(1);
    int saveCount = 0;
    const auto medianSave = [&] {
        std::vector<double> saves;
        for (int run = 0; run < runs; ++run) {
            OrdersCompanion changed;
            changed.status = QStringLiteral("cutting");
            const std::vector<OrderItemInput> items{
                {.itemType = QStringLiteral("garment"),
                 .description = QStringLiteral("Kurung %1").arg(++saveCount),
                 .quantity = 1,
                 .unitPrice = 100,
                 .lineTotal = 100}};
            saves.push_back(busyMs([&] { orders.updateOrderWithItems(saved, changed, items); }));
        }
        return median(saves);
    };

    // The floors: the same steps with a page that shows no orders, so what the list adds stands out
    // from the window's own routing, painting and the write itself.
    const double buildFloor = medianBuild(QStringLiteral("/about"));
    const double saveFloor = medianSave();
    const double build = medianBuild(QStringLiteral("/orders"));
    auto* list = router.currentPage()->findChild<QAbstractItemView*>(QStringLiteral("orderCards"));
    const int shown = list ? list->model()->rowCount() : -1;
    const double save = medianSave();

    std::printf("%d customers, %d orders, %d items; %d orders shown\n", customerCount, orderCount,
                orderCount * itemsPerOrder, shown);
    std::printf("first build of /orders  median %8.2f ms  floor (/about) %8.2f ms  (goal < 200 ms)  %s\n",
                build, buildFloor, build < 200 ? "ok" : "TOO SLOW");
    std::printf("save to list rebuilt    median %8.2f ms  floor (no list) %7.2f ms  (goal < 16 ms)   %s\n",
                save, saveFloor, save < 16 ? "ok" : "TOO SLOW");
    return build < 200 && save < 16 ? 0 : 1;
}
