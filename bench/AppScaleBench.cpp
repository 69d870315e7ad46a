// What a user of a large shop waits for, measured end to end on the real main window (offscreen,
// QT_NO_GLIB=1): opening the customer list and typing in its search, opening the orders list and the
// calendar, saving a new order, rewriting one and deleting one while the dashboard or the orders list
// shows, starting the program until the dashboard shows every figure, and the memory all that takes.
// Each figure is printed next to its floor, the same result reached the plainest way in the same run,
// and its goal. Every figure comes from a fresh process (this program started again with --child) on a
// fresh copy of the shop, so each starts cold and has its own peak memory; the load of the machine is
// printed with each, since other work on it slows every figure. Figures and floors run five interleaved
// rounds (least / median / most):
//   open the orders list from the dashboard: within 1.2x its floor; its longest event within 50 ms at
//     50,000 orders and 100 ms at 200,000;
//   open the calendar from the dashboard: within 2x its floor; its longest event likewise;
//     both floors start where the program stands when the user opens the screen: a window shown, every
//     order's row already in memory (the dashboard read the table; the floor reads the columns it needs
//     before its timing starts), the customers' names not. Timed, each filters and orders those rows
//     as the screen does, counts what the screen counts (the orders list: active, overdue, picked up;
//     the calendar: its month's days) into a label, and reads by SQL what the cards of the page the
//     screen lays out show (names, garments, items, profiles' labels), a text per card in a bare
//     QListView; both must list as many orders as the program;
//   save a new order, rewrite one and delete one, with the dashboard and with the orders list showing,
//     from the save until the event loop is idle: one frame, 16 ms; its floor is the bare commit inside;
//   cold start to the full dashboard: within 1.5x a bare window computing the same figures by SQL; its
//     longest event within 50 ms at 50,000 orders and 100 ms at 200,000;
//   resident memory after start, and after the orders list, the calendar and 20 saves: under 100 MB at
//     50,000 orders and 300 MB at 200,000; and what each further order costs, from the two shops.
// Exits 1 when one of those misses.
//
//   bench_AppScaleBench              every figure
//   bench_AppScaleBench --quick      the small shops only
//   bench_AppScaleBench --calendar   the calendar alone, in both large shops
//   bench_AppScaleBench --orders-list  opening the orders list and saving with it showing, both large shops
//   bench_AppScaleBench --memory     the memory figures alone, in both large shops
//   bench_AppScaleBench --largest    the saves alone, in a shop of 500,000 orders
//   bench_AppScaleBench --start      the cold start alone, in both large shops
#include "app/dashboard/HomeDashboardScreen.h"
#include "app/errors/ErrorHooks.h"
#include "app/shell/AppRestartScope.h"
#include "app/shell/MainWindow.h"
#include "app/shell/RootApp.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardListView.h"
#include "platform/Router.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/EventTimedApplication.h"
#include "support/FigureReport.h"
#include "support/IdleTimer.h"
#include "support/LimitBesideFloor.h"
#include "support/Memory.h"
#include "support/PlainDashboard.h"
#include "support/PlainList.h"
#include "support/PlainOrderLists.h"
#include "support/ShopFile.h"
#include "ui/models/TileListView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// A shop: its folder (the home folder of the processes that open it) and its size.
struct Shop {
    QString home;
    int customers;
    int orders;
};

QString databasePath(const QString& home) {
    return home + QStringLiteral("/Documents/seamdesk.sqlite");
}

void say(const char* name, double value) {
    std::printf("%s=%.3f\n", name, value);
}

// Ends a child at once: what it measured is said, and tearing the window down is nobody's wait.
[[noreturn]] void endChild() {
    std::fflush(stdout);
    std::_Exit(0);
}

