/*
 * Drives the order editor through its widgets and compares what it shows with what it writes to
 * the database. A typical test seeds a customer, opens an editor, fills rows and fields by object
 * name, saves, waits for the page to close and then reads the newest order back with SQL. The wait
 * matters, because the queries rely on the write being finished. Refused or failed saves are
 * checked the other way round: the page must still be current and no order stored. A second
 * fixture at the end reuses the first one's helpers for profiles, dates, the customer picker and
 * write errors.
 */
#include "OrderEditorFixture.h"

#include "orders/OrderEditorScreen.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    // The watched widget becomes the parent, so the counter is created with plain new, lives as
    // long as the widget and is deleted with it.
    explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    // Returning false lets the event travel on, so the widget still paints as usual while being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int count_ = 0;
};

class OrderEditorScreenTest : public OrderEditorFixture {
protected:
    // Picks the customer through the picker sheet of a quick order.
    void pickCustomer(OrderEditorScreen* editor, const QString& search) {
        editor->findChild<QPushButton*>(QStringLiteral("orderCustomerTile"))->click();
        auto* picker = waitFor<QDialog>(QStringLiteral("orderCustomerPicker"));
        ASSERT_NE(picker, nullptr);
        picker->findChild<QLineEdit*>(QStringLiteral("customerPickerSearch"))->setText(search);
        auto* list = picker->findChild<QListWidget*>(QStringLiteral("customerPickerList"));
        ASSERT_TRUE(TestApp::waitUntil([&] { return list->count() == 1; }));
        emit list->itemClicked(list->item(0));
        ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    }

    std::int64_t profileCount(std::int64_t customerId) {
        return count(QStringLiteral("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?"),
                     customerId);
    }
};

TEST_F(OrderEditorScreenTest, QuickAddSheetOpensANewQuickOrder) {
    waitFor<QAbstractButton>(QStringLiteral("dockAdd"))->click();
    ASSERT_TRUE(chooseSheetEntry(QStringLiteral("quickAddOrder")));
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("appBarTitle"))->text(),
              QStringLiteral("New order - "));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("orderCustomerName"))->text(),
              QStringLiteral("Select customer"));
    EXPECT_EQ(rows(editor).size(), 1u);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(field(editor, "orderDatePlaced")->text(), today);
    EXPECT_EQ(field(editor, "orderDueDate")->text(), today);
    EXPECT_EQ(field(editor, "orderFittingDate")->text(), QString());
    EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("orderStatus"))->currentText(),
              QStringLiteral("Not started"));
    EXPECT_EQ(field(editor, "orderPostageFee")->text(), QStringLiteral("0"));
    EXPECT_EQ(field(editor, "orderDeposit")->text(), QString());
    // Filling in the defaults, such as today's dates and the postage of 0, must not count as an
    // edit, or closing an untouched editor would ask about discarding changes.
    EXPECT_FALSE(editor->hasUnsavedChanges());
}

