// The orders list and the calendar of a shop of 10,000 customers and 50,000 orders (two items each),
// in the real program started on a fresh copy of the shop for every run. Each figure is the time from
// the input until the event loop is idle (everything read, laid out and painted), with the longest
// single event in that time, beside its floor measured in the same round:
//   open the orders list from the dashboard: it opens on the range that lists every active order due
//     before today, here some 37,000 cards; floor: from every order's row in memory, as the program
//     holds them, that list and the list's counts, what the cards of its first page show read by SQL
//     into a bare QListView;
//   open the calendar from the dashboard: the month and the same list; floor: likewise, with the
//     month's counts;
//   save an order with the list showing: one frame, 16 ms; beside it the same save with a page of no
//     orders showing;
//   peak memory after saves with the dashboard showing, then the list and the calendar over it.
// Five interleaved rounds; each line gives the least, median and most. Exits 1 when a median misses
// its target.
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardListView.h"
#include "platform/Router.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/EventTimedApplication.h"
#include "support/FigureReport.h"
#include "support/LimitBesideFloor.h"
#include "support/Memory.h"
#include "support/PlainOrderLists.h"
#include "support/ShopFile.h"
#include "support/StartedProgram.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int customerCount = 10000;
constexpr int orderCount = 50000;
constexpr int rounds = 5;

using ProgramApplication = EventTimedApplication<TavroselApplication>;
using PlainApplication = EventTimedApplication<QApplication>;

void say(const UserWait& wait) {
    sayFigure("ms", wait.ms);
    sayFigure("longest", wait.longestEventMs);
}

// The orders the page lists, also those whose cards are not laid out yet.
int shownCards(StartedProgram& program) {
    auto* cards = program.router().currentPage()->findChild<OrderCardListView*>(QStringLiteral("orderCards"));
    if (!cards) {
        qFatal("No order cards showed.");
    }
    return cards->orderCount();
}

void openPage(int argc, char** argv, const QString& location) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    say(userWaitAfter(app, [&] { program.router().go(location); }));
    sayFigure("shown", shownCards(program));
    endChild();
}

// A floor (PlainOrdersPage or PlainCalendar) opened from where the program opens its screen.
template <class Floor>
void openFloor(int argc, char** argv) {
    PlainApplication app(argc, argv);
    const std::vector<PlainOrder> orders = startLikeTheProgram(childDatabasePath());
    std::unique_ptr<Floor> window;
    say(userWaitAfter(app, [&] {
        window = std::make_unique<Floor>(childDatabasePath(), orders, QDate::currentDate());
        window->show();
    }));
    sayFigure("shown", window->listedOrders());
    endChild();
}

// Saves like the order editor does, an order due in five days (the list shows it), new items each time.
std::vector<double> saveTimes(ProgramApplication& app, StartedProgram& program) {
    OrdersRepository& orders = program.scope().read(ordersRepositoryProvider);
    const std::int64_t saved = orderCount - 400;
    std::vector<double> pauses;
    for (int save = 0; save < 7; ++save) {
        pauses.push_back(userWaitAfter(app, [&] {
                             orders.updateOrderWithItems(
                                 saved,
                                 OrdersCompanion{.status = save % 2 ? QStringLiteral("ready")
                                                                    : QStringLiteral("cutting")},
                                 {{.description = QStringLiteral("Product 1"), .lineTotal = 120},
                                  {.description = QStringLiteral("Kurung %1").arg(save), .lineTotal = 30}});
                         }).ms);
    }
    std::sort(pauses.begin(), pauses.end());
    return pauses;
}

void saveWithPage(int argc, char** argv, const QString& location) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    msUntilIdle([&] { program.router().go(location); });
    sayFigure("ms", saveTimes(app, program)[3]);
    endChild();
}

void peakMemory(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    saveTimes(app, program);
    msUntilIdle([&] { program.router().go(QStringLiteral("/orders")); });
    auto* calendar = program.router().currentPage()->findChild<QPushButton*>(QStringLiteral("viewCalendar"));
    msUntilIdle([&] { calendar->click(); });
    if (shownCards(program) == 0) {
        qFatal("The calendar listed no orders.");
    }
    sayFigure("peak", peakResidentMb());
    endChild();
}

