/*
 * Presses the invoice button for one and the same order on four screens and checks what follows. A
 * table of places tells how to open each screen, how it reports missing settings and whether its
 * card lists items. Without settings a press must show a message and leave no invoice row or
 * folder; with them it must add one row and share one PDF. Each round goes back to the start page,
 * so the next screen is opened afresh.
 */
#include "OrderListScreensFixture.h"

#include "documents/settings/InvoiceSettingsStore.h"
#include "orders/list/OrderCardInvoice.h"
#include "support/FakeShareService.h"

#include <QFileInfo>
#include <functional>

namespace {

// The invoice button of the four kinds of order card: the orders list, the calendar, a customer's
// orders and a profile's orders.
class OrderCardInvoiceTest : public OrderListScreensFixture {
protected:
    // The base fixture is set up first, as the rows below go into its database. The one item, 1 x
    // 120.00, is what the shared text later lists as "Kurta sutera x1: RM 120.00".
    void SetUp() override {
        OrderListScreensFixture::SetUp();
        siti = addCustomer(QStringLiteral("Siti Aminah"), QStringLiteral(" 0123456789 "));
        baju = addProfile(siti, QStringLiteral("Baju"));
        kurta = addOrder(siti, baju, QStringLiteral("Kurta"), day(2));
        db().insert(OrderItemsCompanion{.orderId = kurta,
                                        .description = QStringLiteral("Kurta sutera"),
                                        .quantity = 1.0,
                                        .unitPrice = 120.0,
                                        .lineTotal = 120.0});
    }

    struct Place {
        const char* name;
        // The functions hold a pointer to the fixture and open nothing until called, so a list of
        // places must not outlive its test.
        std::function<bool()> open;
        bool settingsDialog;  // otherwise a snackbar tells that the settings are missing
        bool showsItems;
    };
    std::vector<Place> places() {
        return {
            {"orders list", [this] { return go(QStringLiteral("/orders")); }, true, true},
            {"calendar", [this] { return go(QStringLiteral("/orders/calendar")); }, true, true},
            {"customer's orders", [this] { return openDetailOrders(siti, QStringLiteral("Siti Aminah")); }, false,
             true},
            {"profile's orders",
             [this] {
                 return go(QStringLiteral("/customers/%1/profiles/%2/orders").arg(siti).arg(baju));
             },
             false, false},
        };
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed wait leaves this
    // function alone, and the calling test goes on with its next line.
    void pressInvoice(const Place& place) {
        ASSERT_TRUE(waitForIds({kurta}));
        // A customer's card hands the flow the items it shows: wait until they are there.
        if (place.showsItems) {
            // The item has no profile of its own, so its line ends with the label of the order's
            // profile.
            ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(kurta).contains("Kurta sutera - Baju"); }));
        }
        pressTileButton(kurta, orderInvoiceButtonName);
    }

    std::int64_t invoiceRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM invoice_files WHERE order_id = ?"), kurta);
    }

    static QString settingsText() {
        return QStringLiteral(
            "Please fill in at least business name and bank account details in Settings - Invoices before "
            "sending invoices.");
    }

    // Lives as long as the test, so shared files pile up over the four places and their count
    // tells the rounds apart.
    FakeShareService share;
    std::int64_t siti = 0;
    std::int64_t baju = 0;
    std::int64_t kurta = 0;
};

TEST_F(OrderCardInvoiceTest, EachCardTellsOfMissingSettingsItsOwnWayAndWritesNothing) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(place.open());
        pressInvoice(place);
        if (place.settingsDialog) {
            auto* dialog = waitFor<QDialog>(QStringLiteral("invoiceSettingsRequiredDialog"));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(), settingsText());
            dialog->findChild<QAbstractButton*>(QStringLiteral("confirmCancel"))->click();
            EXPECT_TRUE(waitGone(QStringLiteral("invoiceSettingsRequiredDialog")));
        } else {
            EXPECT_TRUE(TestApp::waitUntil([&] { return snackbarText() == settingsText(); }));
            // The places with a snackbar must not open the dialog as well.
            EXPECT_EQ(app.find<QDialog>(QStringLiteral("invoiceSettingsRequiredDialog")), nullptr);
            // The next place expects the same text, so a snackbar left standing would satisfy its
            // wait before its own button had done anything.
            SnackbarHost::of(&app.window())->hideCurrent();
        }
        EXPECT_EQ(invoiceRows(), 0);
        app.router().go(QStringLiteral("/"));
    }
    // Not even the folder may be created while the settings are missing.
    EXPECT_FALSE(QDir(app.paths().documents() + QStringLiteral("/invoices")).exists());
}

TEST_F(OrderCardInvoiceTest, EachCardMakesTheOrdersInvoiceAndOffersIt) {
    // Fills in just the two details that the message about missing settings asks for.
    InvoiceSettings settings;
    settings.businessName = QStringLiteral("Kedai Jahit Siti");
    settings.bankAccountNumber = QStringLiteral("1234");
    InvoiceSettingsStore().saveInvoiceSettings(settings);
    // Named after the order alone, so all four rounds expect the same path: order 7 would give
    // invoices/invoice_INV-7.pdf.
    const QString invoice =
        QDir(app.paths().documents()).filePath(QStringLiteral("invoices/invoice_INV-%1.pdf").arg(kurta));
    std::int64_t runs = 0;
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(place.open());
        pressInvoice(place);
        ASSERT_TRUE(chooseSheetEntry(QStringLiteral("shareInvoicePdf")));
        // With runs at 0 the first round waits for one shared file; the row check below then
        // raises runs to 1 and expects one row. The fourth round ends at four shares and four
        // rows, though the path stays the same.
        ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == runs + 1; }));
        EXPECT_EQ(share.sharedFiles.back().filePath, invoice);
        EXPECT_TRUE(share.sharedFiles.back().text.value_or(QString()).startsWith(
            QStringLiteral("Invoice INV-%1\nCustomer: Siti Aminah\nItem:\n- Kurta sutera x1: RM 120.00\n").arg(kurta)));
        EXPECT_EQ(invoiceRows(), ++runs);
        // The sheet has to close before the router leaves the screen it was opened on.
        EXPECT_TRUE(waitGone(QStringLiteral("actionSheet")));
        app.router().go(QStringLiteral("/"));
    }
    EXPECT_TRUE(QFileInfo::exists(invoice));
    EXPECT_TRUE(unhandledErrors.empty());
}

}  // namespace
