/*
 * Drives the home dashboard, and the small widgets it is built from, through an in-memory style of
 * use: orders are saved through the repositories, the event loop runs, and the texts on screen are
 * compared with figures worked out by hand or by computeDashboardStats. The fixture fixes the time
 * at 15 March 2025, 10:30, so month, year, overdue and greeting results do not depend on the day
 * of the run. Saves reach the screen later than the call that makes them, so the tests poll with
 * waitUntil before they compare. The last three tests need no application and exercise greeting,
 * chart and grid alone.
 */
#include "app/dashboard/BarChart.h"
#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/Greeting.h"
#include "app/dashboard/GreetingAvatar.h"
#include "app/dashboard/HomeDashboardScreen.h"
#include "app/dashboard/OrderFacts.h"
#include "app/dashboard/StatTile.h"
#include "app/dashboard/StatusCountTile.h"
#include "app/dashboard/StatusGrid.h"
#include "app/dashboard/WeekBreakdownRow.h"
#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "support/FakeClock.h"
#include "support/FakeShareService.h"
#include "support/PdfReader.h"
#include "support/TestApp.h"
#include "support/WorkerGate.h"
#include "ui/widgets/SnackbarHost.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// One order in the terms the dashboard counts. The deposit is what counts as collected, and the
// sum of the item totals less the deposit is what is still owed.
struct SeededOrder {
    QString garment;
    QDate placed;
    QDate due;
    double deposit;
    QString status;
    std::vector<std::pair<QString, double>> items;
};

// Saves through the repository, so a running screen is told of the order as of any other save.
// Each order goes to customer 1, which is why deleting that customer later removes them together.
// Ids follow the order of the calls, and tests refer to orders by them: the first order seeded is
// 1, the second 2.
void seed(ProviderScope& scope, const SeededOrder& seeded) {
    std::vector<OrderItemInput> items;
    for (const auto& [description, lineTotal] : seeded.items) {
        items.push_back({.description = description, .lineTotal = lineTotal});
    }
    scope.read(ordersRepositoryProvider)
        .createOrderWithItems(
            OrdersCompanion{.customerId = 1,
                            .profileId = 1,
                            .garmentType = seeded.garment,
                            .datePlaced = std::optional<QDateTime>(QDateTime(seeded.placed, QTime(9, 0))),
                            .dueDate = QDateTime(seeded.due, QTime(17, 0)),
                            .deposit = seeded.deposit,
                            .status = seeded.status},
            items);
}

// A missing tile gives a text naming it, so a comparison fails with the name in its message and a
// poll just keeps waiting, where a null pointer would crash.
QString tileValue(TestApp& app, const char* name) {
    auto* tile = app.find<StatTile>(name);
    return tile ? tile->value() : QStringLiteral("<no tile %1>").arg(name);
}

// A missing label reads the same as an empty one, so compare with a non-empty text to prove that
// the label is there.
QString labelText(TestApp& app, const char* name) {
    auto* label = app.find<QLabel>(name);
    return label ? label->text() : QString();
}

class HomeDashboardScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before start, because the screen picks its first month, year and greeting from
        // the clock. 10:30 falls in the morning range of 5 to 11, and 15 March lies after the
        // first seeded due date and before the other two.
        clock.setNow(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
        app.start();
        // The loading notice goes once the first read has arrived; figures checked earlier would
        // be those of a screen not yet filled.
        ASSERT_TRUE(TestApp::waitUntil([&] { return app.find<QWidget>("dashboardLoading")->isHidden(); }));
    }

    void seedThreeOrders() {
        // Collected 200, owes 200, overdue; collected 150, picked up; collected 30 in January, owes 50.
        seed(app.scope(), {"Kurung",
                           QDate(2025, 3, 3),
                           QDate(2025, 3, 10),
                           200,
                           "not started",
                           {{"shirt", 100}, {"trousers", 300}}});
        seed(app.scope(),
             {"Kebaya", QDate(2025, 3, 20), QDate(2025, 3, 25), 150, "picked up", {{"Kebaya", 150}}});
        seed(app.scope(), {"Jubah", QDate(2025, 1, 5), QDate(2025, 4, 1), 30, "ready", {{"Jubah", 80}}});
        // The active count needs the orders alone, the product lines need their items too. Waiting
        // for both means a test starts from figures that include the two tables. Active here are
        // "not started" and "ready"; "picked up" is not.
        ASSERT_TRUE(TestApp::waitUntil([&] { return tileValue(app, "ordersActiveTile") == "2"; }));
        ASSERT_TRUE(TestApp::waitUntil([&] { return labelText(app, "productLines").contains("shirt"); }));
    }

    // Members are built in this order and destroyed in reverse, so the fakes exist before the
    // application and outlive it.
    FakeClock clock;
    FakeShareService share;
    TestApp app;
};

