/*
 * Follows one invoice over several orders from the button on the customer's detail page, through
 * the sheet of tickable orders, to the PDF, the share request and the rows in invoice_files.
 * Set-up stores the customer, a profile and the business settings; tests then add orders whose due
 * dates and balances decide the sheet's row order and starting ticks. The other tests check that
 * cancelling leaves no folder or row behind, and that a customer without orders gets a message
 * instead of the sheet.
 */
#include "customers/CustomerScreensFixture.h"
#include "data/RawDatabase.h"

#include "documents/settings/InvoiceSettingsStore.h"
#include "support/FakeClock.h"
#include "support/FakeShareService.h"
#include "ui/widgets/SnackbarHost.h"

#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// One invoice for several of Siti's orders, from the orders card of her detail page.
class CustomerMultiOrderInvoiceTest : public CustomerScreensFixture {
protected:
    // The base set-up comes first because the inserts rely on it, and the profile needs the
    // customer's id.
    void SetUp() override {
        CustomerScreensFixture::SetUp();
        siti = addCustomer("Siti Aminah", "0123456789");
        profile = addProfile(siti, "Baju");
        InvoiceSettings settings;
        settings.businessName = "Kedai Jahit Siti";
        settings.bankAccountNumber = "1234";
        InvoiceSettingsStore().saveInvoiceSettings(settings);
    }
    // Hides the fixture's own addOrder. The id is chosen by the caller because invoice numbers and
    // file names are built from it; the due day falls in April 2024 and the total is 100 for every
    // order.
    void addOrder(std::int64_t id, const QString& garment, int dueDay, double balance) {
        db().insert(OrdersCompanion{.id = id,
                                    .customerId = siti,
                                    .profileId = profile,
                                    .garmentType = garment,
                                    .dueDate = QDateTime(QDate(2024, 4, dueDay), QTime(17, 0)),
                                    .balance = balance,
                                    .totalPrice = std::optional<double>(100),
                                    .status = "new"});
    }
    // Returns null if the button or the orders never arrive. It waits for the "no orders" label to
    // be hidden, so at least one order must have been added beforehand.
    QDialog* openSheet() {
        EXPECT_TRUE(openDetail(siti, "Siti Aminah"));
        QPushButton* button = nullptr;
        TestApp::waitUntil([&] {
            return (button = app.router().currentPage()->findChild<QPushButton*>("generateInvoice"));
        });
        // The button hands over the orders the page has received; wait for them.
        const bool shown = TestApp::waitUntil([&] {
            auto* empty = app.router().currentPage()->findChild<QLabel*>("ordersEmpty");
            return empty && !empty->isVisible();
        });
        if (!button || !shown) {
            return nullptr;
        }
        EXPECT_EQ(button->text(), "Generate invoice");
        button->click();
        return waitFor<QDialog>("generateInvoiceSheet");
    }
    // Gives the rows top to bottom as text such as "Kebaya+" for ticked and "Seluar-" for
    // unticked, so one comparison checks both order and ticks.
    static QStringList ticked(QListView* list) {
        QStringList garments;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            garments << index.data().toString() +
                            (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? "+" : "-");
        }
        return garments;
    }

    // The expected created_at values are taken from this clock.
    FakeClock clock;
    FakeShareService share;
    std::int64_t siti = 0;
    std::int64_t profile = 0;
};

