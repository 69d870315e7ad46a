/*
 * Drives order 42 from its customer's detail page through the invoice button and the action sheet,
 * and checks what each way out leaves behind. A test first seeds the customer and order, then
 * stores the invoice settings, then presses the button; the later steps rely on the id and
 * settings left by the earlier ones. Results are read from outside the screens: links and shared
 * files collected by the fakes, the PDF on disk, the rows of invoice_files, and the snackbar text.
 * Refused cases must leave no PDF and no row.
 */
#include "customers/CustomerScreensFixture.h"
#include "data/RawDatabase.h"

#include "customers/CustomerOrderTile.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "support/FakeClock.h"
#include "support/FakeShareService.h"
#include "support/FakeUrlLauncher.h"
#include "support/PdfReader.h"
#include "ui/widgets/SnackbarHost.h"

#include <QFileInfo>
#include <QToolButton>

namespace {

// The item lines show line totals, not unit prices: two Seluar at 25.00 give 50.00. The sums then
// follow from the seeded order: 100 + 50 + 10 postage = 160, less the 30 deposit = 130.
const QString expectedMessage =
    "Invoice INV-42\nCustomer: Siti Aminah\nItem:\n- Baju Kurung x1: RM 100.00\n- Seluar x2: RM 50.00\n"
    "Postage: RM 10.00\nTotal: RM 160.00\nDeposit: RM 30.00\nBalance: RM 130.00\n\nThank you,\nKedai Jahit "
    "Siti\n";

// Order 42 of Siti Aminah on her detail page, invoiced with its tile's button.
class CustomerOrderInvoiceTest : public CustomerScreensFixture {
protected:
    // Sets siti, which pressInvoice opens and the phone update addresses, so it has to run before
    // either. The phone is stored with blanks around it on purpose: the link expected below
    // carries it without them.
    void addSitiWithOrder42() {
        siti = addCustomer("Siti Aminah", " 0123456789 ");
        const std::int64_t profile = addProfile(siti, "Baju");
        // The id is fixed rather than assigned, because INV-42, the PDF's file name and the
        // invoice_files queries are all written for order 42.
        db().insert(OrdersCompanion{.id = 42,
                                    .customerId = siti,
                                    .profileId = profile,
                                    .garmentType = "Baju Kurung",
                                    .dueDate = QDateTime(QDate(2024, 3, 30), QTime(17, 0)),
                                    .deposit = 30.0,
                                    .balance = 130.0,
                                    .totalPrice = std::optional<double>(160),
                                    .postageFee = 10.0,
                                    .status = "new"});
        for (const auto& [description, quantity, price] :
             {std::tuple{"Baju Kurung", 1.0, 100.0}, std::tuple{"Seluar", 2.0, 25.0}}) {
            db().insert(OrderItemsCompanion{.orderId = 42,
                                            .description = description,
                                            .quantity = quantity,
                                            .unitPrice = price,
                                            .lineTotal = quantity * price});
        }
    }
    // Takes just the two settings the tests vary; the rest of the settings keep their defaults.
    void storeSettings(const QString& businessName, const QString& accountNumber) {
        InvoiceSettings settings;
        settings.businessName = businessName;
        settings.bankAccountNumber = accountNumber;
        InvoiceSettingsStore().saveInvoiceSettings(settings);
    }
    // Opens Siti's detail page and presses the invoice button of the order's tile.
    void pressInvoice() {
        // A fatal assertion returns from this helper only, not from the test that called it, so
        // callers still check for the sheet or the result themselves.
        ASSERT_TRUE(openDetail(siti, "Siti Aminah"));
        CustomerOrderTile* tile = nullptr;
        // On the page shown now; a page left earlier may still be on its way out.
        ASSERT_TRUE(TestApp::waitUntil([&] {
            // The assignment is the condition: the wait ends with tile set as soon as the search
            // finds one, and the next lines may use it.
            return (tile = app.router().currentPage()->findChild<CustomerOrderTile*>("customerOrderTile"));
        }));
        auto* button = tile->findChild<QToolButton*>("invoiceButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Invoice");
        button->click();
    }
    QString invoicePath() { return QDir(app.paths().documents()).filePath("invoices/invoice_INV-42.pdf"); }
    // Gives -1 when the query yields no value, so a failed count is not taken for "no rows".
    std::int64_t invoiceRows() { return count("SELECT COUNT(*) FROM invoice_files WHERE order_id = ?", 42); }
    QString snackbar() { return SnackbarHost::of(&app.window())->currentText(); }