TEST_F(HomeDashboardScreenTest, ShowsZerosBeforeAnyOrderThenTheFiguresOfTheSeededOrders) {
    EXPECT_EQ(labelText(app, "greetingText"), "Selamat pagi");
    // No business name has been set yet, so the greeting stands without a name and the avatar
    // without a letter.
    EXPECT_FALSE(app.find<QLabel>("greetingName")->isVisible());
    EXPECT_TRUE(app.find<GreetingAvatar>("greetingAvatar")->initial().isEmpty());
    EXPECT_EQ(tileValue(app, "ordersActiveTile"), "0");
    EXPECT_EQ(tileValue(app, "financeOutstandingTile"), "RM 0.00");
    EXPECT_EQ(labelText(app, "productLines"), "Tiada data kutipan produk.");

    seedThreeOrders();
    EXPECT_EQ(tileValue(app, "ordersCompletedTile"), "1");
    // Kurung was due on 10 March, before the 15th, and is not picked up. Kebaya is due on the 25th
    // and Jubah on 1 April.
    EXPECT_EQ(tileValue(app, "ordersOverdueTile"), "1");
    EXPECT_EQ(app.find<StatusCountTile>("statusNotStarted")->countText(), "1");
    EXPECT_EQ(app.find<StatusCountTile>("statusReady")->countText(), "1");
    EXPECT_EQ(app.find<StatusCountTile>("statusCutting")->countText(), "0");
    auto* monthTile = app.find<StatTile>("ordersInMonthTile");
    EXPECT_EQ(monthTile->label(), "Jumlah tempahan bulan ini (Mac)");
    // Counted by the day placed: 3 and 20 March. Jubah, placed on 5 January, adds to the year's 3
    // only.
    EXPECT_EQ(monthTile->value(), "2");
    EXPECT_EQ(tileValue(app, "ordersInYearTile"), "3");
    // Kurung owes 400 - 200 = 200, Kebaya 150 - 150 = 0 and Jubah 80 - 30 = 50. The collected
    // figures sum deposits by the period the order was placed in: 200 + 150 = 350 for March, and
    // 30 more for the year.
    EXPECT_EQ(tileValue(app, "financeOutstandingTile"), "RM 250.00");
    EXPECT_EQ(tileValue(app, "financeMonthTile"), "RM 350.00");
    EXPECT_EQ(tileValue(app, "financeYearTile"), "RM 380.00");
    EXPECT_EQ(labelText(app, "postageLine"), "Jumlah fi pos (2025): RM 0.00");
    // Equal totals keep the order they were first booked in.
    EXPECT_EQ(labelText(app, "productLines"),
              "trousers: RM 150.00 (1)\nKebaya: RM 150.00 (1)\nshirt: RM 50.00 (1)\nJubah: RM 30.00 (1)");
    // The first row covers days 1 to 7, so it holds Kurung, placed on the 3rd, and not Kebaya,
    // placed on the 20th.
    EXPECT_EQ(app.find<WeekBreakdownRow>("weekRow0")->subtitleText(),
              "Kutipan: RM 200.00 • Tempahan: 1 • Kutipan: 1");
    // The fifth row takes the days left after four full weeks, here three of them.
    EXPECT_EQ(app.find<WeekBreakdownRow>("weekRow4")->titleText(), "W5 (29-31)");
}