// Separates what is shown from what is stored: the live totals include a row whose description is
// blank, while the save drops that row and computes its figures from the rest.
TEST_F(OrderEditorScreenTest, RowsShowLiveTotalsAndSaveOnlyDescribedItems) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    // A successful save ends in the editor being destroyed, so the tests hold it in a QPointer,
    // which turns null by itself, instead of a raw pointer that would dangle.
    QPointer<OrderEditorScreen> editor =
        openEditor({.customerId = ali, .customerName = QStringLiteral("Ali")});
    ASSERT_TRUE(editor);
    auto* add = editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"));
    add->click();
    add->click();
    std::vector<OrderItemRow*> shown = rows(editor);
    ASSERT_EQ(shown.size(), 3u);
    fillRow(shown[0], QStringLiteral("Baju"), QStringLiteral("2"), QStringLiteral("15"));
    fillRow(shown[1], QStringLiteral("   "), QStringLiteral("1"), QStringLiteral("50"));
    // Neither number is usable here: the quantity is not a number and the price is negative. The
    // row has a description, though, so it still gets saved.
    fillRow(shown[2], QStringLiteral("Seluar"), QStringLiteral("abc"), QStringLiteral("-5"));
    field(editor, "orderPostageFee")->setText(QStringLiteral("-5"));
    field(editor, "orderDeposit")->setText(QStringLiteral("10"));

    EXPECT_EQ(field(shown[0], "itemLineTotal")->text(), QStringLiteral("30.00"));
    EXPECT_EQ(field(shown[1], "itemLineTotal")->text(), QStringLiteral("50.00"));
    EXPECT_EQ(field(shown[2], "itemLineTotal")->text(), QStringLiteral("0.00"));
    // The subtotal is 30 + 50 + 0 = 80. The postage of -5 counts as 0, so the grand total stays
    // 80, and the deposit of 10 leaves a balance of 70.
    EXPECT_EQ(field(editor, "orderItemsSubtotal")->text(), QStringLiteral("80.00"));
    EXPECT_EQ(field(editor, "orderGrandTotal")->text(), QStringLiteral("80.00"));
    EXPECT_EQ(field(editor, "orderBalance")->text(), QStringLiteral("70.00"));

    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    // The order just saved has the highest id. Dereferencing the result needs at least one order
    // in the table, which is why the test waits for the editor to close first.
    const std::int64_t order = *db().connection().integerQuery(QStringLiteral("SELECT MAX(id) FROM orders"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM order_items WHERE order_id = ?"), order), 2);
    // Only the described rows count now: 2 x 15 = 30 for the first and 0 for the third, so the
    // total is 30 and the balance 30 - 10 = 20, not the 80 and 70 shown before the save.
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT total_price FROM orders WHERE id = ?"), order), 30.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT balance FROM orders WHERE id = ?"), order), 20.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT postage_fee FROM orders WHERE id = ?"), order), 0.0);
    // The described rows give 2 + 1 = 3, because the unreadable "abc" is stored as a quantity of
    // 1. The row with the blank description adds nothing.
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT quantity FROM orders WHERE id = ?"), order), 3.0);
    EXPECT_EQ(text(QStringLiteral("SELECT garment_type FROM orders WHERE id = ?"), order),
              QStringLiteral("Baju"));
}

// A deposit below zero must not raise the balance: with a total of 100 and -50 received, both the
// field and the column say 100, not 150. The deposit column itself keeps the -50 as typed.
TEST_F(OrderEditorScreenTest, ANegativeMoneyReceivedShowsTheBalanceThatIsSaved) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor =
        openEditor({.customerId = ali, .customerName = QStringLiteral("Ali")});
    ASSERT_TRUE(editor);
    fillRow(rows(editor).front(), QStringLiteral("Baju"), QStringLiteral("1"), QStringLiteral("100"));
    field(editor, "orderDeposit")->setText(QStringLiteral("-50"));

    EXPECT_EQ(field(editor, "orderBalance")->text(), QStringLiteral("100.00"));

    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    const std::int64_t order = *db().connection().integerQuery(QStringLiteral("SELECT MAX(id) FROM orders"));
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT balance FROM orders WHERE id = ?"), order), 100.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT deposit FROM orders WHERE id = ?"), order), -50.0);
}

TEST_F(OrderEditorScreenTest, SaveIsRefusedWithoutDescriptionsOrCustomer) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor =
        openEditor({.customerId = ali, .customerName = QStringLiteral("Ali")});
    editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
    save(editor);
    // Each row without a description carries the message, not just the first one.
    // isVisibleTo(editor) asks whether the label would show if the editor did, so the check does
    // not depend on the window being on screen.
    for (OrderItemRow* row : rows(editor)) {
        auto* error = row->findChild<QLabel*>(QStringLiteral("itemDescriptionError"));
        EXPECT_TRUE(error->isVisibleTo(editor));
        EXPECT_EQ(error->text(), QStringLiteral("Add at least one line item"));
    }
    EXPECT_EQ(app.router().currentPage(), editor.data());

    // This editor has a described item but no customer, so it gets past the description check and
    // reaches the second reason for refusal, which is reported in the snackbar instead of at the
    // row.
    QPointer<OrderEditorScreen> quick = openEditor();
    field(rows(quick).front(), "itemDescription")->setText(QStringLiteral("Baju"));
    save(quick);
    EXPECT_TRUE(TestApp::waitUntil(
        [&] { return snackbarText() == QStringLiteral("Please select a customer first."); }));
    EXPECT_EQ(app.router().currentPage(), quick.data());
    // A refused save must also release the saving state, not only leave the page open.
    EXPECT_FALSE(quick->isSaving());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 0);
}

