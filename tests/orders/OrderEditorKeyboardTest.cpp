/*
 * Sends real key presses through the order editor and compares the widgets that take the focus
 * with lists of names. A walk starts at the close button, and the stops it reaches are turned into
 * names that include the row number, since item rows reuse the same object names. The expected
 * lists are joined from shared parts, and the backward walk must give the same list reversed. Two
 * further tests cover leaving the notes by Tab and opening a date picker by key.
 */
#include "OrderEditorFixture.h"

#include "support/TabStops.h"

#include "orders/OrderEditorScreen.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A keyboard alone walks the order editor: every field in the order of the screen, and back.
class OrderEditorKeyboardTest : public OrderEditorFixture {
protected:
    // Call it after the editor is open and before any key is sent: keyboard focus is only given to
    // widgets of the active window.
    void makeActive() {
        app.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    }

    // The stop's name; a row's fields carry the number of their row, counted from 1.
    static std::string stopName(OrderEditorScreen* editor, QWidget* stop) {
        // A stop inside the second shown row becomes "row2/itemQuantity", for example; one outside
        // the rows keeps its bare object name.
        const std::vector<OrderItemRow*> shown = rows(editor);
        for (std::size_t row = 0; row < shown.size(); ++row) {
            if (shown[row]->isAncestorOf(stop)) {
                return "row" + std::to_string(row + 1) + "/" + stop->objectName().toStdString();
            }
        }
        return stop->objectName().toStdString();
    }

    // The stops the key reaches from the close button until it comes back there (or leaves the page).
    std::vector<std::string> walk(OrderEditorScreen* editor, Qt::Key key) {
        // The close button is where the walk starts and is not among the expected names.
        std::vector<std::string> names;
        for (QWidget* stop : tabStops(editor, editor->findChild<QWidget*>(QStringLiteral("appBarClose")), key)) {
            names.push_back(stopName(editor, stop));
        }
        return names;
    }

    // Builds the names in the form stopName gives, seven for a row, so rowStops(3) has 21. A new
    // focusable field in a row must be added here at its place in the tab order.
    static std::vector<std::string> rowStops(int rowCount) {
        std::vector<std::string> stops;
        for (int row = 1; row <= rowCount; ++row) {
            for (const char* name : {"itemType", "removeItem", "itemDescription", "itemQuantity", "itemUnitPrice",
                                     "itemLineTotal", "itemProfile"}) {
                stops.push_back("row" + std::to_string(row) + "/" + name);
            }
        }
        return stops;
    }

    static std::vector<std::string> names(std::initializer_list<const char*> list) {
        return {list.begin(), list.end()};
    }

    // The part between the item rows and the images, alike for new and stored orders. It has to
    // stand below names(), because the initializer of a static member sees just what is declared
    // before it.
    static const inline std::vector<std::string> amountsToUrgency = names(
        {"orderItemsSubtotal", "orderPostageFee", "orderGrandTotal", "orderDeposit", "orderBalance",
         "orderPaymentStatus", "orderPaymentMethod", "orderDeliveryMethod", "orderDeliveryAddress", "orderUrgency"});
};

TEST_F(OrderEditorKeyboardTest, TabGoesThroughAQuickOrderFromTopToBottomAndShiftTabBack) {
    OrderEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    makeActive();
    // Rows added on the page take their place above the subtotal.
    editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
    editor->findChild<QPushButton*>(QStringLiteral("addOrderItem"))->click();
    // A new order starts with one row, and the two clicks make three.
    ASSERT_EQ(rows(editor).size(), 3U);

    // 6 stops above the rows, 21 in them, 10 for the amounts and 3 at the end: 40 in all. A new
    // order has the customer tile and the pending image button where a stored one has its own
    // image buttons.
    const std::vector<std::string> expected = joinStops(
        {names({"orderCustomerTile", "orderDatePlaced", "orderDueDate", "orderFittingDate", "orderStatus",
                "addOrderItem"}),
         rowStops(3), amountsToUrgency, names({"addPendingImage", "orderNotes", "saveOrder"})});
    EXPECT_EQ(walk(editor, Qt::Key_Tab), expected);
    EXPECT_EQ(walk(editor, Qt::Key_Backtab), std::vector<std::string>(expected.rbegin(), expected.rend()));
}