// A large shop is read on a worker; meanwhile the figures say they are coming instead of showing zeros.
TEST_F(HomeDashboardScreenTest, FiguresShowTheyAreLoadingUntilTheOrdersAndTheirItemsArrive) {
    seedThreeOrders();
    AppDatabase& db = app.scope().read(databaseProvider);
    db.endLiveQueries();  // so the new screen reads the tables itself, not the rows the shown one keeps
    auto gate = std::make_shared<WorkerGate>();
    // With the threshold at one row the three seeded orders are enough to be read on a worker. The
    // hook holds the gate by shared pointer, so the gate lives as long as the hook does.
    db.workerReads() = {.fromRows = 1, .afterRead = [gate] { gate->pass(); }};
    // Closed before the screen is built, or its read could slip through before the checks below.
    gate->hold();
    // Beside the one shown, so it finds the window's language.
    auto* shown = app.find<HomeDashboardScreen>("homeDashboardScreen");
    std::unique_ptr<HomeDashboardScreen> screen(new HomeDashboardScreen(app.scope(), shown->parentWidget()));
    // The read has now happened but is held back from the screen. The event turns that follow give
    // the screen the chance to show something too early.
    ASSERT_TRUE(TestApp::waitUntil([&] { return gate->reached(); }));
    runEventTurns();
    auto* loading = screen->findChild<QWidget*>("dashboardLoading");
    auto* activeTile = screen->findChild<StatTile*>("ordersActiveTile");
    // The new screen itself is never shown, so isVisible would be false for its children in either
    // state. isVisibleTo asks whether a child would show if the screen did.
    EXPECT_TRUE(loading->isVisibleTo(screen.get()));
    EXPECT_FALSE(activeTile->isVisibleTo(screen.get()));
    EXPECT_EQ(loading->findChild<QLabel*>()->text(), "Memuatkan pesanan…");

    gate->open();
    ASSERT_TRUE(TestApp::waitUntil([&] { return activeTile->isVisibleTo(screen.get()); }));
    EXPECT_FALSE(loading->isVisibleTo(screen.get()));
    // The same count the seeded orders gave on the first screen, now from a read of its own.
    EXPECT_EQ(activeTile->value(), "2");
    EXPECT_TRUE(screen->findChild<QLabel*>("productLines")->text().contains("shirt"));
}

