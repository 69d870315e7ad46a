/*
 * Opens the questions that stand before a deletion or a discarded edit, one after another, in the
 * running program, and answers each with Space. The fixture writes one row into each of five
 * tables; the test counts them before the first question and again after each answer. A table of
 * cases holds the text of the safe button and a function that opens the question, and the loop
 * waits for the dialog, checks the focused button, presses it and lets the waiting task finish.
 * The cases share one program, so each must leave the data as the next one needs it.
 */
#include "app/settings/DriveBackupsDeletion.h"
#include "app/settings/LocalDataWipe.h"
#include "cloud/backup/BackupController.h"
#include "customers/CustomerDeletion.h"
#include "customers/ProfileDeletion.h"
#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/ImageRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/quotations/QuotationFlows.h"
#include "orders/OrderDeletionLauncher.h"
#include "orders/OrderEditorLauncher.h"
#include "platform/Location.h"
#include "platform/TaskRunner.h"
#include "support/TestApp.h"
#include "ui/models/TileListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The program in Malay with one customer who has a profile, an order, a picture and a quotation.
class ConfirmationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the start, so that the questions come up in Malay as the cases expect
        // them.
        app.preferences().store().setString(QStringLiteral("app_locale_code"), QStringLiteral("ms"));
        app.start();
        CustomersCompanion customer;
        customer.fullName = QStringLiteral("Aisyah");
        customer.phone = QStringLiteral("60123456789");
        // The rows are written in this order because each needs ids from the ones before: the
        // profile names the customer, and the order names both.
        customerId = scope().read(customersRepositoryProvider).insertCustomer(customer);
        MeasurementProfilesCompanion profile;
        profile.customerId = customerId;
        profile.label = QStringLiteral("Baju kurung");
        profile.gender = QStringLiteral("female");
        profileId = scope().read(measurementProfilesRepositoryProvider).insertProfile(profile);
        OrdersCompanion order;
        order.customerId = customerId;
        order.profileId = profileId;
        order.garmentType = QStringLiteral("Baju kurung");
        order.dueDate = QDateTime::currentDateTime();
        order.status = QStringLiteral("new");
        orderId = db().insert(order);
        // Only the row matters here; no picture is written at this path.
        scope().read(imageRepositoryProvider)
            .insertImage(ImageMetadataCompanion{.customerId = customerId, .profileId = profileId,
                                                .type = QStringLiteral("design"),
                                                .fileName = QStringLiteral("/tmp/img_1.jpg")});
        scope().read(quotationsRepositoryProvider)
            .insertQuotation(quotationInsertCompanion(customerId, QStringLiteral("QTN-1"), QStringLiteral("/tmp/q.pdf"),
                                                      QDateTime::currentDateTime(), 150.0,
                                                      Value<std::optional<QString>>::absent()));
    }

    ProviderScope& scope() { return app.scope(); }
    AppDatabase& db() { return scope().read(databaseProvider); }
    QWidget* page() { return app.router().currentPage(); }
    // The table name is put into the text because SQL cannot bind one. A query without a value
    // gives -1, which cannot be mistaken for the 0 of an empty table.
    std::int64_t rowsIn(const char* table) {
        return db().connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value_or(-1);
    }
    // Every row the setup wrote, table by table.
    std::vector<std::int64_t> allRows() {
        return {rowsIn("customers"), rowsIn("measurement_profiles"), rowsIn("orders"), rowsIn("image_metadata"),
                rowsIn("quotation_files")};
    }

    // Finds the visible dialog that has a confirmCancel button, so other dialogs are passed over.
    // Null if none showed up in time.
    QDialog* shownConfirmation() {
        QDialog* shown = nullptr;
        TestApp::waitUntil([&] {
            for (auto* dialog : app.window().findChildren<QDialog*>()) {
                if (dialog->isVisible() && dialog->findChild<QAbstractButton*>(QStringLiteral("confirmCancel"))) {
                    shown = dialog;
                }
            }
            // A dialog can be visible before it has the focus. The caller reads and presses the
            // focused widget, so the wait goes on until the focus is inside the dialog.
            return shown && QApplication::focusWidget() && shown->isAncestorOf(QApplication::focusWidget());
        });
        return shown;
    }

    // An order editor with a change not saved yet.
    QLineEdit* editedOrder() {
        OrderEditorArgs args;
        args.customerId = customerId;
        // Started and not waited for, because the editor has to stay open while the test goes on.
        startTask(openOrderEditor(scope(), page(), std::move(args)));
        QLineEdit* postage = nullptr;
        TestApp::waitUntil([&] {
            postage = page()->findChild<QLineEdit*>(QStringLiteral("orderPostageFee"));
            return postage && postage->isVisible();
        });
        if (postage) {
            // Selected first, so that the typed 12 replaces whatever the field shows.
            postage->selectAll();
            QTest::keyClicks(postage, QStringLiteral("12"));
        }
        // Null if the editor did not open; the case that calls this checks for it.
        return postage;
    }

    TestApp app;
    std::int64_t customerId = 0;
    std::int64_t profileId = 0;
    std::int64_t orderId = 0;
};