// ---- In the child: the program as main() starts it, on the shop in $HOME/Documents.

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class RunningProgram {
public:
    explicit RunningProgram(int orders) {
        // The start-up steps of main(), in its order: the window is made after them, so its start-up
        // screen is what the first frame shows and the shop opens in the event loop after it.
        QCoro::waitFor(registerDesktopGoogleSignIn());
        installErrorHooks();
        const auto building = std::chrono::steady_clock::now();
        window_ = std::make_unique<MainWindow>();
        window_->show();
        builtMs_ = msSince(building);
        runUntilIdleWith([&] { return dashboardIsFull(orders); });
    }
    // Building and showing the window, which main() does before the event loop runs: the user waits
    // for it as for one event.
    double builtMs() const { return builtMs_; }
    Router& router() { return *window_->restartScope()->rootApp()->router(); }
    ProviderScope& scope() { return window_->restartScope()->scope(); }
    template <class W>
    W* find(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

private:
    // Every order counted, and the items in: the products are named after the items.
    bool dashboardIsFull(int orders) {
        auto* screen = find<HomeDashboardScreen>("homeDashboardScreen");
        if (!screen) {
            return false;
        }
        const DashboardStats& stats = screen->snapshot().stats;
        return stats.activeCount + stats.completedCount == activeOrCompletedOrders(orders) &&
               !stats.products.empty() && stats.products.front().name.startsWith(QLatin1String("Product"));
    }

    std::unique_ptr<MainWindow> window_;
    double builtMs_ = 0;
};

// The longest event of the start, building and showing the window counted as one: the longest the
// window left the user without an answer.
void coldStart(int argc, char** argv, int orders) {
    EventTimedApplication<TavroselApplication> app(argc, argv);
    RunningProgram program(orders);
    say("peak", peakResidentMb());
    say("longest", std::max(program.builtMs(), app.longestEventMs()));
    std::puts("ready");
    endChild();
}

void plainColdStart(int argc, char** argv, const QString& path) {
    EventTimedApplication<QApplication> app(argc, argv);
    const auto building = std::chrono::steady_clock::now();
    PlainDashboard window(path);
    window.show();
    const double builtMs = msSince(building);
    runUntilIdleWith([] { return true; });
    say("peak", peakResidentMb());
    say("longest", std::max(builtMs, app.longestEventMs()));
    std::puts("ready");
    endChild();
}

void customerList(int argc, char** argv, int customers, int orders) {
    TavroselApplication app(argc, argv);
    RunningProgram program(orders);
    // From a screen that holds nothing of the shop, so that what the dashboard lets go of on leaving
    // is not counted against the list.
    msUntilIdle([&] { program.router().go(QStringLiteral("/about")); });
    const double before = heapInUseBytes();
    // Until every customer shows: a large shop's customers arrive from a worker.
    const auto opening = std::chrono::steady_clock::now();
    program.router().go(QStringLiteral("/customers"));
    runUntilIdleWith([&] {
        auto* list = program.find<TileListView>("customerList");
        return list && list->model()->rowCount() == customers;
    });
    say("open", msSince(opening));
    const double grown = heapInUseBytes() - before;
    say("listBytes", grown);
    auto* search = program.find<QLineEdit>("customerSearch");
    say("keystroke", msUntilIdle([&] { search->insert(QStringLiteral("9")); }));
    say("clear", msUntilIdle([&] { search->clear(); }));
    endChild();
}

void plainCustomerList(int argc, char** argv, const QString& path) {
    QApplication app(argc, argv);
    std::unique_ptr<PlainList> window;
    say("open", msUntilIdle([&] {
            window = std::make_unique<PlainList>(path, "SELECT full_name FROM customers;");
            window->show();
        }));
    say("keystroke", msUntilIdle([&] { window->filter(QStringLiteral("9")); }));
    say("clear", msUntilIdle([&] { window->filter(QString()); }));
    endChild();
}

// The orders the page lists, also those whose cards are not laid out yet.
int shownCards(RunningProgram& program) {
    auto* cards = program.find<OrderCardListView>("orderCards");
    if (!cards) {
        qFatal("No order cards showed.");
    }
    return cards->orderCount();
}

void orderList(int argc, char** argv, int orders) {
    EventTimedApplication<TavroselApplication> app(argc, argv);
    RunningProgram program(orders);
    const UserWait wait = userWaitAfter(app, [&] { program.router().go(QStringLiteral("/orders")); });
    say("open", wait.ms);
    say("longest", wait.longestEventMs);
    say("shown", shownCards(program));
    endChild();
}

// A floor (PlainOrdersPage or PlainCalendar) opened from where the program opens its screen.
template <class Floor>
void openFloor(int argc, char** argv, const QString& path) {
    EventTimedApplication<QApplication> app(argc, argv);
    const std::vector<PlainOrder> orders = startLikeTheProgram(path);
    std::unique_ptr<Floor> window;
    const UserWait wait = userWaitAfter(app, [&] {
        window = std::make_unique<Floor>(path, orders, QDate::currentDate());
        window->show();
    });
    say("open", wait.ms);
    say("longest", wait.longestEventMs);
    say("shown", window->listedOrders());
    endChild();
}

// The saves a user makes: a new order (the most common, due in five days so the orders list shows it),
// a rewrite of an order with new items, and a deletion.
enum class SaveKind { newOrder, rewrite, deletion };

SaveKind saveKindNamed(const QString& name) {
    return name == QLatin1String("new") ? SaveKind::newOrder
                                        : (name == QLatin1String("rewrite") ? SaveKind::rewrite : SaveKind::deletion);
}

// The save-th save of that kind, as the order editor or a card's deletion makes it.
void saveOnce(OrdersRepository& repository, SaveKind kind, int save, int customers, int orders) {
    const std::vector<OrderItemInput> items = {
        {.description = QStringLiteral("Product 1"), .lineTotal = 120},
        {.description = QStringLiteral("Product 2"), .lineTotal = 30.0 + save}};
    switch (kind) {
        case SaveKind::newOrder: {
            const std::int64_t customer = 1 + save % customers;
            const QDateTime now = QDateTime::currentDateTime();
            repository.createOrderWithItems(OrdersCompanion{.customerId = customer,
                                                            .profileId = customer,
                                                            .garmentType = QStringLiteral("Baju Kurung"),
                                                            .datePlaced = std::optional<QDateTime>(now),
                                                            .dueDate = now.addDays(5),
                                                            .status = QStringLiteral("new")},
                                            items);
            return;
        }
        case SaveKind::rewrite:
            repository.updateOrderWithItems(
                orders / 2,
                OrdersCompanion{.status = save % 2 ? QStringLiteral("ready") : QStringLiteral("cutting")}, items);
            return;
        case SaveKind::deletion:
            repository.deleteOrder(orders / 2 + save);
            return;
    }
}

// Saves of one kind, a few times, with a page showing: the median pause until idle and bare commit.
void savePause(int argc, char** argv, int customers, int orders, SaveKind kind, const QString& page) {
    TavroselApplication app(argc, argv);
    RunningProgram program(orders);
    if (page != QLatin1String("/")) {
        msUntilIdle([&] { program.router().go(page); });
    }
    OrdersRepository& repository = program.scope().read(ordersRepositoryProvider);
    std::vector<double> commits;
    std::vector<double> pauses;
    for (int save = 0; save < 7; ++save) {
        pauses.push_back(msUntilIdle([&] {
            QElapsedTimer commit;
            commit.start();
            saveOnce(repository, kind, save, customers, orders);
            commits.push_back(double(commit.nsecsElapsed()) / 1e6);
        }));
    }
    say("pause", medianOf(pauses));
    say("commit", medianOf(commits));
    endChild();
}

// Resident memory after start, and after the orders list, the calendar over it and 20 new orders.
void memoryAfterUse(int argc, char** argv, int customers, int orders) {
    TavroselApplication app(argc, argv);
    RunningProgram program(orders);
    say("started", residentMb());
    msUntilIdle([&] { program.router().go(QStringLiteral("/orders")); });
    auto* calendar = program.find<QPushButton>("viewCalendar");
    msUntilIdle([&] { calendar->click(); });
    if (shownCards(program) == 0) {
        qFatal("The calendar listed no orders.");
    }
    OrdersRepository& repository = program.scope().read(ordersRepositoryProvider);
    for (int save = 0; save < 20; ++save) {
        msUntilIdle([&] { saveOnce(repository, SaveKind::newOrder, save, customers, orders); });
    }
    say("used", residentMb());
    endChild();
}

void openCalendar(int argc, char** argv, int orders) {
    EventTimedApplication<TavroselApplication> app(argc, argv);
    RunningProgram program(orders);
    const UserWait wait = userWaitAfter(app, [&] { program.router().go(QStringLiteral("/orders/calendar")); });
    say("open", wait.ms);
    say("longest", wait.longestEventMs);
    say("shown", shownCards(program));
    endChild();
}

int runChild(int argc, char** argv) {
    const QString scenario = QString::fromLatin1(argv[2]);
    const int customers = QString::fromLatin1(argv[3]).toInt();
    const int orders = QString::fromLatin1(argv[4]).toInt();
    const QString path = databasePath(qEnvironmentVariable("HOME"));
    if (scenario == QLatin1String("start")) {
        coldStart(argc, argv, orders);
    } else if (scenario == QLatin1String("plain-start")) {
        plainColdStart(argc, argv, path);
    } else if (scenario == QLatin1String("customers")) {
        customerList(argc, argv, customers, orders);
    } else if (scenario == QLatin1String("plain-customers")) {
        plainCustomerList(argc, argv, path);
    } else if (scenario == QLatin1String("orders")) {
        orderList(argc, argv, orders);
    } else if (scenario == QLatin1String("plain-orders")) {
        openFloor<PlainOrdersPage>(argc, argv, path);
    } else if (scenario == QLatin1String("calendar")) {
        openCalendar(argc, argv, orders);
    } else if (scenario == QLatin1String("plain-calendar")) {
        openFloor<PlainCalendar>(argc, argv, path);
    } else if (scenario == QLatin1String("save") && argc >= 7) {
        savePause(argc, argv, customers, orders, saveKindNamed(QString::fromLatin1(argv[5])),
                  QString::fromLatin1(argv[6]));
    } else if (scenario == QLatin1String("memory")) {
        memoryAfterUse(argc, argv, customers, orders);
    }
    return 1;
}

// ---- In the parent: the shops, the children and the table of figures.

using Figures = std::map<QString, double>;

QString childLog(const Shop& shop) {
    return shop.home + QStringLiteral("/child.log");
}

// Qt wants a private runtime folder; each shop has its own.
QString runtimeFolder(const Shop& shop) {
    const QString folder = shop.home + QStringLiteral("/runtime");
    if (QDir().mkpath(folder)) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

QString pristineShopPath(const QString& home) {
    return home + QStringLiteral("/pristine.sqlite");
}

// Every child starts on the shop as it was made: saves and deletions of one child are not another's.
void freshShopCopy(const Shop& shop) {
    const QString path = databasePath(shop.home);
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        QFile::remove(path + suffix);
    }
    if (!QFile::copy(pristineShopPath(shop.home), path)) {
        qFatal("Could not copy the shop's database.");
    }
}

QProcess* startChild(const QString& scenario, const Shop& shop, const QStringList& more = {}) {
    auto* child = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), shop.home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder(shop));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
    child->setProcessEnvironment(environment);
    // Qt's warnings would break up the table; they are shown when a child fails.
    child->setStandardErrorFile(childLog(shop));
    child->start(
        QCoreApplication::applicationFilePath(),
        QStringList{QStringLiteral("--child"), scenario, QString::number(shop.customers), QString::number(shop.orders)} +
            more);
    return child;
}