// The dashboard follows orders and items save by save; after any write its figures must be those
// computed afresh from the tables.
TEST_F(HomeDashboardScreenTest, FiguresEqualAFreshComputationAfterEveryKindOfWrite) {
    seedThreeOrders();
    OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
    AppDatabase& db = app.scope().read(databaseProvider);
    auto* screen = app.find<HomeDashboardScreen>("homeDashboardScreen");
    ASSERT_NE(screen, nullptr);
    // The writes run in turn on what the one before left behind, so their order matters: the new
    // order gets id 4, which a later step changes, and order 2 is gone after the third step.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"a new order",
         [&] {
             seed(app.scope(),
                  {"Baju", QDate(2025, 3, 11), QDate(2025, 3, 30), 20, "cutting", {{"Baju", 90}}});
         }},
        {"an order's items replaced",
         [&] {
             // The item total drops from 400 to 100 and a new product name appears, so both the
             // sums and the product list have to move.
             orders.updateOrderWithItems(
                 1, OrdersCompanion{.status = QStringLiteral("ready")},
                 {{.description = "shirt", .lineTotal = 40}, {.description = "vest", .lineTotal = 60}});
         }},
        {"an order deleted", [&] { orders.deleteOrder(2); }},
        {"an order moved to a year of its own",
         [&] {
             // No other order lies in 2023, so the list of years must gain an entry as well.
             const QDateTime placed(QDate(2023, 5, 2), QTime(9, 0));
             orders.updateOrderWithItems(3, OrdersCompanion{.datePlaced = std::optional<QDateTime>(placed)},
                                         {{.description = "Jubah", .lineTotal = 90}});
         }},
        {"two saves told together",
         [&] {
             // Both saves run before the event loop turns again, so the screen has to take two
             // changed orders at once.
             orders.updateOrderWithItems(3, OrdersCompanion{.deposit = 70.0},
                                         {{.description = "Jubah", .lineTotal = 90}});
             // The items now add up to 0 although the order was seeded with a deposit of 20, so
             // there is no proportion by which to divide the deposit among products.
             orders.updateOrderWithItems(4, OrdersCompanion{}, {{.description = "Baju", .lineTotal = 0}});
         }},
        {"a customer deleted with everything",
         [&] { app.scope().read(customersRepositoryProvider).deleteCustomerWithDependants(1); }},
        {"an order after that",
         [&] {
             // Placed in February, it counts in the year's figures but not in those of March, and
             // it starts again from tables the step before has emptied of orders.
             seed(app.scope(), {"Kurung", QDate(2025, 2, 1), QDate(2025, 2, 9), 10, "new", {{"Kurung", 0}}});
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        write();
        // Read straight from the tables after the write has returned, past anything the screen
        // keeps between saves.
        const std::vector<OrderSummary> ordersNow = db.select<OrderSummary>("SELECT * FROM orders;");
        // Months count from 0, so 2 is March. Month, year and day must match what the screen shows
        // under the fixture's clock, or the two results would differ for no fault of the updates.
        const DashboardStats fresh = computeDashboardStats(db.select<OrderItemSummary>("SELECT * FROM order_items;"),
                                                           ordersNow, 2, 2025, QDate(2025, 3, 15));
        const std::vector<int> freshYears = dashboardYears(orderFactsOf(ordersNow), 2025);
        EXPECT_TRUE(TestApp::waitUntil(
            [&] { return screen->snapshot().stats == fresh && screen->snapshot().years == freshYears; }));
    }
}

// A screen reads the items of the orders from this year's first on; the figures of a year whose orders
// lie before those, shown or moved there, wait for their items and then equal a fresh computation.
TEST_F(HomeDashboardScreenTest, FiguresOfOrdersBeforeThoseWhoseItemsWereReadEqualAFreshComputation) {
    // Ids run against the dates on purpose of the cases below: orders 1 and 2 lie in 2024 and
    // order 3 is the lowest of 2025, so the items first read start at order 3.
    seed(app.scope(), {"Kurung", QDate(2024, 6, 3), QDate(2024, 6, 10), 50, "ready", {{"shirt", 100}}});
    seed(app.scope(), {"Kebaya", QDate(2024, 3, 2), QDate(2024, 3, 9), 20, "new", {{"Kebaya", 90}}});
    seed(app.scope(), {"Jubah", QDate(2025, 3, 4), QDate(2025, 3, 9), 30, "cutting", {{"Jubah", 80}}});
    OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
    AppDatabase& db = app.scope().read(databaseProvider);
    db.endLiveQueries();  // so the new screen reads the tables itself
    auto* shown = app.find<HomeDashboardScreen>("homeDashboardScreen");
    std::unique_ptr<HomeDashboardScreen> screen(new HomeDashboardScreen(app.scope(), shown->parentWidget()));
    auto* loading = screen->findChild<QWidget*>("dashboardLoading");
    // Reads the tables anew at each call, so a poll compares the screen with what is stored at
    // that moment.
    const auto freshStats = [&](int year) {
        return computeDashboardStats(db.select<OrderItemSummary>("SELECT * FROM order_items;"),
                                     db.select<OrderSummary>("SELECT * FROM orders;"), 2, year, QDate(2025, 3, 15));
    };
    // A hidden notice alone would not show that the figures are right, and right figures alone
    // would not show that the notice has gone.
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return loading->isHidden() && screen->snapshot().stats == freshStats(2025); }));
    const auto chooseYear = [&](int year) {
        auto* years = screen->findChild<QComboBox*>("reportYearBox");
        // QComboBox sends activated for a choice by the user, not when code sets the index, so the
        // test sends it itself. findData gives -1 for a year the box lacks; order 1 stays in 2024,
        // so that year remains to be chosen after order 2 has moved.
        emit years->activated(years->findData(year));
    };
    const std::vector<std::tuple<const char*, std::function<void()>, int>> cases = {
        {"an order of a year before moved into this one",
         [&] {
             const QDateTime placed(QDate(2025, 3, 1), QTime(9, 0));
             // Order 2 joins 2025 with an id below 3, so its items are not among those read at
             // first and have to be fetched.
             orders.updateOrderWithItems(2, OrdersCompanion{.datePlaced = std::optional<QDateTime>(placed)},
                                         {{.description = "Kebaya", .lineTotal = 90}});
         },
         2025},
        {"a year before shown", [&] { chooseYear(2024); }, 2024},
        {"back to this year", [&] { chooseYear(2025); }, 2025},
    };
    for (const auto& [name, change, year] : cases) {
        SCOPED_TRACE(name);
        change();
        // The init capture gives the lambda a plain variable of its own; some compilers refuse to
        // capture a structured binding directly. The year is checked along with the figures, so
        // the poll cannot end on the year shown before.
        EXPECT_TRUE(TestApp::waitUntil([&, year = year] {
            return loading->isHidden() && screen->snapshot().year == year &&
                   screen->snapshot().stats == freshStats(year);
        }));
    }
}