// Pins an order of events: once the order is saved, the page below must be painted before the
// editor is destroyed. The count is copied at the moment of destruction and compared afterwards,
// so paints that come later cannot make the test pass.
TEST_F(OrderEditorScreenTest, AfterASaveThePageBehindPaintsBeforeTheEditorIsTornDown) {
    // Taken before the editor opens, because afterwards currentPage() is the editor itself.
    QWidget* behind = app.router().currentPage();
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = addCustomer(QStringLiteral("Ali"))});
    ASSERT_TRUE(editor);
    field(rows(editor).front(), "itemDescription")->setText(QStringLiteral("Baju"));
    auto* painted = new PaintCount(behind);
    // The value -1 means the destroyed handler never ran, which differs from 0, where the editor
    // went before any paint.
    int paintsBeforeTeardown = -1;
    QObject::connect(editor, &QObject::destroyed, behind, [&] { paintsBeforeTeardown = painted->count(); });
    // Clicked inside a running event loop, as the window system's click comes: the helpers that turn the
    // loop from outside hold deferred deletions back.
    QEventLoop loop;
    QObject::connect(editor, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A zero timer posts the save, so it runs only after loop.exec() has started. The second timer
    // ends the loop after ten seconds if the editor is never destroyed, and the null check below
    // then fails instead of the test hanging.
    QTimer::singleShot(0, editor, [&] { save(editor); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(editor.isNull());
    EXPECT_GT(paintsBeforeTeardown, 0);
}

// The words shown in the boxes and the words stored can differ: "Picked up" is stored as "picked
// up", while "Delivery" and "Unpaid" are stored as shown.
TEST_F(OrderEditorScreenTest, ChoicesStoreTheirCanonicalWords) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor =
        openEditor({.customerId = ali, .customerName = QStringLiteral("Ali")});
    field(rows(editor).front(), "itemDescription")->setText(QStringLiteral("Baju"));
    choose(editor, "orderStatus", QStringLiteral("Picked up"));
    choose(editor, "orderDeliveryMethod", QStringLiteral("Delivery"));
    // The lookup starts at the editor and finds the field in its only row. The price has to be set
    // before the payment status, since choosing "Paid" copies the amount due into the deposit: 1 x
    // 120 gives 120.00 and a balance of 0.00.
    field(editor, "itemUnitPrice")->setText(QStringLiteral("120"));
    choose(editor, "orderPaymentStatus", QStringLiteral("Paid"));
    EXPECT_EQ(field(editor, "orderDeposit")->text(), QStringLiteral("120.00"));
    EXPECT_EQ(field(editor, "orderBalance")->text(), QStringLiteral("0.00"));
    // Going back to "Unpaid" changes the status only. The deposit filled in by "Paid" stays at
    // 120.00.
    choose(editor, "orderPaymentStatus", QStringLiteral("Unpaid"));
    EXPECT_EQ(field(editor, "orderDeposit")->text(), QStringLiteral("120.00"));
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    const std::int64_t order = *db().connection().integerQuery(QStringLiteral("SELECT MAX(id) FROM orders"));
    EXPECT_EQ(text(QStringLiteral("SELECT status FROM orders WHERE id = ?"), order),
              QStringLiteral("picked up"));
    EXPECT_EQ(text(QStringLiteral("SELECT delivery_method FROM orders WHERE id = ?"), order),
              QStringLiteral("Delivery"));
    EXPECT_EQ(text(QStringLiteral("SELECT payment_status FROM orders WHERE id = ?"), order),
              QStringLiteral("Unpaid"));
    // The urgency was never chosen, so its column stays NULL, which text() returns as nullopt,
    // rather than an empty string or a default word.
    EXPECT_EQ(text(QStringLiteral("SELECT urgency FROM orders WHERE id = ?"), order), std::nullopt);
}

// Covers three ways out: an untouched editor closes at once, a changed one stays after the
// question is cancelled, and it closes without storing anything after the question is accepted.
// The question is raised by the router's back request as well as by the close button.
TEST_F(OrderEditorScreenTest, LeavingWithChangesAsksFirst) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> unchanged = openEditor({.customerId = ali});
    unchanged->findChild<QToolButton*>(QStringLiteral("appBarClose"))->click();
    ASSERT_TRUE(waitClosed(unchanged));

    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
    choose(editor, "orderStatus", QStringLiteral("Ready"));
    QLineEdit* notes = field(editor, "orderDeliveryAddress");
    notes->setText(QStringLiteral("J"));
    app.router().handleBackRequest();
    auto* dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("confirmCancel"))->click();
    // The first dialog must be gone before the close button asks again, or the next waitFor could
    // return the dialog that was just cancelled.
    ASSERT_TRUE(waitGone(QStringLiteral("confirmationDialog")));
    EXPECT_EQ(app.router().currentPage(), editor.data());
    EXPECT_EQ(notes->text(), QStringLiteral("J"));

    editor->findChild<QToolButton*>(QStringLiteral("appBarClose"))->click();
    dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
    EXPECT_TRUE(waitClosed(editor));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 0);
}

