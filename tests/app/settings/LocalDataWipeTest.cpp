/*
 * Runs the "delete all local data" action of the settings screen against a program filled with
 * rows, files, preferences and, in one test, a Google link. SetUp() seeds all of it, askToWipe()
 * opens the confirmation and answer() presses a button in it. The wipe runs on after the click, so
 * tests wait for the snackbar before they look at disk or database. Tables go first, and a failure
 * there stops the rest, while an unreachable folder is reported but leaves the other data deleted.
 * Database checks use connections of their own and so see what was really written.
 */
#include "data/RawDatabase.h"

#include "app/settings/SettingsScreen.h"
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignInService.h"
#include "data/CustomersRepository.h"
#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "support/FakeGoogleSignIn.h"
#include "support/TestApp.h"
#include "support/TestFiles.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Success is reported in Malay although SetUp() chooses English: the stored language is deleted
// too, and the program falls back to Malay.
const QString wipedMalay = "Semua data jahitan tempatan pada peranti ini telah dipadam.";
const QString wipeFailed = "Failed to delete local app data.";

const char* const sevenTables[] = {"customers",      "measurement_profiles", "orders",         "order_items",
                                   "image_metadata", "invoice_files",        "quotation_files"};

// One file of every name form the program writes, by folder.
const char* const programFiles[] = {
    "images/img_1718000000000.jpg",
    "images/img_restore_3_1718000000001.PNG",
    "invoices/invoice_INV-42.pdf",
    "invoices/invoice_INV-3_INV-7.pdf",
    "quotations/quotation_QTN-12.pdf",
    "invoice_logos/invoice_logo_1718000000002.png",
    "invoice_logo/invoice_logo_restore_1718000000003.jpg",
    "invoice_qr/bank_qr_1718000000004.png",
    "invoice_qr/bank_qr_restore_1718000000005.png",
    "directory/logo_1718000000006.jpg",
    "directory/logo_restore_1718000000007.jpg",
    "directory/store_image_pre_1718000000008.jpg",
    "directory/store_image_upload_1718000000009.webp",
    "analytics/kedai_jahit_ali_tavrosel_analytics_2025_03.pdf",
    "measurement_profiles/profile_Siti_Aminah_Baju_kurung_2025-03-01.pdf",
    "replaced_databases/seamdesk_replaced_20250301093000.sqlite",
    "cached_google_avatar.jpg",
};
// Folders that must disappear once their files are gone. "images" is missing from the list because
// most of the user files lie in it, so it has to stay.
const char* const programFolders[] = {"invoices",   "quotations", "invoice_logos", "invoice_logo",
                                      "invoice_qr", "directory",  "analytics",     "measurement_profiles",
                                      "replaced_databases"};
// Besides plain user files: one whose name only resembles the program's, and a folder named like one
// of its files.
const char* const userFiles[] = {"notes.txt", "images/holiday.png", "images/img_0001.jpg",
                                 "images/img_1718000000011.jpg/inside.txt"};

class LocalDataWipeTest : public ::testing::Test {
protected:
    // The preferences are written before start() so that the program comes up with them. Theme,
    // language and unit differ from their defaults (light, Malay, cm), otherwise a reset could not
    // be told from no change.
    void SetUp() override {
        app.preferences().store().setString("theme_mode", "dark");
        app.preferences().store().setString("app_locale_code", "en");
        app.preferences().store().setString("measurement_unit", "inch");
        app.preferences().store().setString("feedback_form_draft_v1", "{}");
        app.preferences().store().setString("invoice_business_name", "Kedai Jahit Siti");
        app.preferences().store().setBool("invoice_include_tavrosel_watermark", false);
        app.start();
        seedTables();
        for (const char* file : programFiles) {
            writeTestFile(documents(file));
        }
        for (const char* file : userFiles) {
            writeTestFile(documents(file));
        }
        // Edited images and backup work lie outside the documents folder, so the wipe has to reach
        // three different places.
        writeTestFile(editedImagesFolder() + "/image_1_1718000000010.jpg");
        writeTestFile(backupWorkFolder() + "/restore_download_Abc123.sqlite");
    }