    // A member, not a local, so that it exists before SetUp starts the app.
    FakeClock clock;
    std::int64_t siti = 0;
};

TEST_F(CustomerOrderInvoiceTest, WritesAndRecordsTheInvoiceAndOpensWhatsAppWithItsMessage) {
    FakeUrlLauncher launcher;
    addSitiWithOrder42();
    storeSettings("Kedai Jahit Siti", "1234");
    pressInvoice();
    ASSERT_TRUE(chooseSheetEntry("sendInvoiceWhatsApp"));
    // The link is asked for some time after the click. The wait must succeed before the first
    // request is read by index.
    ASSERT_TRUE(TestApp::waitUntil([&] { return launcher.launchRequests.size() == 1; }));

    // Compared in encoded form, so the line breaks (%0A), colons (%3A) and commas (%2C) of the
    // message are checked as they go out. Decoded, the text is the same as expectedMessage.
    EXPECT_EQ(
        launcher.launchRequests[0].toEncoded(),
        "whatsapp://"
        "send?phone=0123456789&text=Invoice%20INV-42%0ACustomer%3A%20Siti%20Aminah%0AItem%3A%0A-%20"
        "Baju%20Kurung%20x1%3A%20RM%20100.00%0A-%20Seluar%20x2%3A%20RM%2050.00%0APostage%3A%20RM%2010.00%0A"
        "Total%3A%20RM%20160.00%0ADeposit%3A%20RM%2030.00%0ABalance%3A%20RM%20130.00%0A%0AThank%20you%2C%0A"
        "Kedai%20Jahit%20Siti%0A");
    EXPECT_TRUE(waitGone("actionSheet"));
    ASSERT_TRUE(QFileInfo::exists(invoicePath()));
    EXPECT_EQ(invoiceRows(), 1);
    // Reads the database file through its own access instead of db(), so the path is checked as it
    // was stored.
    RawDatabase file(QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
    EXPECT_EQ(file.value("SELECT file_path FROM invoice_files WHERE order_id = 42"), invoicePath());
    const QString text = PdfReader(invoicePath()).text();
    // "Items: 2" counts the item rows, not the three pieces ordered (1 + 2), and the deposit is
    // printed as a deduction.
    for (const char* shown :
         {"INVOICE", "INV-42", "Bill to", "Items: 2", "Price/Qty (RM)", "Postage", "10.00", "Total", "160.00",
          "Deposit paid", "-30.00", "Balance due", "130.00", "Account no.: 1234"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    // The order does have a due date, so its absence here comes from the document's layout, not
    // from missing data.
    EXPECT_FALSE(text.contains("Due date"));
    EXPECT_TRUE(unhandledErrors.empty());
}

// Presses the button twice. The PDF keeps its one path, while invoice_files grows by a row each
// time, already before an entry is chosen in the sheet.
TEST_F(CustomerOrderInvoiceTest, SharesThePdfWithTheMessageAndEveryRunRecordsARow) {
    FakeShareService share;
    addSitiWithOrder42();
    storeSettings("Kedai Jahit Siti", "1234");
    pressInvoice();
    ASSERT_TRUE(chooseSheetEntry("shareInvoicePdf"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));
    EXPECT_EQ(share.sharedFiles[0].filePath, invoicePath());
    EXPECT_EQ(share.sharedFiles[0].text, expectedMessage);

    // Dismissed: nothing is sent, the file and a second row stay.
    app.find<QToolButton>("invoiceButton")->click();
    auto* sheet = waitFor<QDialog>("actionSheet");
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(waitGone("actionSheet"));
    EXPECT_EQ(share.sharedFiles.size(), 1);
    EXPECT_TRUE(share.whatsAppMessages.isEmpty());
    EXPECT_EQ(invoiceRows(), 2);
}

// Blank text counts as missing: each case fills one of the three values with spaces only and
// expects the message for it, before a sheet opens or anything is written.
TEST_F(CustomerOrderInvoiceTest, WithoutTheNeededSettingsOrAPhoneNothingIsWritten) {
    const struct {
        const char* businessName;
        const char* accountNumber;
        const char* phone;
        QString told;
    } cases[] = {
        {"   ", "1234", "0123456789",
         "Please fill in at least business name and bank account details in Settings - Invoices before "
         "sending "
         "invoices."},
        {"Kedai Jahit Siti", " ", "0123456789",
         "Please fill in at least business name and bank account details in Settings - Invoices before "
         "sending "
         "invoices."},
        {"Kedai Jahit Siti", "1234", "  ", "Customer phone number is required to send invoice."},
    };
    FakeUrlLauncher launcher;
    for (const auto& testCase : cases) {
        // Each round inserts order 42 again, so the previous one and its items have to go first.
        // The customers stay; siti then points to the one just added.
        db().connection().execute("DELETE FROM orders");
        db().connection().execute("DELETE FROM order_items");
        addSitiWithOrder42();
        // Stored as an older version or an import may have left it.
        db().connection().run("UPDATE customers SET phone = ? WHERE id = ?", {QString(testCase.phone), siti});
        storeSettings(testCase.businessName, testCase.accountNumber);
        pressInvoice();
        EXPECT_TRUE(TestApp::waitUntil([&] { return snackbar() == testCase.told; })) << testCase.phone;
        // The first two cases expect the same text. Without hiding the message, the second could
        // pass on what the first left showing.
        SnackbarHost::of(&app.window())->hideCurrent();
        EXPECT_EQ(app.find<QDialog>("actionSheet"), nullptr);
        EXPECT_FALSE(QFileInfo::exists(invoicePath()));
        EXPECT_EQ(invoiceRows(), 0);
        // Leaves the detail page, so the next round opens one for its own customer.
        app.router().go("/");
    }
}

TEST_F(CustomerOrderInvoiceTest, AWhatsAppLinkThatNothingTakesIsToldAfterTheSheetCloses) {
    FakeUrlLauncher launcher;
    // Answers are keyed by scheme: links beginning with whatsapp: are reported as not opened.
    launcher.launchAnswers["whatsapp"] = false;
    addSitiWithOrder42();
    storeSettings("Kedai Jahit Siti", "1234");
    pressInvoice();
    ASSERT_TRUE(chooseSheetEntry("sendInvoiceWhatsApp"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return snackbar() == "Could not open WhatsApp for this number."; }));
    EXPECT_EQ(app.find<QDialog>("actionSheet"), nullptr);
}

}  // namespace