TEST_F(OrderEditorScreenTest, EscapeWithADropDownOpenClosesOnlyTheDropDown) {
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = addCustomer(QStringLiteral("Ali"))});
    ASSERT_TRUE(editor);
    // Key events go to the focused window, so the application window has to be active before the
    // popup is opened.
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    QLineEdit* address = field(editor, "orderDeliveryAddress");
    // The address makes the editor dirty on purpose. If Escape reached the page behind the popup,
    // the discard question would appear and the test would notice; a clean editor would simply
    // close.
    address->setText(QStringLiteral("Jalan Ampang"));
    for (const char* name : {"orderStatus", "itemType"}) {
        SCOPED_TRACE(name);
        comboBox(editor, name)->showPopup();
        ASSERT_TRUE(TestApp::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));

        // The key is sent to the focused window rather than to the combo box, so it takes the same
        // path as a real key press while a popup is open.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        runUntilIdle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(app.find<QDialog>(QStringLiteral("confirmationDialog")), nullptr) << "no discard question";
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(app.router().currentPage(), editor.data());
        EXPECT_EQ(address->text(), QStringLiteral("Jalan Ampang"));
    }
}

// The order carries its amounts in its own columns and has no item rows. Opening it must show the
// stored total of 100 unchanged, and saving it must keep that total and leave one item row behind.
TEST_F(OrderEditorScreenTest, EditingAnOrderWithoutStoredItemsKeepsItsTotal) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t profile = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t id =
        addOrder(ali, profile, QStringLiteral("Kurta"), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    OrdersCompanion details;
    details.quantity = 3.0;
    details.postageFee = 10.0;
    details.totalPrice = std::optional<double>(100.0);
    details.deliveryAddress = std::optional<QString>(QStringLiteral("Jalan Ampang"));
    details.fabricCode = std::optional<QString>(QStringLiteral("F-12"));
    db().update(id, details);

    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali,
                                                     .profileId = profile,
                                                     .customerName = QStringLiteral("Ali"),
                                                     .order = storedOrder(id)});
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("appBarTitle"))->text(),
              QStringLiteral("Edit order"));
    auto* saveButton = editor->findChild<QPushButton*>(QStringLiteral("saveOrder"));
    // The save button may still be disabled right after the page opens, so the figures are read
    // only once it is enabled.
    ASSERT_TRUE(TestApp::waitUntil([&] { return saveButton->isEnabled(); }));
    EXPECT_EQ(field(editor, "orderGrandTotal")->text(), QStringLiteral("100.00"));
    choose(editor, "orderStatus", QStringLiteral("Ready"));
    // An emptied optional field clears its column.
    field(editor, "orderDeliveryAddress")->clear();
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT total_price FROM orders WHERE id = ?"), id), 100.0);
    EXPECT_EQ(text(QStringLiteral("SELECT status FROM orders WHERE id = ?"), id), QStringLiteral("ready"));
    EXPECT_EQ(text(QStringLiteral("SELECT delivery_address FROM orders WHERE id = ?"), id), std::nullopt);
    // The test does not touch the fabric code, so it must survive the save, unlike the address
    // that was cleared and becomes NULL.
    EXPECT_EQ(text(QStringLiteral("SELECT fabric_code FROM orders WHERE id = ?"), id),
              QStringLiteral("F-12"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM order_items WHERE order_id = ?"), id), 1);
}

// Words such as "nan" and "inf" can be parsed as floating point values, so they need rejecting
// explicitly. The save still goes through, with fallbacks: quantity 1, and 0 for the unit price,
// deposit and postage. The line total is therefore 1 x 0 = 0.00.
TEST_F(OrderEditorScreenTest, NonFiniteNumbersAreUnreadable) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
    fillRow(rows(editor).front(), QStringLiteral("Baju"), QStringLiteral("NaN"), QStringLiteral("Infinity"));
    field(editor, "orderDeposit")->setText(QStringLiteral("nan"));
    field(editor, "orderPostageFee")->setText(QStringLiteral("inf"));
    EXPECT_TRUE(field(editor, "orderDeposit")->property("invalid").toBool());
    EXPECT_TRUE(field(editor, "orderPostageFee")->property("invalid").toBool());
    EXPECT_EQ(field(editor, "itemLineTotal")->text(), QStringLiteral("0.00"));
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    const std::int64_t order = *db().connection().integerQuery(QStringLiteral("SELECT MAX(id) FROM orders"));
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT quantity FROM order_items WHERE order_id = ?"), order), 1.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT unit_price FROM order_items WHERE order_id = ?"), order),
                     0.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT deposit FROM orders WHERE id = ?"), order), 0.0);
    EXPECT_DOUBLE_EQ(real(QStringLiteral("SELECT postage_fee FROM orders WHERE id = ?"), order), 0.0);
}

