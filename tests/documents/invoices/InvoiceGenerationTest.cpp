/*
 * Runs the whole invoice flow inside the test application, from the request an order screen makes
 * to the file handed to the share service. The fixture stores one order with one item, starts the
 * flow in the background and then answers the dialogs it opens. One test leaves the invoice
 * settings empty and expects the flow to stop at a notice; the other fills them in and follows the
 * PDF and its message to the end.
 */
#include "data/DatabaseProvider.h"
#include "data/RepositoryProviders.h"
#include "documents/InvoiceLauncher.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/TaskRunner.h"
#include "support/FakeShareService.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The flow as the order screens start it: with the dialog for missing settings and the customer the
// screen already has.
class InvoiceGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the application starts, since the tests compare English texts.
        app.preferences().store().setString("app_locale_code", "en");
        app.start();
        // The flow reads the order and its items by the order's id.
        AppDatabase& db = app.scope().read(databaseProvider);
        // The stored total of 80 differs from the item's 120, so the message shows which of the
        // two the invoice was built from.
        db.insert(OrdersCompanion{.id = 9,
                                  .customerId = 5,
                                  .profileId = 1,
                                  .garmentType = "Kurta",
                                  .dueDate = QDateTime(QDate(2024, 3, 30), QTime(17, 0)),
                                  .totalPrice = 80});
        db.insert(OrderItemsCompanion{
            .orderId = 9, .description = "Kurta sutera", .quantity = 1.0, .unitPrice = 120.0, .lineTotal = 120.0});
    }
    // Only starts the flow, which then waits for the user. The tests carry on at once and meet it
    // again through the dialogs it opens.
    void run(MissingSettingsNotice notice) {
        startTask(generateInvoiceForOrder(
            app.scope(), app.router().currentPage(),
            {.orderId = 9,
             .customer = Customer{.id = 5, .fullName = "Aminah", .phone = "0198765432"},
             .missingSettings = notice}));
    }
    QDialog* waitForDialog(const char* name) {
        QDialog* dialog = nullptr;
        // Looks the dialog up anew on each try, because it does not exist yet when the wait
        // begins.
        TestApp::waitUntil([&] { return (dialog = app.find<QDialog>(name)) && dialog->isVisible(); });
        return dialog;
    }

    // Declared before the application, so the fake is in place before the application is built and
    // is destroyed after it.
    FakeShareService share;
    TestApp app;
};

TEST_F(InvoiceGenerationTest, TheDialogForMissingSettingsLeadsToTheSettingsOnlyWhenAsked) {
    // Cancel has to come first: the flow starts from the current page, and accepting leaves that
    // page for the settings.
    for (const char* answer : {"confirmCancel", "confirmAccept"}) {
        run(MissingSettingsNotice::dialog);
        QDialog* dialog = waitForDialog("invoiceSettingsRequiredDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("confirmTitle")->text(), "Invoices");
        EXPECT_EQ(
            dialog->findChild<QLabel*>("confirmMessage")->text(),
            "Please fill in at least business name and bank account details in Settings - Invoices before "
            "sending invoices.");
        auto* button = dialog->findChild<QAbstractButton*>(answer);
        // The wrapping in QLatin1String compares the characters; a bare comparison of the two
        // pointers would not.
        EXPECT_EQ(button->text(),
                  QLatin1String(answer) == QLatin1String("confirmAccept") ? "Settings" : "Cancel");
        button->click();
        // Waits until the dialog is gone, or the next round could find the old one instead of its
        // own.
        ASSERT_TRUE(TestApp::waitUntil(
            [&] { return app.find<QDialog>("invoiceSettingsRequiredDialog") == nullptr; }));
    }
    EXPECT_TRUE(app.waitForLocation("/settings"));
    // Neither answer may produce an invoice, so not even the folder for them exists.
    EXPECT_FALSE(QDir(app.paths().documents() + "/invoices").exists());
}

TEST_F(InvoiceGenerationTest, UsesTheCustomerTheScreenHandsAndTheStoredItems) {
    InvoiceSettings settings;
    settings.businessName = "Kedai";
    settings.bankAccountNumber = "1234";
    // A business name and an account number are enough to get past the notice, so the next dialog
    // is the sheet with the actions.
    InvoiceSettingsStore().saveInvoiceSettings(settings);
    run(MissingSettingsNotice::dialog);
    QDialog* sheet = waitForDialog("actionSheet");
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QAbstractButton*>("shareInvoicePdf")->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));
    const QString message = *share.sharedFiles[0].text;
    // SetUp stores no customer, so the name must come from the request, while the line with 120.00
    // comes from the stored item.
    EXPECT_TRUE(message.startsWith("Invoice INV-9\nCustomer: Aminah\nItem:\n- Kurta sutera x1: RM 120.00\n"))
        << message.toStdString();
    // The shared PDF must also have been recorded once for the order.
    EXPECT_EQ(app.scope()
                  .read(databaseProvider)
                  .connection()
                  .integerQuery("SELECT COUNT(*) FROM invoice_files WHERE order_id = 9"),
              1);
}

}  // namespace
