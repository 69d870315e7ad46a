/*
 * Starts the main window on database files it has to refuse and checks the screen shown in place
 * of the dashboard. These tests build a TestApp first, put a fixture at seamdesk.sqlite in that
 * app's documents folder and only then construct MainWindow, so that startup finds the file
 * already there. Startup runs asynchronously, so widgets are looked up by object name and waited
 * for before anything is compared. The last test leaves the database alone and swaps the
 * preference store instead, expecting a snackbar and not a failure screen.
 */
#include "support/DatabaseFixtures.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(StartupFailureTest, ADatabaseThatCannotBeOpenedStopsOnAScreenNamingTheFileAndTheReason) {
    struct Case {
        const char* fixture;
        // A fragment only: the failure text has to contain it somewhere, whatever sentence
        // surrounds it.
        const char* reason;
        // The user_version the file must still have afterwards; null where the file is no database
        // and so has none to read.
        const char* storedVersion;
    };
    const Case cases[] = {
        {"not-a-database.sqlite", "file is not a database", nullptr},
        {"newer-version.sql", "versi skema 15", "15"},
        {"failed-upgrade.sql", "tmp_for_copy_order_items", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TestApp app;
        const QString file = QDir(app.paths().documents()).filePath("seamdesk.sqlite");
        installDatabaseFixture(c.fixture, file);
        MainWindow window;
        window.show();

        // Looked up anew on each call, since findChild gives null until the label exists; the wait
        // therefore tests the pointer before the visibility.
        auto failure = [&] { return window.findChild<QLabel*>("startupFailure"); };
        ASSERT_TRUE(TestApp::waitUntil([&] { return failure() && failure()->isVisible(); }));
        // Lets pending work finish, so that a late move away from /startup would show in the
        // checks below.
        runUntilIdle();
        EXPECT_EQ(window.restartScope()->rootApp()->router()->currentLocation(), "/startup");
        EXPECT_EQ(window.findChild<QWidget*>("homeDashboardScreen"), nullptr);
        // No language is stored in this test, so the Malay text is what the app shows by default.
        EXPECT_EQ(window.findChild<QLabel*>("startupText")->text(), "Tavrosel tidak dapat membuka rekodnya");
        EXPECT_FALSE(window.findChild<QProgressBar*>("startupSpinner")->isVisible());
        const QString text = failure()->text();
        EXPECT_TRUE(text.contains("Fail: " + QDir::toNativeSeparators(file))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        // Neither a refusal nor a failed upgrade may leave a new version behind: the file at 15
        // stays at 15, and the one whose upgrade from 13 fails reads 13 again, not 14.
        if (c.storedVersion) {
            EXPECT_EQ(RawDatabase(file).value("PRAGMA user_version"), c.storedVersion);
        }
    }
}

TEST(StartupFailureTest, ANewerFileIsToldWhollyInTheChosenLanguageWithAWayToClose) {
    struct Case {
        const char* locale;
        QSize window;
        // The %1 in this line and in the reason takes the file's path; the advice and the button
        // text have no placeholder.
        QString fileLine;
        QString reason;
        QString advice;
        QString close;
    };
    const QString malayReason = "Sebab: Fail pangkalan data %1 mempunyai versi skema 15, yang lebih baharu daripada "
                                "versi 14 program ini. Fail itu tidak diubah.";
    const QString malayAdvice = "Fail itu dibiarkan seperti asal. Tutup Tavrosel, kemudian alihkan atau baiki fail "
                                "itu dan mulakan semula.";
    const QString englishReason = "Reason: The database file %1 has schema version 15, which is newer than this "
                                  "program's version 14. The file was not changed.";
    const QString englishAdvice = "The file was left as it was. Close Tavrosel, then move or repair the file and "
                                  "start again.";
    // Each language is tried at a small and a large window size with the same expected text, so
    // nothing may be shortened to fit.
    const Case cases[] = {
        {"ms", {900, 600}, "Fail: %1", malayReason, malayAdvice, "Tutup Tavrosel"},
        {"ms", {1400, 900}, "Fail: %1", malayReason, malayAdvice, "Tutup Tavrosel"},
        {"en", {900, 600}, "File: %1", englishReason, englishAdvice, "Close Tavrosel"},
        {"en", {1400, 900}, "File: %1", englishReason, englishAdvice, "Close Tavrosel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.window.width()));
        TestApp app;
        // Stored before the window is made, so that the startup screen already finds the chosen
        // language.
        app.preferences().store().setString("app_locale_code", c.locale);
        // One spelling of the path, with the platform's separators, goes into both the file line
        // and the reason.
        const QString file = QDir::toNativeSeparators(QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
        installDatabaseFixture("newer-version.sql", file);
        MainWindow window;
        window.resize(c.window);
        window.show();

        auto failure = [&] { return window.findChild<QLabel*>("startupFailure"); };
        ASSERT_TRUE(TestApp::waitUntil([&] { return failure() && failure()->isVisible(); }));
        runUntilIdle();
        // The empty string puts a blank line between the reason and the advice, so the label holds
        // the file, the reason, a blank line and the advice.
        EXPECT_EQ(failure()->text(),
                  QStringList({c.fileLine.arg(file), c.reason.arg(file), QString(), c.advice}).join('\n'));
        // Every line is laid out in full; the area around it scrolls where the window is too short.
        EXPECT_GE(failure()->height(), failure()->heightForWidth(failure()->width()));
        EXPECT_TRUE(failure()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

        auto* close = window.findChild<QPushButton*>("startupClose");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(close->text(), c.close);
        // The click closes the window before it returns, so the next line needs no wait.
        close->click();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(StartupFailureTest, TheFocusedCloseButtonClosesOnEnterAsOnSpace) {
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter of the number pad", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        TestApp app;
        installDatabaseFixture("newer-version.sql", QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
        MainWindow window;
        window.show();
        // A widget has the keyboard focus only while its window is active, so the wait for
        // hasFocus() further down depends on this.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* close = window.findChild<QPushButton*>("startupClose");
        ASSERT_TRUE(TestApp::waitUntil([&] { return close->isVisible() && close->hasFocus(); }));

        // Sent to whichever widget has the focus, as a real key press would be. Qt's push button
        // answers Space by itself, while Return and Enter depend on the platform theme or on being
        // a default button, so each key has its own run.
        QTest::keyClick(QApplication::focusWidget(), key.key);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(StartupFailureTest, PreferencesThatCannotBeSavedAreMentionedOnce) {
    TestApp app;
    PreferenceStore memoryOnly{QString()};
    // In place before start(), so that startup already works with this store, and in force until
    // the test ends.
    ProgramInstance<PreferenceStore>::ScopedOverride useIt(memoryOnly);
    app.start();
    SnackbarHost* snackbars = SnackbarHost::of(&app.window());
    // The text is empty until a snackbar is shown, so this waits for the first one.
    ASSERT_TRUE(TestApp::waitUntil([&] { return !snackbars->currentText().isEmpty(); }));
    EXPECT_EQ(snackbars->currentText(),
              "Tetapan tidak dapat disimpan pada komputer ini: perubahan kekal sehingga Tavrosel ditutup.");
}

}  // namespace