TEST_F(OrderEditorScreenTest, TheOverflowMessageIsInTheChosenLanguage) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    // Each switch of language rebuilds the pages, so each round starts from a page of the other one.
    const std::pair<const char*, const char*> languages[] = {{"ms", "Jumlahnya terlalu besar untuk dicampur"},
                                                            {"en", "The amounts are too large to add up"}};
    // Malay comes first and English second, so the second round has to switch the language back
    // rather than find it already set.
    for (const auto& [code, message] : languages) {
        SCOPED_TRACE(code);
        const bool malay = QLatin1String(code) == QLatin1String("ms");
        app.scope().read(localeProvider).setLocaleCode(QString::fromLatin1(code));
        // Visibility, language and location are checked together. A page of the old language, or a
        // new one that is not yet the home page, would be too early to open an editor on, since
        // the rebuild replaces the pages.
        ASSERT_TRUE(TestApp::waitUntil([&] {
            QWidget* page = app.router().currentPage();
            return page && page->isVisible() && isMalay(page) == malay && app.router().currentLocation() == "/";
        }));
        // The rebuild's last steps run after the first frame of the new home page.
        runUntilIdle();
        QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
        ASSERT_TRUE(editor);
        editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
        std::vector<OrderItemRow*> shown = rows(editor);
        ASSERT_EQ(shown.size(), 2u);
        // The product 1e308 x 10 is beyond the range of a double, whose largest value is about
        // 1.8e308, so the result is infinite even though each factor is finite and readable.
        fillRow(shown[0], QStringLiteral("Baju"), QStringLiteral("1e308"), QStringLiteral("10"));
        fillRow(shown[1], QStringLiteral("Kain"), QStringLiteral("1"), QStringLiteral("5"));
        save(editor);
        runUntilIdle();
        // The save should have been refused, leaving the editor alive. The check stops the test
        // here if it closed after all, before the label is looked up through a null pointer.
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("orderAmountsError"))->text(), QString::fromUtf8(message));
    }
}

