// What each kind of save costs a large shop while the dashboard or the orders list shows: a new order,
// an order rewritten as the editor saves it (its items keyed with their ids) and an order deleted. Each
// is timed from the save until the event loop is idle (offscreen, QT_NO_GLIB=1), beside the bare commit
// inside it, with the longest single event. Each child process starts the program on a fresh copy of
// the shop (customers = orders / 5, two items per order), opens the page and saves seven times of each
// kind, the kinds interleaved, and says the median of each; five rounds of children give the least,
// median and most printed. Goal: one frame (16 ms) for every save at 200,000 orders.
//
//   bench_SaveKindsBench            50,000 and 200,000 orders
//   bench_SaveKindsBench --quick    50,000 orders only

#include "data/AppDatabase.h"
#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/Router.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/EventTimedApplication.h"
#include "support/FigureReport.h"
#include "support/IdleTimer.h"
#include "support/LimitBesideFloor.h"
#include "support/ShopFile.h"
#include "support/StartedProgram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using ProgramApplication = EventTimedApplication<TavroselApplication>;

constexpr int rounds = 5;
constexpr int savesOfEachKind = 7;
const char* const kinds[] = {"new", "rewrite", "delete"};

// ---- In the child.

struct KindTimes {
    std::vector<double> pause;
    std::vector<double> commit;
    std::vector<double> longest;
};

void timeSave(ProgramApplication& app, KindTimes& times, const std::function<void()>& save) {
    double commitMs = 0;
    const UserWait wait = userWaitAfter(app, [&] {
        QElapsedTimer commit;
        commit.start();
        save();
        commitMs = double(commit.nsecsElapsed()) / 1e6;
    });
    times.pause.push_back(wait.ms);
    times.commit.push_back(commitMs);
    times.longest.push_back(wait.longestEventMs);
}

// Due in five days, so the orders list shows it.
OrdersCompanion newOrder() {
    const QDateTime now = QDateTime::currentDateTime();
    return {.customerId = 1,
            .profileId = 1,
            .garmentType = QStringLiteral("Baju Kurung"),
            .datePlaced = now,
            .dueDate = now.addDays(5),
            .status = QStringLiteral("cutting")};
}

// The order's items as the editor hands them back: keyed with their ids, one price changed.
std::vector<OrderItemInput> itemsAsEdited(OrdersRepository& orders, std::int64_t orderId, int save) {
    std::vector<OrderItemInput> items;
    for (const OrderItem& item : orders.getItemsOfOrder(orderId)) {
        items.push_back({.key = QString::number(item.id),
                         .itemType = item.itemType,
                         .description = item.description,
                         .quantity = item.quantity,
                         .unitPrice = item.unitPrice,
                         .lineTotal = items.empty() ? item.lineTotal : 30.0 + save,
                         .profileId = item.profileId,
                         .notes = item.notes});
    }
    return items;
}

void saveKinds(int argc, char** argv, const QString& location) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    if (!location.isEmpty()) {
        msUntilIdle([&] { program.router().go(location); });
    }
    OrdersRepository& orders = program.scope().read(ordersRepositoryProvider);
    const std::int64_t lastId =
        program.scope().read(databaseProvider).connection().integerQuery(QStringLiteral("SELECT max(id) FROM orders"))
            .value_or(0);
    const std::vector<OrderItemInput> twoItems = {{.description = QStringLiteral("Product 1"), .lineTotal = 120},
                                                  {.description = QStringLiteral("Product 2"), .lineTotal = 30}};
    std::map<QString, KindTimes> times;
    for (int save = 0; save < savesOfEachKind; ++save) {
        timeSave(app, times["new"], [&] { orders.createOrderWithItems(newOrder(), twoItems); });
        const std::int64_t rewritten = lastId / 2;
        const std::vector<OrderItemInput> edited = itemsAsEdited(orders, rewritten, save);
        timeSave(app, times["rewrite"], [&] {
            orders.updateOrderWithItems(
                rewritten,
                OrdersCompanion{.status = save % 2 ? QStringLiteral("ready") : QStringLiteral("cutting")}, edited);
        });
        timeSave(app, times["delete"], [&] { orders.deleteOrder(lastId / 3 + save); });
    }
    for (const auto& [kind, kindTimes] : times) {
        sayFigure(kind.toLatin1().constData(), medianOf(kindTimes.pause));
        sayFigure((kind + QStringLiteral("-commit")).toLatin1().constData(), medianOf(kindTimes.commit));
        sayFigure((kind + QStringLiteral("-longest")).toLatin1().constData(), medianOf(kindTimes.longest));
    }
    endChild();
}

// ---- In the parent.

struct Page {
    const char* name;
    const char* scenario;
};
const Page pages[] = {{"dashboard showing", "dashboard"}, {"orders list showing", "orders"}};

bool measureShop(const QString& scratch, int orders) {
    const QString shop = QDir(scratch).filePath(QStringLiteral("shop-%1.sqlite").arg(orders));
    writeShopFile(shop, orders / 5, orders);
    ChildRuns children(shop, scratch);
    std::map<QString, std::vector<double>> figures;
    for (int round = 0; round < rounds; ++round) {
        for (const Page& page : pages) {
            for (const auto& [name, value] : children.run(QString::fromLatin1(page.scenario))) {
                figures[QString::fromLatin1(page.scenario) + QLatin1Char(' ') + name].push_back(value);
            }
        }
    }
    bool met = true;
    for (const Page& page : pages) {
        for (const char* kind : kinds) {
            const QString key = QStringLiteral("%1 %2").arg(QString::fromLatin1(page.scenario), QString::fromLatin1(kind));
            const QString what = QStringLiteral("save (%1), %2, %L3 orders")
                                     .arg(QString::fromLatin1(kind), QString::fromLatin1(page.name))
                                     .arg(orders);
            met = reportAgainstLimitBesideFloor(what, figures[key], figures[key + QStringLiteral("-commit")], 16,
                                                "ms") &&
                  met;
            met = reportAgainstLimit(QStringLiteral("  its longest event"), figures[key + QStringLiteral("-longest")],
                                     orders <= 50000 ? 50 : 100, "ms") &&
                  met;
        }
    }
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (const QString scenario = childScenario(argc, argv); !scenario.isEmpty()) {
        saveKinds(argc, argv, scenario == QLatin1String("orders") ? QStringLiteral("/orders") : QString());
    }
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir scratch;
    bool met = measureShop(scratch.path(), 50000);
    if (!quick) {
        met = measureShop(scratch.path(), 200000) && met;
    }
    if (!met) {
        std::printf("\nSOME FIGURES MISSED THEIR TARGETS (MISSED above)\n");
    }
    return met ? 0 : 1;
}