// A child that did not end well measured nothing: its figures would be zeros or half a run.
void checkEnded(QProcess* child, const Shop& shop) {
    child->waitForFinished(-1);
    if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0) {
        QFile log(childLog(shop));
        log.open(QIODevice::ReadOnly);
        qFatal("A measuring child failed (%s):\n%s", qPrintable(child->arguments().join(QLatin1Char(' '))),
               log.readAll().constData());
    }
}

Figures figuresOf(QProcess* child) {
    Figures figures;
    for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            figures[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toDouble();
        }
    }
    return figures;
}

Figures runChild(const QString& scenario, const Shop& shop, const QStringList& more = {}) {
    freshShopCopy(shop);
    std::unique_ptr<QProcess> child(startChild(scenario, shop, more));
    checkEnded(child.get(), shop);
    return figuresOf(child.get());
}

// The time from starting a process until it says it is ready, with what else it said.
Figures timedStart(const QString& scenario, const Shop& shop) {
    freshShopCopy(shop);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QProcess> child(startChild(scenario, shop));
    QByteArray said;
    while (!said.contains("ready\n") && child->waitForReadyRead(-1)) {
        said += child->readAllStandardOutput();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    checkEnded(child.get(), shop);
    Figures figures;
    for (const QByteArray& line : said.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            figures[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toDouble();
        }
    }
    figures[QStringLiteral("ms")] = ms;
    return figures;
}

void print(const QString& what, double value, double floor, const char* unit, const QString& goal) {
    std::printf("%-52s %9.1f %-2s  floor %8.1f  %5.1fx  goal %-22s load %s\n", qPrintable(what), value, unit,
                floor, floor > 0 ? value / floor : 0.0, qPrintable(goal), qPrintable(machineLoad()));
    std::fflush(stdout);
}

Shop makeShop(const QTemporaryDir& root, int customers, int orders) {
    const QString home = root.filePath(QStringLiteral("shop%1").arg(orders));
    QDir().mkpath(home + QStringLiteral("/Documents"));
    writeShopFile(pristineShopPath(home), customers, orders);
    return {home, customers, orders};
}

// Returns the heap the list took when it opened, in bytes.
double measureCustomerList(const Shop& shop) {
    Figures program = runChild(QStringLiteral("customers"), shop);
    Figures plain = runChild(QStringLiteral("plain-customers"), shop);
    const QString size = QStringLiteral("%L1 customers").arg(shop.customers);
    print(QStringLiteral("open the customer list, %1").arg(size), program["open"], plain["open"], "ms",
          "150 ms");
    print(QStringLiteral("one letter in its search, %1").arg(size), program["keystroke"], plain["keystroke"],
          "ms", "16 ms");
    print(QStringLiteral("clearing the search, %1").arg(size), program["clear"], plain["clear"], "ms",
          "16 ms");
    print(QStringLiteral("heap the list takes, %1").arg(size), program["listBytes"] / 1e3, 0, "KB", "-");
    return program["listBytes"];
}

// What each further customer costs: the screen's own widgets are the same for any shop, so only the
// difference between two shops tells how the list grows.
void printMemoryPerCustomer(const Shop& small, double smallBytes, const Shop& large, double largeBytes) {
    print(QStringLiteral("heap per added customer, %L1 to %L2").arg(small.customers).arg(large.customers),
          (largeBytes - smallBytes) / (large.customers - small.customers), 0, "B", "well under 1,000 B");
}

// Rounds of a figure and its floor, each from a child of its own, the two interleaved.
struct Rounds {
    std::vector<double> figure;
    std::vector<double> floor;
};

constexpr int rounds = 5;

// Rounds of a screen opened by the program (scenario) and by its floor (plain-scenario): the open and
// the longest event beside the floor's. Both must list the same orders.
bool measureOpening(const QString& what, const QString& scenario, const Shop& shop, double ratio) {
    Rounds open;
    Rounds longest;
    for (int round = 0; round < rounds; ++round) {
        const Figures program = runChild(scenario, shop);
        const Figures plain = runChild(QStringLiteral("plain-") + scenario, shop);
        if (program.at(QStringLiteral("shown")) != plain.at(QStringLiteral("shown"))) {
            qFatal("%s: the program lists %.0f orders, its floor %.0f.", qPrintable(what),
                   program.at(QStringLiteral("shown")), plain.at(QStringLiteral("shown")));
        }
        open.figure.push_back(program.at(QStringLiteral("open")));
        open.floor.push_back(plain.at(QStringLiteral("open")));
        longest.figure.push_back(program.at(QStringLiteral("longest")));
        longest.floor.push_back(plain.at(QStringLiteral("longest")));
    }
    const QString size = QStringLiteral("%L1 orders").arg(shop.orders);
    bool met = reportAgainstFloor(QStringLiteral("%1, %2").arg(what, size), open.figure, open.floor, ratio);
    met = reportAgainstLimitBesideFloor(QStringLiteral("  its longest event, %1").arg(size), longest.figure,
                                        longest.floor, shop.orders <= 50000 ? 50 : 100, "ms") &&
          met;
    return met;
}

bool measureOrderList(const Shop& shop) {
    return measureOpening(QStringLiteral("open the orders list"), QStringLiteral("orders"), shop, 1.2);
}

// The pause from each kind of save until the event loop is idle, with the dashboard and with the
// orders list showing, beside the bare commit inside it.
struct ShownPage {
    QString route;
    const char* name;
};
const std::vector<ShownPage> dashboardAndOrdersList = {{QStringLiteral("/"), "dashboard"},
                                                       {QStringLiteral("/orders"), "orders list"}};

bool measureSaves(const Shop& shop, const std::vector<ShownPage>& pages = dashboardAndOrdersList) {
    bool met = true;
    for (const auto& [page, pageName] : pages) {
        for (const auto& [kind, kindName] : {std::pair{QStringLiteral("new"), "save a new order"},
                                             std::pair{QStringLiteral("rewrite"), "rewrite an order"},
                                             std::pair{QStringLiteral("delete"), "delete an order"}}) {
            Rounds pause;
            for (int round = 0; round < rounds; ++round) {
                Figures program = runChild(QStringLiteral("save"), shop, {kind, page});
                pause.figure.push_back(program["pause"]);
                pause.floor.push_back(program["commit"]);
            }
            met = reportAgainstLimitBesideFloor(
                      QStringLiteral("%1, %2 showing, %L3 orders").arg(kindName, pageName).arg(shop.orders),
                      pause.figure, pause.floor, 16, "ms") &&
                  met;
        }
    }
    return met;
}

// Opening the calendar from the dashboard beside its floor, and its longest event.
bool measureCalendar(const Shop& shop) {
    return measureOpening(QStringLiteral("open the calendar"), QStringLiteral("calendar"), shop, 2.0);
}

// Resident memory after start and after the orders list, the calendar and 20 saves, in megabytes
// (medians), and whether the latter met its limit.
struct MemoryUse {
    double started = 0;
    double used = 0;
    bool met = false;
};

MemoryUse measureMemory(const Shop& shop) {
    std::vector<double> started;
    std::vector<double> used;
    for (int round = 0; round < rounds; ++round) {
        const Figures program = runChild(QStringLiteral("memory"), shop);
        started.push_back(program.at(QStringLiteral("started")));
        used.push_back(program.at(QStringLiteral("used")));
    }
    const QString size = QStringLiteral("%L1 orders").arg(shop.orders);
    const double limit = shop.orders <= 50000 ? 100 : 300;
    reportAgainstLimit(QStringLiteral("resident memory after start, %1").arg(size), started, limit, "MB");
    const bool met = reportAgainstLimit(QStringLiteral("  after list, calendar, 20 saves, %1").arg(size), used,
                                        limit, "MB");
    return {medianOf(started), medianOf(used), met};
}

// What each further order costs: the program's own share is the same for any shop, so only the
// difference between two shops tells how memory grows with the orders.
void printMemoryPerOrder(const Shop& small, const MemoryUse& smallUse, const Shop& large, const MemoryUse& largeUse) {
    const double moreOrders = large.orders - small.orders;
    const QString span = QStringLiteral("%L1 to %L2").arg(small.orders).arg(large.orders);
    print(QStringLiteral("memory per added order after start, %1").arg(span),
          (largeUse.started - smallUse.started) * 1e6 / moreOrders, 0, "B", "-");
    print(QStringLiteral("  after list, calendar, 20 saves, %1").arg(span),
          (largeUse.used - smallUse.used) * 1e6 / moreOrders, 0, "B", "-");
}

bool measureColdStart(const Shop& shop) {
    Rounds start;
    Rounds longest;
    std::vector<double> peak;
    for (int round = 0; round < rounds; ++round) {
        Figures started = timedStart(QStringLiteral("start"), shop);
        start.figure.push_back(started["ms"]);
        longest.figure.push_back(started["longest"]);
        peak.push_back(started["peak"]);
        Figures plain = timedStart(QStringLiteral("plain-start"), shop);
        start.floor.push_back(plain["ms"]);
        longest.floor.push_back(plain["longest"]);
    }
    const QString what = QStringLiteral("cold start to the full dashboard, %L1 orders").arg(shop.orders);
    bool met = reportAgainstFloor(what, start.figure, start.floor, 1.5);
    met = reportAgainstLimitBesideFloor(QStringLiteral("  its longest event, %L1 orders").arg(shop.orders),
                                        longest.figure, longest.floor, shop.orders <= 50000 ? 50 : 100, "ms") &&
          met;
    print(QStringLiteral("peak memory at that start, %L1 orders").arg(shop.orders), medianOf(peak), 0, "MB",
          "-");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && qstrcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir root;
    if (app.arguments().contains(QStringLiteral("--calendar"))) {
        const bool medium = measureCalendar(makeShop(root, 10000, 50000));
        const bool large = measureCalendar(makeShop(root, 40000, 200000));
        return medium && large ? 0 : 1;
    }
    if (app.arguments().contains(QStringLiteral("--orders-list"))) {
        const Shop medium = makeShop(root, 10000, 50000);
        const Shop large = makeShop(root, 40000, 200000);
        const std::vector<ShownPage> ordersList = {dashboardAndOrdersList.back()};
        bool met = measureOrderList(medium);
        met = measureOrderList(large) && met;
        met = measureSaves(medium, ordersList) && met;
        met = measureSaves(large, ordersList) && met;
        return met ? 0 : 1;
    }
    if (app.arguments().contains(QStringLiteral("--largest"))) {
        return measureSaves(makeShop(root, 100000, 500000)) ? 0 : 1;
    }
    if (app.arguments().contains(QStringLiteral("--memory"))) {
        const Shop medium = makeShop(root, 10000, 50000);
        const Shop large = makeShop(root, 40000, 200000);
        const MemoryUse mediumMemory = measureMemory(medium);
        const MemoryUse largeMemory = measureMemory(large);
        printMemoryPerOrder(medium, mediumMemory, large, largeMemory);
        return mediumMemory.met && largeMemory.met ? 0 : 1;
    }
    if (app.arguments().contains(QStringLiteral("--start"))) {
        const bool medium = measureColdStart(makeShop(root, 10000, 50000));
        const bool large = measureColdStart(makeShop(root, 40000, 200000));
        return medium && large ? 0 : 1;
    }
    const Shop small = makeShop(root, 2000, 10000);
    const Shop medium = makeShop(root, 10000, 50000);
    std::printf("%-52s %12s  %14s  %6s  %-27s %s\n", "", "figure", "floor", "ratio", "goal", "load");
    const double smallList = measureCustomerList(small);
    const double mediumList = measureCustomerList(medium);
    printMemoryPerCustomer(small, smallList, medium, mediumList);
    bool met = measureOrderList(medium);
    met = measureCalendar(medium) && met;
    met = measureSaves(medium) && met;
    met = measureColdStart(medium) && met;
    const MemoryUse mediumMemory = measureMemory(medium);
    met = mediumMemory.met && met;
    if (!quick) {
        const Shop large = makeShop(root, 40000, 200000);
        met = measureOrderList(large) && met;
        met = measureCalendar(large) && met;
        met = measureSaves(large) && met;
        met = measureColdStart(large) && met;
        const MemoryUse largeMemory = measureMemory(large);
        met = largeMemory.met && met;
        printMemoryPerOrder(medium, mediumMemory, large, largeMemory);
    }
    if (!met) {
        std::printf("\nSOME FIGURES MISSED THEIR TARGETS (MISSED above)\n");
    }
    return met ? 0 : 1;
}