TEST_F(OrderEditorScreenTest, AnOverflowingTotalIsUnreadableAndRefusesTheSave) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
    editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
    std::vector<OrderItemRow*> shown = rows(editor);
    ASSERT_EQ(shown.size(), 2u);
    fillRow(shown[0], QStringLiteral("Baju"), QStringLiteral("1e308"), QStringLiteral("10"));
    fillRow(shown[1], QStringLiteral("Kain"), QStringLiteral("1"), QStringLiteral("5"));
    EXPECT_TRUE(field(shown[0], "itemLineTotal")->property("invalid").toBool());
    EXPECT_EQ(field(shown[0], "itemLineTotal")->text(), QString());
    // One overflowing line makes every sum built on it unreadable. These fields are flagged and
    // left blank, while the other row still shows its own 5.00.
    for (const char* amount : {"orderItemsSubtotal", "orderGrandTotal", "orderBalance"}) {
        EXPECT_TRUE(field(editor, amount)->property("invalid").toBool()) << amount;
        EXPECT_EQ(field(editor, amount)->text(), QString()) << amount;
    }
    EXPECT_EQ(field(shown[1], "itemLineTotal")->text(), QStringLiteral("5.00"));

    save(editor);
    runUntilIdle();
    EXPECT_EQ(app.router().currentPage(), editor.data());
    EXPECT_TRUE(editor->findChild<QLabel*>(QStringLiteral("orderAmountsError"))->isVisible());
    // The overflow is reported on the page as a normal refusal, so nothing may reach the capture
    // of unhandled errors.
    EXPECT_TRUE(unhandledErrors.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 0);

    // A quantity that fits makes every figure readable again, and the order saves.
    field(shown[0], "itemQuantity")->setText(QStringLiteral("2"));
    EXPECT_FALSE(field(editor, "orderGrandTotal")->property("invalid").toBool());
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 1);
}

}  // namespace

namespace {

// Adds nothing of its own; it gives the tests below a separate suite name while keeping
// pickCustomer() and profileCount().
class OrderEditorProfilesTest : public OrderEditorScreenTest {};

TEST_F(OrderEditorProfilesTest, AProductRowHasNoProfileAndTheOpenersProfileFilesTheOrder) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    // "Main" is added first and is not the one passed in, so an editor that just took the
    // customer's first profile would fail the last check.
    addProfile(ali, QStringLiteral("Main"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali,
                                                     .profileId = baju,
                                                     .customerName = QStringLiteral("Ali"),
                                                     .profileLabel = QStringLiteral("Baju")});
    editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
    std::vector<OrderItemRow*> shown = rows(editor);
    ASSERT_EQ(shown.size(), 2u);
    fillRow(shown[0], QStringLiteral("Baju"), QStringLiteral("1"), QStringLiteral("80"));
    fillRow(shown[1], QStringLiteral("Butang"), QStringLiteral("4"), QStringLiteral("1"));
    choose(shown[1], "itemType", QStringLiteral("product"));
    EXPECT_FALSE(shown[1]->findChild<LazyComboBox*>(QStringLiteral("itemProfile"))->isEnabled());
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    const std::int64_t order = *db().connection().integerQuery(QStringLiteral("SELECT MAX(id) FROM orders"));
    // The helper returns the integer of any single-value query, so here it reads an id and not a
    // number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT profile_id FROM orders WHERE id = ?"), order), baju);
}