// Space presses the focused button, so each question that stands before lost data opens on its safe
// choice: Space right away answers it, and nothing is lost.
TEST_F(ConfirmationsTest, EachOpensOnItsSafeChoiceAndSpaceKeepsEverything) {
    struct Case {
        const char* name;
        QString safeChoice;
        std::function<void()> open;
    };
    // Becomes null if the editor is destroyed, so the checks after the loop do not touch a dead
    // field.
    QPointer<QLineEdit> edited;
    // The order editor comes last: its question is answered with keep editing, so the editor stays
    // open and is looked at after the loop. The functions read the rows when they are called, not
    // when this list is built.
    const std::vector<Case> cases{
        {"delete customer", QStringLiteral("Batal"),
         [&] {
             startTask(confirmAndDeleteCustomer(
                 scope(), *scope().read(customersRepositoryProvider).getCustomerById(customerId), page()));
         }},
        {"delete profile", QStringLiteral("Batal"),
         [&] {
             startTask(confirmDeleteProfile(
                 scope(), scope().read(measurementProfilesRepositoryProvider).getProfilesOfCustomer(customerId).at(0),
                 page()));
         }},
        {"delete order", QStringLiteral("Batal"),
         [&] { startTask(deleteOrderIfConfirmed(scope().read(ordersRepositoryProvider), orderId, page())); }},
        {"delete picture", QStringLiteral("Cancel"),
         [&] {
             // This question is reached through the screen: the page of the profile's pictures is
             // opened and the delete button in its list clicked. A failed check in here only
             // leaves this function; the loop then finds no dialog and stops.
             const QString images = QStringLiteral("/customers/%1/profiles/%2/images").arg(customerId).arg(profileId);
             app.router().push(images);
             ASSERT_TRUE(app.waitForLocation(images));
             auto* list = page()->findChild<TileListView*>(QStringLiteral("imageList"));
             // The list must have its one row before the index of that row can be used.
             ASSERT_TRUE(TestApp::waitUntil([&] { return list->isVisible() && list->model()->rowCount() == 1; }));
             const QModelIndex first = list->model()->index(0, 0);
             // The button is found by its rectangle within the tile, so the click goes to the
             // list's viewport at the middle of it.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(first, "delete").center());
         }},
        {"delete quotation", QStringLiteral("Batal"),
         [&] {
             startTask(confirmAndDeleteQuotation(
                 scope(), page(), *db().selectOne<QuotationFile>(QStringLiteral("SELECT * FROM quotation_files"), {})));
         }},
        {"delete all local data", QStringLiteral("Batal"), [&] { startTask(deleteAllLocalData(page(), scope())); }},
        {"delete all Drive backups", QStringLiteral("Batal"),
         [&] { startTask(deleteAllDriveBackups(page(), scope())); }},
        {"discard the order's changes", QStringLiteral("Teruskan edit"),
         [&] {
             edited = editedOrder();
             ASSERT_NE(edited, nullptr);
             // Going back with an unsaved change brings up the question.
             app.router().handleBackRequest();
         }},
    };
    // Counted once, so each case is compared with the state before the first and a loss cannot
    // slip into the next comparison.
    const std::vector<std::int64_t> before = allRows();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        row.open();
        QDialog* dialog = shownConfirmation();
        ASSERT_NE(dialog, nullptr);
        // Null if the focus is on something that is not a button, which fails the check below.
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text().toStdString(), row.safeChoice.toStdString());

        // The dialog may be deleted on closing. The pointer is then null, which counts as closed
        // just like a hidden dialog.
        const QPointer<QDialog> open(dialog);
        QTest::keyClick(focused, Qt::Key_Space);
        ASSERT_TRUE(TestApp::waitUntil([&] { return !open || !open->isVisible(); }));
        // Lets the task behind the question take its answer and finish. Counting earlier could
        // miss a deletion still on its way.
        runUntilIdle();
        EXPECT_EQ(allRows(), before);
        // Backups on Drive have no rows in the counted tables, so the state of the backup
        // controller is looked at as well.
        EXPECT_FALSE(scope().read(backupControllerProvider).state().lastError);
    }
    // The editor is still open with what was typed.
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(edited->isVisible());
    EXPECT_EQ(edited->text(), QStringLiteral("12"));
}

}  // namespace