TEST_F(HomeDashboardScreenTest, TappingABarSelectsItsMonthAndAWeekOpensItsDetails) {
    seedThreeOrders();
    auto* yearChart = app.find<BarChart>("yearChart");
    ASSERT_NE(yearChart, nullptr);
    // Bars count from 0, so March, the month of the fixture's clock, is bar 2.
    EXPECT_EQ(yearChart->selected(), 2);
    // At a width of 600 twelve months get 50 pixels each, so a click at x = 10 lands in January
    // whatever size the layout had given the chart.
    yearChart->resize(600, BarChart::chartHeight);
    QTest::mouseClick(yearChart, Qt::LeftButton, {}, QPoint(10, 50));

    EXPECT_EQ(yearChart->selected(), 0);
    EXPECT_EQ(SnackbarHost::of(yearChart)->currentText(), "Januari: 1 kutipan");
    EXPECT_EQ(app.find<StatTile>("ordersInMonthTile")->label(), "Jumlah tempahan bulan ini (Jan)");
    // One tap moves the chart, the tile, its label and the month box together; only Jubah was
    // placed in January.
    EXPECT_EQ(tileValue(app, "ordersInMonthTile"), "1");
    EXPECT_EQ(app.find<QComboBox>("reportMonthBox")->currentText(), "Januari");

    // The rows now describe January, so the first one holds Jubah, placed on the 5th.
    QTest::mouseClick(app.find<WeekBreakdownRow>("weekRow0"), Qt::LeftButton);
    QDialog* sheet = nullptr;
    // The lambda stores the pointer as it polls, so the sheet that ends the wait is the one
    // examined below.
    ASSERT_TRUE(TestApp::waitUntil(
        [&] { return (sheet = app.find<QDialog>("weekBreakdownSheet")) && sheet->isVisible(); }));
    EXPECT_EQ(sheet->findChild<QLabel*>("weekSheetTitle")->text(), "Butiran W1 (1-7)");
    EXPECT_EQ(sheet->findChild<QLabel*>("weekSheetFigures")->text(),
              "Jumlah kutipan: RM 30.00\nBilangan kutipan: 1\nBilangan tempahan: 1");
    EXPECT_EQ(sheet->findChild<QLabel*>("weekSheetProducts")->text(), "Jubah: RM 30.00 (1)");
    app.router().handleBackRequest();
    // Waits until the sheet can no longer be found, not just until it is hidden. The pointer from
    // before must not be used after this, so the second opening looks the sheet up again.
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.find<QDialog>("weekBreakdownSheet") == nullptr; }));
    // Its own close button closes it too.
    QTest::mouseClick(app.find<WeekBreakdownRow>("weekRow0"), Qt::LeftButton);
    ASSERT_TRUE(TestApp::waitUntil([&] { return (sheet = app.find<QDialog>("weekBreakdownSheet")) && sheet->isVisible(); }));
    QPushButton* close = sheet->findChild<QPushButton*>("weekSheetClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Tutup");
    close->click();
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.find<QDialog>("weekBreakdownSheet") == nullptr; }));
}

