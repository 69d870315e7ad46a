#include "support/DatabaseFixtures.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(StartupFailureTest, ADatabaseThatCannotBeOpenedStopsOnAScreenNamingTheFileAndTheReason) {
    struct Case {
        const char* fixture;
        const char* reason;
        const char* storedVersion;
    };
    const Case cases[] = {
        {"not-a-database.sqlite", "file is not a database", nullptr},
        {"newer-version.sql", "schema version 15", "15"},
        {"failed-upgrade.sql", "tmp_for_copy_order_items", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TestApp app;
        const QString file = QDir(app.paths().documents()).filePath("seamdesk.sqlite");
        installDatabaseFixture(c.fixture, file);
        MainWindow window;
        window.show();

        auto failure = [&] { return window.findChild<QLabel*>("startupFailure"); };
        ASSERT_TRUE(TestApp::waitUntil([&] { return failure() && failure()->isVisible(); }));
        runUntilIdle();
        EXPECT_EQ(window.restartScope()->rootApp()->router()->currentLocation(), "/startup");
        EXPECT_EQ(window.findChild<QWidget*>("homeDashboardScreen"), nullptr);
        EXPECT_EQ(window.findChild<QLabel*>("startupText")->text(), "Tavrosel tidak dapat membuka rekodnya");
        EXPECT_FALSE(window.findChild<QProgressBar*>("startupSpinner")->isVisible());
        const QString text = failure()->text();
        EXPECT_TRUE(text.contains("Fail: " + QDir::toNativeSeparators(file))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        if (c.storedVersion) {
            EXPECT_EQ(RawDatabase(file).value("PRAGMA user_version"), c.storedVersion);
        }
    }
}

TEST(StartupFailureTest, PreferencesThatCannotBeSavedAreMentionedOnce) {
    TestApp app;
    PreferenceStore memoryOnly{QString()};
    ProgramInstance<PreferenceStore>::ScopedOverride useIt(memoryOnly);
    app.start();
    SnackbarHost* snackbars = SnackbarHost::of(&app.window());
    ASSERT_TRUE(TestApp::waitUntil([&] { return !snackbars->currentText().isEmpty(); }));
    EXPECT_EQ(snackbars->currentText(),
              "Tetapan tidak dapat disimpan pada komputer ini: perubahan kekal sehingga Tavrosel ditutup.");
}

}  // namespace