    // Puts at least one row into each of the seven tables, since createOrderWithItems() fills both
    // orders and order_items. Customer, profile and order come first because the later rows carry
    // their ids. A table left empty here would make its "0 rows" check meaningless.
    void seedTables() {
        ProviderScope& scope = app.scope();
        const auto customer =
            scope.read(customersRepositoryProvider)
                .insertCustomer(CustomersCompanion{.fullName = "Siti", .phone = "60123456789"});
        const auto profile =
            scope.read(measurementProfilesRepositoryProvider)
                .insertProfile({.customerId = customer, .label = "Main", .gender = "female"});
        const auto order =
            scope.read(ordersRepositoryProvider)
                .createOrderWithItems(
                    OrdersCompanion{.customerId = customer,
                                    .profileId = profile,
                                    .garmentType = "Kurung",
                                    .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0))},
                    {OrderItemInput{.itemType = "garment", .description = "Kurung", .lineTotal = 150}});
        scope.read(imageRepositoryProvider)
            .insertImage(ImageMetadataCompanion{.customerId = customer,
                                                .profileId = profile,
                                                .orderId = order,
                                                .type = "design",
                                                .fileName = documents(programFiles[0])});
        scope.read(invoiceFilesRepositoryProvider)
            .insertInvoiceFile(InvoiceFilesCompanion{.orderId = order,
                                                     .filePath = documents(programFiles[2]),
                                                     .createdAt = QDateTime::currentDateTime()});
        scope.read(quotationsRepositoryProvider)
            .insertQuotation(quotationInsertCompanion(customer, "QTN-1", documents(programFiles[4]),
                                                      QDateTime::currentDateTime(), 150.0,
                                                      Value<std::optional<QString>>::absent()));
    }

    QString documents(const QString& relative) { return QDir(app.paths().documents()).filePath(relative); }
    // Asking the folder of the temporary folder would make it again.
    QString editedImagesFolder() { return QDir(app.paths().root()).filePath("tmp/tavrosel_edited_images"); }
    QString backupWorkFolder() { return QDir(app.paths().root()).filePath("appdata/tavrosel_backup_work"); }
    // Each call opens the database file anew, apart from the program's own connection.
    RawDatabase database() { return RawDatabase(documents("seamdesk.sqlite")); }

    // A table name cannot be bound as an SQL parameter, so it is put into the text. Pass constants
    // from this test alone.
    int rowsIn(const char* table) {
        return database().value(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // SQLite keeps the highest id given out per AUTOINCREMENT table here, and deleting rows does
    // not lower it.
    QStringList sequences() { return database().rows("SELECT name, seq FROM sqlite_sequence ORDER BY name"); }

    // Opens the danger zone's confirmation from the settings screen.
    QDialog* askToWipe() {
        app.router().go("/settings");
        auto* button = app.find<QPushButton>("deleteAllLocalData");
        if (!button) {
            return nullptr;
        }
        button->click();
        QDialog* dialog = nullptr;
        // The condition stores what it finds in dialog as it polls. The result of waitUntil() can
        // be dropped, because a timeout leaves dialog null.
        TestApp::waitUntil(
            [&] { return (dialog = app.find<QDialog>("confirmationDialog")) != nullptr; });
        return dialog;
    }
    void answer(QDialog* dialog, const char* buttonName) {
        auto* button = dialog->findChild<QPushButton*>(buttonName);
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Looks from the window and not from a page, because a successful wipe leaves the settings
    // page. With no host there is no message, and the text is empty.
    QString snackbar() {
        const SnackbarHost* host = SnackbarHost::of(&app.window());
        return host ? host->currentText() : QString();
    }
    bool waitForSnackbar(const QString& text) {
        return TestApp::waitUntil([&] { return snackbar() == text; });
    }

    // Stands before app so that the fake sign-in is there when the program is built and outlives
    // it.
    FakeGoogleSignIn signIn;
    TestApp app;
};

TEST_F(LocalDataWipeTest, DeletesEverythingOfTheProgramAndNothingElse) {
    const QStringList sequencesBefore = sequences();
    // All seven tables must have a counter beforehand, or comparing the counters afterwards would
    // prove less than it seems.
    ASSERT_EQ(sequencesBefore.size(), 7);
    QDialog* dialog = askToWipe();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmTitle")->text(), "Delete all local data?");
    answer(dialog, "confirmAccept");

    ASSERT_TRUE(waitForSnackbar(wipedMalay));
    // Leaving the settings page is waited for separately, as the message may appear before the old
    // page is gone.
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.find<SettingsScreen>("settingsScreen") == nullptr; }));
    EXPECT_EQ(app.router().currentLocation(), "/");
    // One page means there is no way back to the settings screen.
    EXPECT_EQ(app.router().pageCount(), 1);
    EXPECT_FALSE(AppTheme::current().dark);
    EXPECT_TRUE(isMalay(app.router().currentPage()));
    // Reads the running providers, not the preferences: the values in memory must return to their
    // defaults without a restart.
    EXPECT_EQ(app.scope().read(measurementUnitProvider).state(), MeasurementUnit::cm);
    EXPECT_EQ(app.scope().read(invoiceSettingsProvider).state(), InvoiceSettings{});

    for (const char* table : sevenTables) {
        EXPECT_EQ(rowsIn(table), 0) << table;
    }
    // The rows are gone but the counters stay, so ids are not given out twice. With a counter at
    // 1, the next row gets id 2.
    EXPECT_EQ(sequences(), sequencesBefore);
    for (const char* file : programFiles) {
        EXPECT_FALSE(QFileInfo::exists(documents(file))) << file;
    }
    for (const char* folder : programFolders) {
        EXPECT_FALSE(QFileInfo::exists(documents(folder))) << folder;
    }
    EXPECT_FALSE(QFileInfo::exists(editedImagesFolder()));
    EXPECT_FALSE(QFileInfo::exists(backupWorkFolder()));
    for (const char* file : userFiles) {
        EXPECT_TRUE(QFileInfo::exists(documents(file))) << file;
    }
    // The database and the preferences file are emptied in place, not removed.
    EXPECT_TRUE(QFileInfo::exists(documents("seamdesk.sqlite")));
    ASSERT_TRUE(QFileInfo::exists(app.preferences().path()));
    EXPECT_TRUE(app.preferences().fileContent().isEmpty());
}