TEST_F(OrderEditorProfilesTest, PickingAnotherCustomerClearsTheFormerCustomersProfiles) {
    const std::int64_t siti = addCustomer(QStringLiteral("Siti"), QStringLiteral("0111111111"));
    const std::int64_t sitiProfile = addProfile(siti, QStringLiteral("Kebaya"));
    const std::int64_t abu = addCustomer(QStringLiteral("Abu"), QStringLiteral("0122222222"));
    addProfile(abu, QStringLiteral("Kemeja"));
    QPointer<OrderEditorScreen> editor = openEditor();
    pickCustomer(editor, QStringLiteral("siti"));
    OrderItemRow* row = rows(editor).front();
    QComboBox* profiles = comboBox(row, "itemProfile");
    // Two entries mean that the profiles have arrived: the "No measurement profile selected" entry
    // at index 0 and the customer's single profile at index 1.
    ASSERT_TRUE(TestApp::waitUntil([&] { return profiles->count() == 2; }));
    // The entry is chosen by its data, the profile id, which is wrapped as a qint64.
    choose(row, "itemProfile", QVariant::fromValue(qint64(sitiProfile)));
    ASSERT_EQ(row->profileId(), sitiProfile);

    pickCustomer(editor, QStringLiteral("abu"));
    // The chosen profile belongs to Siti, so it must not stay on an order that is now Abu's. The
    // row falls back to the empty entry, and index 1 now holds Abu's profile.
    EXPECT_TRUE(TestApp::waitUntil([&] { return !row->profileId().has_value(); }));
    EXPECT_EQ(profiles->currentText(), QStringLiteral("No measurement profile selected"));
    EXPECT_EQ(profiles->itemText(1), QStringLiteral("Kemeja"));
    EXPECT_TRUE(editor->hasUnsavedChanges());
}

TEST_F(OrderEditorProfilesTest, AFailedWriteLeavesThePageOpenAndReachesTheErrorCapture) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    // Writing the items fails, so the whole order is rolled back.
    db().connection().execute(QStringLiteral("ALTER TABLE order_items RENAME TO order_items_gone;"));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
    field(rows(editor).front(), "itemDescription")->setText(QStringLiteral("Baju"));
    save(editor);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 0);
    // The "Quick order" profile made for it went with it.
    EXPECT_EQ(profileCount(ali), 0);
    // Exactly one error has to arrive: none would mean it was swallowed, and two that it was
    // reported twice.
    EXPECT_EQ(unhandledErrors.size(), 1u);
    EXPECT_EQ(app.router().currentPage(), editor.data());
    // After the failure the page must be usable again, with the input kept, the button enabled and
    // the changes still marked as unsaved, so that the user can retry.
    EXPECT_FALSE(editor->isSaving());
    EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("saveOrder"))->isEnabled());
    EXPECT_EQ(field(editor, "itemDescription")->text(), QStringLiteral("Baju"));
    EXPECT_TRUE(editor->hasUnsavedChanges());
}

TEST_F(OrderEditorProfilesTest, DatePickerOffersTheCenturyAndClampsAStoredDateOutsideIt) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t profile = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t id =
        addOrder(ali, profile, QStringLiteral("Kurta"), QDateTime(QDate(1990, 5, 1), QTime(0, 0)));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali, .order = storedOrder(id)});
    QLineEdit* due = field(editor, "orderDueDate");
    // The field keeps the stored 1990 date as it is. Only the calendar, whose range starts in
    // 2000, moves its selection to the nearest day it can offer, 2000-01-01.
    EXPECT_EQ(due->text(), QStringLiteral("1990-05-01"));
    QTest::mouseClick(due, Qt::LeftButton);
    auto* picker = waitFor<QDialog>(QStringLiteral("orderDatePicker"));
    ASSERT_NE(picker, nullptr);
    auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("orderDateCalendar"));
    EXPECT_EQ(calendar->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2100, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2000, 1, 1));
    // Plain buttons, as everywhere else: no toolkit icons.
    for (const char* button : {"orderDateOk", "orderDateCancel"}) {
        EXPECT_TRUE(picker->findChild<QPushButton*>(QString::fromLatin1(button))->icon().isNull()) << button;
    }
    calendar->setSelectedDate(QDate(2024, 7, 15));
    picker->findChild<QPushButton*>(QStringLiteral("orderDateOk"))->click();
    EXPECT_TRUE(TestApp::waitUntil([&] { return due->text() == QStringLiteral("2024-07-15"); }));
    EXPECT_TRUE(editor->hasUnsavedChanges());
}