TEST_F(HomeDashboardScreenTest, ExportWritesTheReportOfTheSelectedPeriodAndSharesIt) {
    seedThreeOrders();
    // A column the dashboard does not hold: the report reads its period's orders whole.
    app.scope().read(databaseProvider).connection().run("UPDATE orders SET payment_method = 'FPX';");
    app.find<QPushButton>("exportAnalyticsButton")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));
    // With no business name set, the file name begins with a default prefix; the test on invoice
    // settings shows a name taking that place. The month is written with two digits.
    const QString expected =
        QDir(app.paths().documents()).filePath("analytics/tavrosel_tavrosel_analytics_2025_03.pdf");
    EXPECT_EQ(share.sharedFiles[0].filePath, expected);
    EXPECT_EQ(share.sharedFiles[0].text, "Laporan analitik Mac 2025");
    const PdfReader report(expected);
    EXPECT_TRUE(report.text(1, 1).contains("Period: Mac 2025"));
    EXPECT_TRUE(report.text().contains(QRegularExpression("\\bFPX\\b")));

    // The year report: the month box goes, the file and title name the year.
    auto* mode = app.find<QComboBox>("reportModeBox");
    // A key press changes the mode the way a user does, so the handlers for a user's choice run
    // too.
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_TRUE(app.find<QComboBox>("reportMonthBox")->isHidden());
    // The fake still records the file when it is told to fail, so the test can check both the
    // second file and the message shown for the failure.
    share.shareFailure = QStringLiteral("no share sheet");
    app.find<QPushButton>("exportAnalyticsButton")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 2; }));
    EXPECT_TRUE(share.sharedFiles[1].filePath.endsWith("tavrosel_tavrosel_analytics_2025.pdf"));
    EXPECT_EQ(share.sharedFiles[1].text, "Laporan analitik tahun 2025");
    EXPECT_TRUE(TestApp::waitUntil([&] {
        return SnackbarHost::of(&app.window())->currentText() ==
               "Tidak dapat menghasilkan PDF analitik sekarang.";
    }));
}

TEST_F(HomeDashboardScreenTest, TheBusinessDetailsOfTheInvoiceSettingsNameTheGreetingAndTheReport) {
    InvoiceSettings settings;
    settings.businessName = "  Kedai Jahit Siti ";
    settings.businessEmail = "siti@example.com";
    // The greeting is checked straight after this call with no wait, so the change of settings
    // must reach it within the call.
    app.scope().read(invoiceSettingsProvider).updateInvoiceSettings(settings);
    EXPECT_EQ(labelText(app, "greetingName"), "Kedai Jahit Siti");
    EXPECT_TRUE(app.find<QLabel>("greetingName")->isVisible());
    EXPECT_EQ(app.find<GreetingAvatar>("greetingAvatar")->initial(), "K");

    app.find<QPushButton>("exportAnalyticsButton")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));
    // The name goes into the file name trimmed, in lower case and with underscores for its blanks.
    EXPECT_TRUE(share.sharedFiles[0].filePath.endsWith("/kedai_jahit_siti_tavrosel_analytics_2025_03.pdf"));
    const QString report = PdfReader(share.sharedFiles[0].filePath).text(1, 1);
    EXPECT_TRUE(report.contains("Business: Kedai Jahit Siti")) << report.toStdString();
    EXPECT_TRUE(report.contains("Email: siti@example.com")) << report.toStdString();

    // A name of blanks names nobody.
    settings.businessName = "   ";
    app.scope().read(invoiceSettingsProvider).updateInvoiceSettings(settings);
    // The greeting must also go back: the name that was showing is hidden again and its letter
    // cleared.
    EXPECT_FALSE(app.find<QLabel>("greetingName")->isVisible());
    EXPECT_TRUE(app.find<GreetingAvatar>("greetingAvatar")->initial().isEmpty());
}