TEST_F(OrderEditorKeyboardTest, TabReachesEveryStoredItemInOrderThoughMostAreOnlyDrawn) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t profile = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t order = addOrder(ali, profile, QStringLiteral("Item 1"), QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    constexpr int itemCount = 12;
    for (int item = 1; item <= itemCount; ++item) {
        addItem(order, QStringLiteral("Item %1").arg(item));
    }
    OrderEditorScreen* editor = openEditor({.customerId = ali, .profileId = profile, .order = storedOrder(order)});
    ASSERT_NE(editor, nullptr);
    // The stored rows may appear over several turns of the event loop, so the walk waits until all
    // 12 count as shown.
    ASSERT_TRUE(TestApp::waitUntil([&] { return int(rows(editor).size()) == itemCount; }));
    makeActive();

    // 6 stops, then 12 rows of 7, then 10 and 4: 104 in all.
    const std::vector<std::string> expected =
        joinStops({names({"orderImagesAction", "orderDatePlaced", "orderDueDate", "orderFittingDate", "orderStatus",
                       "addOrderItem"}),
                rowStops(itemCount), amountsToUrgency,
                names({"addOrderImage", "manageOrderImages", "orderNotes", "saveOrder"})});
    // Back first, into rows still only drawn from their last field.
    EXPECT_EQ(walk(editor, Qt::Key_Backtab), std::vector<std::string>(expected.rbegin(), expected.rend()));
    // This walk comes second, so it meets rows the backward one has already passed through; the
    // order must be the same for them.
    EXPECT_EQ(walk(editor, Qt::Key_Tab), expected);
    // Each row's fields hold their own item, in the order stored.
    for (int row = 0; row < itemCount; ++row) {
        QLineEdit* description = field(rows(editor)[std::size_t(row)], "itemDescription");
        ASSERT_NE(description, nullptr) << "row " << row + 1;
        EXPECT_EQ(description->text(), QStringLiteral("Item %1").arg(row + 1));
    }
}

TEST_F(OrderEditorKeyboardTest, TabAndCtrlTabLeaveTheNotesWithoutTypingATab) {
    OrderEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    makeActive();
    auto* notes = editor->findChild<QPlainTextEdit*>(QStringLiteral("orderNotes"));
    ASSERT_NE(notes, nullptr);
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* reached;
    };
    // Shift+Tab reaches a widget as Key_Backtab in Qt, so the backward cases use that key and not
    // Key_Tab.
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "saveOrder"},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "saveOrder"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "addPendingImage"},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "addPendingImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes->setFocus(Qt::OtherFocusReason);
        // The text is not cleared between cases, so each round adds another "Fit" to the same
        // notes.
        QTest::keyClicks(notes, QStringLiteral("Fit"));
        QTest::keyClick(notes, c.key, c.modifiers);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.reached));
        EXPECT_FALSE(notes->toPlainText().contains(u'\t'));
    }
    // Four rounds of typing and nothing else: a tab, a lost letter or text replaced on regaining
    // focus would show up here.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("FitFitFitFit"));
}

TEST_F(OrderEditorKeyboardTest, EnterOrSpaceOnADateFieldOpensItsPickerTitledInTheChosenLanguage) {
    struct Case {
        const char* language;
        Qt::Key key;
        const char* title;
    };
    // Language and key change together, so two rounds cover both titles as well as both keys.
    const Case cases[] = {{"ms", Qt::Key_Return, "Pilih tarikh"}, {"en", Qt::Key_Space, "Pick a date"}};
    // Each switch of language rebuilds the pages, so each round starts from a page of the other one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const bool malay = QLatin1String(c.language) == QLatin1String("ms");
        app.scope().read(localeProvider).setLocaleCode(QString::fromLatin1(c.language));
        // Waits for the finished switch: a visible page, in the wanted language, at the home
        // location. Without the last condition, the editor left open by the first round could be
        // taken for the new start page.
        ASSERT_TRUE(TestApp::waitUntil([&] {
            QWidget* page = app.router().currentPage();
            return page && page->isVisible() && isMalay(page) == malay && app.router().currentLocation() == "/";
        }));
        runUntilIdle();
        // A guarded pointer, as the next change of language may destroy this editor.
        QPointer<OrderEditorScreen> editor = openEditor();
        ASSERT_TRUE(editor);
        makeActive();
        QLineEdit* due = field(editor, "orderDueDate");
        due->setFocus(Qt::TabFocusReason);
        QTest::keyClick(due, c.key);
        auto* picker = waitFor<QDialog>(QStringLiteral("orderDatePicker"));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->windowTitle(), QString::fromLatin1(c.title));
        picker->reject();
        // Lets the closed picker go before the next round searches for one by the same object
        // name.
        runUntilIdle();
    }
}

}  // namespace