TEST_F(CustomerMultiOrderInvoiceTest, OwingOrdersStartTickedAndOneInvoiceCoversTheTickedOnes) {
    // The ids run against the due dates: order 7 is due on the 5th and order 3 on the 9th. This
    // shows which results follow the id and which follow the sheet.
    addOrder(7, "Kebaya", 5, 50);
    addOrder(3, "Seluar", 9, 0);
    // Priced by parts the page does not hold: the invoice reads the chosen orders whole.
    db().connection().run(
        "UPDATE orders SET total_price = NULL, base_price = 60, fabric_cost = 30, addons_cost = 15 WHERE id = 3;");
    QDialog* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto* list = sheet->findChild<QListView*>("invoiceOrderList");
    // By due date, earliest first; only the order with a balance is ticked.
    EXPECT_EQ(ticked(list), QStringList({"Kebaya+", "Seluar-"}));
    auto* invoice = sheet->findChild<QPushButton*>("generateInvoiceConfirm");
    // Item views take mouse input on their viewport, so the click goes there, at the middle of the
    // row. It unticks the only ticked order, which must disable the button.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(ticked(list), QStringList({"Kebaya-", "Seluar-"}));
    EXPECT_FALSE(invoice->isEnabled());
    // Both rows were unticked, so one click on each ticks them all.
    for (int row : {0, 1}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    EXPECT_TRUE(invoice->isEnabled());
    invoice->click();
    ASSERT_TRUE(chooseSheetEntry("shareInvoicePdf"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return share.sharedFiles.size() == 1; }));

    // One file covers both orders, and its name lists them by id, not in the sheet's order.
    const QString path = QDir(app.paths().documents()).filePath("invoices/invoice_INV-3_INV-7.pdf");
    EXPECT_EQ(share.sharedFiles[0].filePath, path);
    const QString message = share.sharedFiles[0].text.value_or("");
    // The heading follows the ids as well, while the lines under it follow the sheet. Order 3 has
    // no total, so its RM 105.00 is the sum of its parts: 60 + 30 + 15.
    EXPECT_TRUE(message.startsWith("Invoices: INV-3, INV-7\n")) << message.toStdString();
    // The sheet's order: Kebaya (7) first.
    EXPECT_TRUE(message.contains(QString::fromUtf8("\n• Order #7 (Baju) – Kebaya x1 – RM 100.00\n• Order #3 (Baju) – "
                                                   "Seluar x1 – RM 105.00\n")))
        << message.toStdString();
    ASSERT_TRUE(QFileInfo::exists(path));
    // Reads the database file directly. Each order gets its own row, written in the sheet's order,
    // and both rows share one path and one time.
    RawDatabase file(QDir(app.paths().documents()).filePath("seamdesk.sqlite"));
    EXPECT_EQ(file.rows("SELECT order_id, file_path, created_at FROM invoice_files ORDER BY id"),
              QStringList({QStringLiteral("7|%1|%2").arg(path).arg(clock.now().toSecsSinceEpoch()),
                           QStringLiteral("3|%1|%2").arg(path).arg(clock.now().toSecsSinceEpoch())}));
    EXPECT_TRUE(unhandledErrors.empty());
}

// With no balance anywhere, starting from "only those owing" would tick nothing, so all orders are
// ticked instead. Kurta, due on the 2nd, comes before Seluar, due on the 9th.
TEST_F(CustomerMultiOrderInvoiceTest, WithNothingOwedEveryOrderStartsTickedAndCancelWritesNothing) {
    addOrder(3, "Seluar", 9, 0);
    addOrder(4, "Kurta", 2, 0);
    QDialog* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ticked(sheet->findChild<QListView*>("invoiceOrderList")), QStringList({"Kurta+", "Seluar+"}));
    sheet->findChild<QPushButton*>("generateInvoiceCancel")->click();
    EXPECT_TRUE(waitGone("generateInvoiceSheet"));
    EXPECT_FALSE(QDir(QDir(app.paths().documents()).filePath("invoices")).exists());
    // Both order ids are above 0, so this condition would count a row for either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM invoice_files WHERE order_id > ?", 0), 0);
}

// Opens the page by hand, since openSheet would wait for orders that never come.
TEST_F(CustomerMultiOrderInvoiceTest, WithoutOrdersItSaysSo) {
    ASSERT_TRUE(openDetail(siti, "Siti Aminah"));
    QPushButton* button = nullptr;
    ASSERT_TRUE(TestApp::waitUntil(
        [&] { return (button = app.router().currentPage()->findChild<QPushButton*>("generateInvoice")); }));
    button->click();
    EXPECT_TRUE(TestApp::waitUntil(
        [&] { return SnackbarHost::of(&app.window())->currentText() == "No active orders."; }));
    // Checked after the message has appeared, when the click has already been answered.
    EXPECT_EQ(app.find<QDialog>("generateInvoiceSheet"), nullptr);
}

}  // namespace