TEST(DashboardWidgetsTest, GreetingFollowsTheHour) {
    // Each pair holds the first and last hour of a range: morning from 5 to 11, afternoon from 12
    // to 17. Evening runs over midnight, from 18 to 23 and again from 0 to 4.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Good evening", "Selamat petang"},         {4, "Good evening", "Selamat petang"},
        {5, "Good morning", "Selamat pagi"},           {11, "Good morning", "Selamat pagi"},
        {12, "Good afternoon", "Selamat tengah hari"}, {17, "Good afternoon", "Selamat tengah hari"},
        {18, "Good evening", "Selamat petang"},        {23, "Good evening", "Selamat petang"},
    };
    for (const auto& [hour, english, malay] : cases) {
        EXPECT_EQ(greetingForHour(hour, false), english) << hour;
        EXPECT_EQ(greetingForHour(hour, true), malay) << hour;
    }
    GreetingAvatar avatar(nullptr);
    // Leading blanks are skipped and the letter is raised to a capital, so "  kedai Ali" gives K.
    avatar.setBusinessName("  kedai Ali");
    EXPECT_EQ(avatar.initial(), "K");
    avatar.setBusinessName("   ");
    EXPECT_TRUE(avatar.initial().isEmpty());
}

TEST(DashboardWidgetsTest, BarsNeverFallBelowThreePercentAndColumnsAreTapTargets) {
    BarChart chart("chart", nullptr);
    // A bar's height is its value divided by the largest, but at least 0.03: with 200 as the
    // largest, 100 gives 0.5 and 1 gives 0.005, raised to 0.03. Lists with nothing above zero have
    // no usable largest value, and each bar gets the minimum.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{0, 0, 0}, {0.03, 0.03, 0.03}},
        {{200, 100, 1, 0, -5}, {1, 0.5, 0.03, 0.03, 0.03}},
        {{-1, -2}, {0.03, 0.03}},
    };
    for (const auto& [values, factors] : cases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        chart.setBars(values, {}, std::nullopt);
        EXPECT_EQ(chart.heightFactors(), factors);
    }
    std::vector<int> tapped;
    chart.setBars(std::vector<double>(12, 1.0), {}, std::nullopt);
    chart.setTapAction([&](int index) { tapped.push_back(index); });
    // Twelve bars over 1200 pixels make columns of 100, so x = 150 is in column 1 and the last
    // pixel, 1199, still in column 11.
    chart.resize(1200, BarChart::chartHeight);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(150, 130));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(1199, 2));
    EXPECT_EQ(tapped, (std::vector<int>{1, 11}));
}

TEST(DashboardWidgetsTest, StatusGridHasThreeColumnsFrom520Pixels) {
    QWidget host;
    auto* grid = new StatusGrid(&host);
    // Qt holds back the resize event of a hidden widget until it is shown. With the host shown
    // first, the grid has handled each new width by the time its columns are counted.
    host.show();
    // 519 and 520 pin the exact width at which the third column comes in.
    for (const auto& [width, columns] :
         {std::pair{519, 2}, std::pair{520, 3}, std::pair{300, 2}, std::pair{900, 3}}) {
        grid->resize(width, 300);
        EXPECT_EQ(grid->columnCount(), columns) << width;
    }
}

}  // namespace
