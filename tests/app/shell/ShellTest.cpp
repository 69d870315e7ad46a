/*
 * Runs the app's shell in process: startup, the stored theme and language, back handling and
 * restart. Most tests start a TestApp and reach the router, scope and preferences through it.
 * Changing the language or theme and restarting rebuild the app, so the tests wait for the new
 * state and then fetch pages and providers again instead of keeping earlier ones.
 */
#include "app/shell/GuardedPage.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "support/FakeClock.h"
#include "support/TestApp.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/ThemeModeNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/SnackbarHost.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using namespace std::chrono_literals;

TEST(ShellTest, FirstShowsTheStartupScreenThenTheHomeDashboard) {
    // Supplies the test surroundings only. Its start() is not called, so the window made below can
    // be observed while it is still at /startup.
    TestApp app;
    MainWindow window;
    window.show();
    Router* router = window.restartScope()->rootApp()->router();
    EXPECT_EQ(router->currentLocation(), "/startup");
    auto* text = window.findChild<QLabel*>("startupText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Memulakan Tavrosel…");
    EXPECT_NE(window.findChild<QWidget*>("brandLogo"), nullptr);
    EXPECT_NE(window.findChild<QWidget*>("startupSpinner"), nullptr);
    EXPECT_EQ(window.windowTitle(), "Tavrosel");

    EXPECT_TRUE(TestApp::waitUntil([&] { return router->currentLocation() == "/"; }));
    EXPECT_NE(window.findChild<QWidget*>("homeDashboardScreen"), nullptr);
}

// One pair of stored preference values with the look expected from them.
struct StoredLook {
    QString themeMode;
    QString localeCode;
    bool dark;
    bool malay;
};

TEST(ShellTest, StoredThemeAndLanguageAreFollowedWithTheirFallbacks) {
    // Stored values match by exact case. "Dark" is not "dark" and falls back to the light theme;
    // "EN" is not "en" and falls back to Malay.
    const StoredLook cases[] = {
        {"dark", "en", true, false},
        {"Dark", "EN", false, true},
        {"light", "ms", false, true},
    };
    for (const StoredLook& c : cases) {
        TestApp app;
        // Both values have to be stored before start(), which is when they are read for the first
        // page.
        app.preferences().store().setString("theme_mode", c.themeMode);
        app.preferences().store().setString("app_locale_code", c.localeCode);
        app.start();
        EXPECT_EQ(AppTheme::current().dark, c.dark) << c.themeMode.toStdString();
        EXPECT_EQ(isMalay(app.router().currentPage()), c.malay) << c.localeCode.toStdString();
    }
}

TEST(ShellTest, ChangingLanguageOrThemeStoresItAndLandsOnHome) {
    TestApp app;
    app.start();
    // A page other than home is opened first, so that arriving at "/" with a single page shows
    // that the language change reset the whole stack.
    app.router().push("/no/such/page");
    ASSERT_TRUE(app.waitForLocation("/no/such/page"));

    app.scope().read(localeProvider).setLocaleCode("en");
    EXPECT_TRUE(app.waitForLocation("/"));
    EXPECT_EQ(app.router().pageCount(), 1);
    EXPECT_FALSE(isMalay(app.router().currentPage()));
    EXPECT_EQ(app.preferences().fileContent().value("app_locale_code").toString(), "en");

    // The drawer's switch: the drawer stays until the rebuild takes the user home in the dark theme.
    app.router().push("/elsewhere");
    ASSERT_TRUE(app.waitForLocation("/elsewhere"));
    app.router().go("/");
    ASSERT_TRUE(app.waitForLocation("/"));
    auto* menu = app.find<QToolButton>("appBarMenu");
    ASSERT_NE(menu, nullptr);
    menu->click();
    QCheckBox* darkMode = nullptr;
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return (darkMode = app.find<QCheckBox>("drawerDarkMode")) != nullptr; }));
    EXPECT_FALSE(darkMode->isChecked());
    darkMode->click();
    // The location is "/" before and after the switch, so waiting for it would prove nothing. The
    // drawer's disappearance is what marks the rebuild as done.
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.find<QDialog>("appDrawer") == nullptr; }));
    EXPECT_TRUE(AppTheme::current().dark);
    EXPECT_EQ(app.preferences().fileContent().value("theme_mode").toString(), "dark");
    EXPECT_EQ(app.router().currentLocation(), "/");
}

TEST(ShellTest, BackOnAGuardedPageGoesHome) {
    QWidget host;
    RouteTable table;
    table.routes = {
        {"/", [](const RouteMatch&, QWidget* parent) { return new QWidget(parent); }},
        {"/guarded", [](const RouteMatch&, QWidget* parent) { return guardedPage<QWidget>(parent); }},
    };
    auto* router = new Router(std::move(table), &host);
    router->push("/guarded");
    ASSERT_EQ(router->currentLocation(), "/guarded");
    // True means the request was handled, not that home is already showing; the navigation follows
    // later. A page count of 1 then shows that the guarded page was removed and not just covered.
    EXPECT_TRUE(router->handleBackRequest());
    EXPECT_TRUE(
        TestApp::waitUntil([&] { return router->currentLocation() == "/" && router->pageCount() == 1; }));
}

TEST(ShellTest, BackOnHomeShowsTheHintThenClosesWithinTwoSeconds) {
    // Declared before the app, so the fake time is in place when the app starts and lasts until
    // after it is destroyed.
    FakeClock clock;
    TestApp app;
    app.start();
    SnackbarHost* snackbars = SnackbarHost::of(app.router().currentPage());
    ASSERT_NE(snackbars, nullptr);

    QTest::keyClick(&app.window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(snackbars->currentText(), "Tekan butang kembali sekali lagi untuk keluar.");
    // 2.5 seconds is past the two-second limit, so the next press counts as a first one again: the
    // window stays and the hint is shown anew.
    clock.advance(2500ms);
    QTest::keyClick(&app.window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_EQ(snackbars->currentText(), "Tekan butang kembali sekali lagi untuk keluar.");

    // Counted from the second press this is 1.5 seconds, within the limit, although 4 seconds have
    // passed since the first. Each hint therefore starts its own two seconds.
    clock.advance(1500ms);
    app.window().handleBackRequest();
    EXPECT_FALSE(app.window().isVisible());
}

TEST(ShellTest, RestartBuildsANewScopeAndReopensTheDatabase) {
    TestApp app;
    app.start();
    // Kept for its address alone, to tell when the restart has put another scope in place; it must
    // not be dereferenced after that.
    ProviderScope* before = &app.scope();
    // The empty list also shows that the customer found at the end can only come from the insert
    // below.
    EXPECT_TRUE(app.scope().read(customersRepositoryProvider).getAllCustomers().empty());

    // A second connection adds the row behind the app's back and is closed before the restart, so
    // the row can reach the app only through the database file.
    sqlite3* outside = nullptr;
    const QString file = QDir(app.paths().documents()).filePath("seamdesk.sqlite");
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &outside), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outside,
                           "INSERT INTO customers (full_name, phone, created_at) VALUES ('Siti', '60123', 0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);

    restartApp(app.router().currentPage());
    ASSERT_TRUE(TestApp::waitUntil([&] { return &app.scope() != before; }));
    ASSERT_TRUE(app.waitForLocation("/"));
    // The repository is read again from the new scope, since one obtained before the restart would
    // belong to the old scope.
    const auto customers = app.scope().read(customersRepositoryProvider).getAllCustomers();
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0].fullName, "Siti");
}

}  // namespace