int runChild(int argc, char** argv, const QString& scenario) {
    if (scenario == QLatin1String("list")) {
        openPage(argc, argv, QStringLiteral("/orders"));
    } else if (scenario == QLatin1String("plain-list")) {
        openFloor<PlainOrdersPage>(argc, argv);
    } else if (scenario == QLatin1String("calendar")) {
        openPage(argc, argv, QStringLiteral("/orders/calendar"));
    } else if (scenario == QLatin1String("plain-calendar")) {
        openFloor<PlainCalendar>(argc, argv);
    } else if (scenario == QLatin1String("save")) {
        saveWithPage(argc, argv, QStringLiteral("/orders"));
    } else if (scenario == QLatin1String("plain-save")) {
        saveWithPage(argc, argv, QStringLiteral("/about"));
    } else if (scenario == QLatin1String("memory")) {
        peakMemory(argc, argv);
    }
    return 1;
}

// The figures of one kind over the rounds.
struct Series {
    std::vector<double> ms;
    std::vector<double> longest;
};

void add(Series& series, const Figures& figures) {
    series.ms.push_back(figures.at(QStringLiteral("ms")));
    series.longest.push_back(figures.at(QStringLiteral("longest")));
}

// A floor lists the very orders the program does, or it is no floor of it.
void checkSameList(const char* what, const Figures& program, const Figures& plain) {
    const double shown = program.at(QStringLiteral("shown"));
    if (shown != plain.at(QStringLiteral("shown"))) {
        qFatal("The %s shows %.0f orders, its floor %.0f.", what, shown, plain.at(QStringLiteral("shown")));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const QString scenario = childScenario(argc, argv); !scenario.isEmpty()) {
        return runChild(argc, argv, scenario);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString shop = QDir(scratch.path()).filePath(QStringLiteral("shop.sqlite"));
    writeShopFile(shop, customerCount, orderCount);
    ChildRuns children(shop, scratch.path());

    Series list, plainList, calendar, plainCalendar;
    std::vector<double> save, plainSave, peak;
    double listed = 0;
    for (int round = 0; round < rounds; ++round) {
        const Figures listRun = children.run(QStringLiteral("list"));
        const Figures plainListRun = children.run(QStringLiteral("plain-list"));
        checkSameList("orders list", listRun, plainListRun);
        const Figures calendarRun = children.run(QStringLiteral("calendar"));
        const Figures plainCalendarRun = children.run(QStringLiteral("plain-calendar"));
        checkSameList("calendar", calendarRun, plainCalendarRun);
        add(list, listRun);
        add(plainList, plainListRun);
        add(calendar, calendarRun);
        add(plainCalendar, plainCalendarRun);
        save.push_back(children.run(QStringLiteral("save")).at(QStringLiteral("ms")));
        plainSave.push_back(children.run(QStringLiteral("plain-save")).at(QStringLiteral("ms")));
        peak.push_back(children.run(QStringLiteral("memory")).at(QStringLiteral("peak")));
        listed = listRun.at(QStringLiteral("shown"));
    }

    std::printf("%d customers, %d orders, two items each; %.0f cards listed on opening; %d rounds "
                "(least / median / most)\n",
                customerCount, orderCount, listed, rounds);
    bool met = reportAgainstFloor(QStringLiteral("open the orders list"), list.ms, plainList.ms, 1.2);
    met = reportAgainstLimit(QStringLiteral("  its longest event"), list.longest, 100, "ms") && met;
    met = reportAgainstFloor(QStringLiteral("open the calendar"), calendar.ms, plainCalendar.ms, 2.0) && met;
    met = reportAgainstLimit(QStringLiteral("  its longest event"), calendar.longest, 100, "ms") && met;
    met = reportAgainstLimitBesideFloor(QStringLiteral("save an order, list showing"), save, plainSave, 16,
                                        "ms") &&
          met;
    met = reportAgainstLimit(QStringLiteral("peak memory: saves, list, calendar"), peak, 150, "MB") && met;
    // What a load on the machine does to the floors' own longest events tells how far the limits hold.
    std::printf("medians of the floors: the plain list %.1f ms (longest event %.1f), the plain calendar %.1f ms "
                "(longest event %.1f)\n",
                medianOf(plainList.ms), medianOf(plainList.longest), medianOf(plainCalendar.ms),
                medianOf(plainCalendar.longest));
    return met ? 0 : 1;
}