TEST_F(OrderEditorProfilesTest, TheCalendarIconOpensThePickerAndCtrlSSaves) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    QPointer<OrderEditorScreen> editor = openEditor({.customerId = ali});
    field(rows(editor).front(), "itemDescription")->setText(QStringLiteral("Baju"));
    QLineEdit* fitting = field(editor, "orderFittingDate");
    // The icon's action is found by the field's object name followed by "Calendar".
    QAction* calendarIcon = fitting->findChild<QAction*>(QStringLiteral("orderFittingDateCalendar"));
    ASSERT_NE(calendarIcon, nullptr);
    calendarIcon->trigger();
    auto* picker = waitFor<QDialog>(QStringLiteral("orderDatePicker"));
    ASSERT_NE(picker, nullptr);
    picker->findChild<QCalendarWidget*>(QStringLiteral("orderDateCalendar"))
        ->setSelectedDate(QDate(2025, 2, 3));
    picker->findChild<QPushButton*>(QStringLiteral("orderDateOk"))->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return fitting->text() == QStringLiteral("2025-02-03"); }));

    // Keyboard shortcuts need an active window. The focus is put in a text field to show that
    // Ctrl+S saves from there too, without the button being used.
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    field(editor, "orderPostageFee")->setFocus();
    QTest::keyClick(field(editor, "orderPostageFee"), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitClosed(editor));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), ali), 1);
}

TEST_F(OrderEditorProfilesTest, TheCustomerPickerIsATitledDialogWithSearchAndCancel) {
    addCustomer(QStringLiteral("Siti Aminah"), QStringLiteral("0111111111"));
    addCustomer(QStringLiteral("Abu Bakar"), QStringLiteral("0122222222"));
    QPointer<OrderEditorScreen> editor = openEditor();
    editor->findChild<QPushButton*>(QStringLiteral("orderCustomerTile"))->click();
    auto* picker = waitFor<QDialog>(QStringLiteral("orderCustomerPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Choose a customer"));
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("customerPickerTitle"))->text(),
              QStringLiteral("Choose a customer"));
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("customerPickerList"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return list->count() == 2; }));
    EXPECT_TRUE(list->property("separatedRows").toBool());

    auto* search = picker->findChild<QLineEdit*>(QStringLiteral("customerPickerSearch"));
    search->setText(QStringLiteral("abu"));
    // Return follows the typing at once, with no wait for the list to narrow, so it has to pick
    // the customer matching "abu" and not whichever row was on top.
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    auto* name = editor->findChild<QLabel*>(QStringLiteral("orderCustomerName"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return name->text() == QStringLiteral("Abu Bakar"); }))
        << name->text().toStdString();

    editor->findChild<QPushButton*>(QStringLiteral("orderCustomerTile"))->click();
    picker = waitFor<QDialog>(QStringLiteral("orderCustomerPicker"));
    ASSERT_NE(picker, nullptr);
    picker->findChild<QPushButton*>(QStringLiteral("customerPickerCancel"))->click();
    ASSERT_TRUE(waitGone(QStringLiteral("orderCustomerPicker")));
    // Handles events still queued after the cancel, so a late change of customer would show up
    // before the name is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(name->text(), QStringLiteral("Abu Bakar"));
}

}  // namespace