TEST_F(LocalDataWipeTest, TheGoogleLinkGoesWithTheData) {
    ProviderScope& scope = app.scope();
    waitForTask(scope.read(googleAuthProvider).link());
    ASSERT_TRUE(scope.read(googleAuthProvider).state().isLinked());
    // Shows that linking did store secrets, so finding none after the wipe means they were
    // deleted.
    ASSERT_FALSE(signIn.secrets.entries.isEmpty());
    QDialog* dialog = askToWipe();
    ASSERT_NE(dialog, nullptr);
    answer(dialog, "confirmAccept");
    ASSERT_TRUE(waitForSnackbar(wipedMalay));

    EXPECT_EQ(waitForTask(scope.read(googleSignInServiceProvider).authHeaders()), std::nullopt);
    EXPECT_TRUE(signIn.secrets.entries.isEmpty());
    // Lets pending work finish before the provider states are read, since these may follow the
    // deletion of the secrets with a delay.
    runUntilIdle();
    EXPECT_EQ(scope.read(googleAuthProvider).state(), GoogleAuthState::signedOut());
    EXPECT_EQ(scope.read(cachedGoogleProfileProvider).state(), CachedGoogleProfile{});
    EXPECT_FALSE(app.preferences().store().contains("cached_google_email"));
}

TEST_F(LocalDataWipeTest, CancellingOrClosingTheQuestionChangesNothing) {
    // The null entry stands for closing the dialog with Escape instead of pressing a button. Both
    // rounds use the same program, so the second also shows that the first left the data and the
    // settings page usable.
    const char* const answers[] = {"confirmCancel", nullptr};
    for (const char* button : answers) {
        QDialog* dialog = askToWipe();
        ASSERT_NE(dialog, nullptr);
        if (button) {
            answer(dialog, button);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        ASSERT_TRUE(
            TestApp::waitUntil([&] { return app.find<QDialog>("confirmationDialog") == nullptr; }));
        // The dialog is closed by now. This gives a wrongly started wipe the time to do its damage
        // before the checks.
        runUntilIdle();
        EXPECT_EQ(rowsIn("customers"), 1);
        EXPECT_TRUE(QFileInfo::exists(documents(programFiles[0])));
        EXPECT_EQ(app.preferences().fileContent().value("app_locale_code").toString(), "en");
        EXPECT_EQ(app.router().currentLocation(), "/settings");
        EXPECT_TRUE(snackbar().isEmpty());
    }
}

TEST_F(LocalDataWipeTest, AFolderItCannotReachTurnsTheReportIntoTheFailure) {
    // The temporary folder is a plain file now: its edited images cannot be looked for.
    ASSERT_TRUE(QDir(app.paths().root() + "/tmp").removeRecursively());
    writeTestFile(app.paths().root() + "/tmp");
    QDialog* dialog = askToWipe();
    ASSERT_NE(dialog, nullptr);
    answer(dialog, "confirmAccept");

    ASSERT_TRUE(waitForSnackbar(wipeFailed));
    // The failure must not stop the rest: the rows, the quotation file and the whole invoices
    // folder are deleted all the same.
    EXPECT_EQ(rowsIn("customers"), 0);
    EXPECT_FALSE(QFileInfo::exists(documents("quotations/quotation_QTN-12.pdf")));
    EXPECT_FALSE(QFileInfo::exists(documents("invoices")));
}

TEST_F(LocalDataWipeTest, AFailedTableWipeSkipsTheLaterSteps) {
    RawDatabase other = database();
    // An exclusive transaction on a second connection keeps the program from writing, so its table
    // wipe fails. other has to stay open until the message has appeared.
    other.exec("BEGIN EXCLUSIVE");
    QDialog* dialog = askToWipe();
    ASSERT_NE(dialog, nullptr);
    answer(dialog, "confirmAccept");

    ASSERT_TRUE(waitForSnackbar(wipeFailed));
    // Gives up the lock before rowsIn() reads through yet another connection, which could
    // otherwise be refused.
    other.exec("ROLLBACK");
    EXPECT_EQ(rowsIn("customers"), 1);
    // Unlike an unreachable folder, a failed table wipe ends the whole action: files, preferences,
    // theme and page stay as they were. The rows that name these files therefore still point to
    // something that exists.
    EXPECT_TRUE(QFileInfo::exists(documents(programFiles[0])));
    EXPECT_EQ(app.preferences().fileContent().value("theme_mode").toString(), "dark");
    EXPECT_TRUE(AppTheme::current().dark);
    EXPECT_EQ(app.router().currentLocation(), "/settings");
}

}  // namespace
