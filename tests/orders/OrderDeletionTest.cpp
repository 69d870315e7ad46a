/*
 * Runs the two ways of deleting an order, from the context menu and from a profile, against a real
 * database and real files. The flows are coroutines started without blocking, so the test can
 * answer the menu and the confirmation dialog while they are suspended. Afterwards the tables are
 * counted with plain SQL, and the image and invoice files are looked for on disk.
 */
#include "orders/OrderDeletion.h"

#include "customers/CustomerScreensFixture.h"
#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/OrdersRepository.h"
#include "platform/TaskRunner.h"
#include "support/TestFiles.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"

#include <QDir>
#include <QFile>

namespace {

// Starts the flow; the flag turns true once it has ended.
std::shared_ptr<bool> startFlow(QCoro::Task<> flow) {
    // The flag is shared between the test and the running coroutine, so it stays valid whichever
    // of them finishes first.
    auto ended = std::make_shared<bool>(false);
    // The task and the flag are passed as parameters, not captured: parameters are kept in the
    // coroutine's own frame, while captures would die with this temporary lambda at the end of the
    // statement.
    startTask([](QCoro::Task<> running, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(running);
        *flag = true;
    }(std::move(flow), ended));
    return ended;
}

class OrderDeletionTest : public CustomerScreensFixture {
protected:
    // Leaves one order with two items, one image record and one invoice record. Both records point
    // to files that exist, so a test can tell a deleted row from a deleted file.
    void SetUp() override {
        CustomerScreensFixture::SetUp();
        const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
        const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
        order = addOrder(ali, baju, QStringLiteral("Kurta"), QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
        addItem(order, QStringLiteral("Kurta"));
        addItem(order, QStringLiteral("Sampin"));
        imageFile = QDir(app.paths().documents()).filePath(QStringLiteral("images/order.jpg"));
        invoiceFile = QDir(app.paths().documents()).filePath(QStringLiteral("invoices/INV-1.pdf"));
        writeTestFile(imageFile);
        writeTestFile(invoiceFile);
        ImageMetadataCompanion image;
        image.customerId = ali;
        image.profileId = baju;
        image.orderId = std::optional<std::int64_t>(order);
        image.type = QStringLiteral("order");
        image.fileName = imageFile;
        app.scope().read(imageRepositoryProvider).insertImage(image);
        InvoiceFilesCompanion invoice;
        invoice.orderId = order;
        invoice.filePath = invoiceFile;
        invoice.createdAt = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
        app.scope().read(invoiceFilesRepositoryProvider).insertInvoiceFile(invoice);
    }

    // Asked for anew at each use, since a change of language can replace the page.
    QWidget* host() { return app.router().currentPage(); }
    OrdersRepository& orders() { return app.scope().read(ordersRepositoryProvider); }

    std::int64_t orderRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE id = ?;"), order);
    }
    std::int64_t itemRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM order_items WHERE order_id = ?;"), order);
    }

    // Answers the open question with the button and waits until it has gone.
    void answer(const char* button, const QString& expectedMessage) {
        auto* dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to its
        // own checks.
        ASSERT_NE(dialog, nullptr);
        // The title is fixed in English, so the Malay test reads the dialog by itself instead of
        // calling this.
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmTitle"))->text(), "Delete order");
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(), expectedMessage);
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        EXPECT_TRUE(waitGone(QStringLiteral("confirmationDialog")));
    }

    std::int64_t order = 0;
    QString imageFile;
    QString invoiceFile;
};

TEST_F(OrderDeletionTest, OnlyDeleteRemovesTheOrderAndItsItemsWhileImagesAndInvoicesStay) {
    const QString message = QStringLiteral("Delete order %1? This cannot be undone.").arg(order);
    std::shared_ptr<bool> ended = startFlow(showOrderContextMenu(orders(), order, "Ali", host()->mapToGlobal(QPoint(5, 5)), host()));
    ASSERT_TRUE(chooseMenuEntry(QStringLiteral("orderActionDelete")));
    answer("confirmCancel", message);
    // Counting waits for the whole flow to end, not just for the dialog to go; otherwise a
    // deletion that came late after Cancel would be missed.
    ASSERT_TRUE(TestApp::waitUntil([&] { return *ended; }));
    EXPECT_EQ(orderRows(), 1);
    EXPECT_EQ(itemRows(), 2);

    ended = startFlow(showOrderContextMenu(orders(), order, "Ali", host()->mapToGlobal(QPoint(5, 5)), host()));
    ASSERT_TRUE(chooseMenuEntry(QStringLiteral("orderActionDelete")));
    answer("confirmAccept", message);
    ASSERT_TRUE(TestApp::waitUntil([&] { return *ended; }));
    EXPECT_EQ(orderRows(), 0);
    EXPECT_EQ(itemRows(), 0);
    // The count goes by order_id, so the surviving image and invoice rows must still carry the id
    // of the deleted order: neither removed with it nor set to null.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM image_metadata WHERE order_id = ?;"), order), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invoice_files WHERE order_id = ?;"), order), 1);
    EXPECT_TRUE(QFile::exists(imageFile));
    EXPECT_TRUE(QFile::exists(invoiceFile));
}

TEST_F(OrderDeletionTest, ProfileVariantAsksInMalayAndDeletesBeforeClosing) {
    app.scope().read(localeProvider).setLocaleCode(QStringLiteral("ms"));
    // The page may be missing for a moment during the switch, hence the null check before its
    // language is asked.
    ASSERT_TRUE(TestApp::waitUntil([&] { return host() && isMalay(host()); }));
    const QString message = QStringLiteral("Padam tempahan %1? Tindakan ini tidak boleh diundur.").arg(order);
    startTask(confirmAndDeleteProfileOrder(orders(), order, host()));
    auto* dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(), message);
    EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("confirmAccept"))->text(), "Padam");
    EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("confirmCancel"))->text(), "Batal");
    dialog->findChild<QAbstractButton*>(QStringLiteral("confirmAccept"))->click();
    EXPECT_TRUE(waitGone(QStringLiteral("confirmationDialog")));
    // Checked right after the dialog has gone, with no further wait: the row must already be
    // deleted by the time the question closes.
    EXPECT_EQ(orderRows(), 0);
}

}  // namespace
