/*
 * Runs the calendar screen inside the whole app on a database of its own, with today fixed. Orders
 * are added, changed or deleted while the screen is open, and the month and the cards must follow
 * without a reload. The expected result is worked out apart from the screen: the helpers read the
 * complete orders table and pass it through the grid and range functions. The screen catches up
 * after a delay, so checks mostly wait until both sides agree. Other tests cover choosing days,
 * paging, opening an order and the layout.
 */
#include "OrderListScreensFixture.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderEditorScreen.h"
#include "orders/list/MonthGridView.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderRangeFilter.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Today is 20 February 2024, a Tuesday in a leap year.
class OrderCalendarScreenTest : public OrderListScreensFixture {
protected:
    void SetUp() override {
        // The clock is set before the base set-up starts the app, so that nothing there sees
        // another today.
        clock.setNow(QDateTime(february(20), QTime(10, 30)));
        OrderListScreensFixture::SetUp();
        ali = addCustomer(QStringLiteral("Ali"));
        baju = addProfile(ali, QStringLiteral("Baju"));
    }

    static QDate february(int day) { return QDate(2024, 2, day); }

    // Noon keeps these orders well away from midnight, so their day is never in doubt; tests of
    // the day's limits give their own times.
    std::int64_t order(int day, const QString& status) {
        return addOrder(ali, baju, QStringLiteral("Kurta"), QDateTime(february(day), QTime(12, 0)), status);
    }

    MonthGridView* grid() { return waitFor<MonthGridView>(QStringLiteral("monthGrid")); }

    void tapDay(int day) {
        MonthGridView* view = grid();
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(february(day)).center());
    }

    QString emptyText() {
        auto* label = app.find<QLabel>(QStringLiteral("orderCardsEmpty"));
        // Gives an empty string both when the label is missing and when it is hidden, so it can be
        // polled while the page is still being built.
        return label && label->isVisible() ? label->text() : QString();
    }

    // The month's grid and a picked range's orders as worked out over every order of the shop.
    FactsList<OrderListFacts> factsOfEveryOrder(std::vector<std::int64_t>& ids) {
        SharedRowsBuilder<OrderSummary> orders;
        // Reads the table without any limit of month or range, so the result owes nothing to the
        // way the screen picks its rows.
        db().selectInto(orders, QStringLiteral("SELECT * FROM orders ORDER BY id;"));
        const SharedRows<OrderSummary> rows = orders.finish();
        // The ids are filled in the order of the rows, so the id at a place belongs to the facts
        // at the same place. fullRange relies on this.
        ids.clear();
        for (const OrderSummary& order : rows) {
            ids.push_back(order.id);
        }
        return orderListFactsOf(rows);
    }

    MonthGrid fullMonth(const QDate& month) {
        std::vector<std::int64_t> ids;
        // Passes the same today as the clock set in SetUp; with another one the overdue marks
        // would differ from those on screen.
        return buildMonthGrid(month, factsOfEveryOrder(ids), february(20));
    }

    std::vector<std::int64_t> fullRange(OrdersRange range, const DateRange& dates) {
        std::vector<std::int64_t> ids;
        const FactsList<OrderListFacts> facts = factsOfEveryOrder(ids);
        std::vector<std::int64_t> kept;
        // The filter returns places in the facts, in the order the cards should have, and not ids,
        // so each place is looked up in the list of ids.
        for (std::size_t place : filterOrdersByRange(facts, range, dates, february(20))) {
            kept.push_back(ids[place]);
        }
        return kept;
    }
    std::vector<std::int64_t> fullRange(const QDate& start, const QDate& end) {
        return fullRange(OrdersRange::customRange, {start, end});
    }

    // Checks the month shown and each listed day against the computation over every order.
    void expectSameAsEveryOrder(const QDate& month, const std::vector<int>& days) {
        // The month is worked out anew at each poll, so the wait compares the screen with the
        // database as it is at that moment.
        EXPECT_TRUE(TestApp::waitUntil([&] { return grid()->grid() == fullMonth(month); }));
        for (int day : days) {
            SCOPED_TRACE(day);
            tapDay(day);
            // Both ends of a range belong to it, so the same day twice means that one day.
            EXPECT_TRUE(waitForIds(fullRange(february(day), february(day))));
        }
    }

    std::int64_t ali = 0;
    std::int64_t baju = 0;
};

TEST_F(OrderCalendarScreenTest, MonthGridCountsDueOrdersAndMarksPastDaysWithActiveWork) {
    order(5, QStringLiteral("cancelled"));
    order(5, QStringLiteral("picked up"));
    order(20, QStringLiteral("ready"));
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    EXPECT_EQ(labelText(QStringLiteral("calendarTitle")), "2024-02");
    ASSERT_TRUE(TestApp::waitUntil([&] { return grid()->grid().markOf(february(5)).dueCount == 2; }));
    const MonthGrid& shown = grid()->grid();
    // The 1st is a Thursday, which leaves Monday to Wednesday empty.
    EXPECT_EQ(shown.leadingEmptyCells, 3);
    EXPECT_EQ(shown.dayCount, 29);
    EXPECT_FALSE(shown.markOf(february(5)).overdue);
    EXPECT_EQ(shown.markOf(february(20)).dueCount, 1);
    EXPECT_FALSE(shown.markOf(february(20)).overdue);

    // Added while the screen is open: the grid must pick it up without a visit to another page.
    order(5, QStringLiteral("in progress"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return grid()->grid().markOf(february(5)).dueCount == 3; }));
    EXPECT_TRUE(grid()->grid().markOf(february(5)).overdue);
}

TEST_F(OrderCalendarScreenTest, TheMonthAndAChosenDayShowWhatEveryOrderGivesAsOrdersComeAndGo) {
    // On the month's first and last moments and just outside them, in wordings of every kind.
    const std::vector<std::pair<QDateTime, QString>> dues = {
        {QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)), QStringLiteral("ready")},
        {QDateTime(february(1), QTime(0, 0)), QStringLiteral("picked up")},
        {QDateTime(february(1), QTime(8, 0)), QStringLiteral("Sewing")},
        {QDateTime(february(5), QTime(9, 0)), QStringLiteral("cancelled")},
        {QDateTime(february(5), QTime(18, 0)), QStringLiteral("Collected")},
        {QDateTime(february(19), QTime(23, 0)), QStringLiteral("cutting")},
        {QDateTime(february(19), QTime(7, 0)), QStringLiteral("cutting")},
        {QDateTime(february(20), QTime(0, 0)), QStringLiteral("pattern")},
        {QDateTime(february(29), QTime(23, 59, 59)), QStringLiteral("ready")},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QStringLiteral("in progress")},
    };
    std::vector<std::int64_t> ids;
    for (const auto& [due, status] : dues) {
        ids.push_back(addOrder(ali, baju, QStringLiteral("Kurta"), due, status));
    }
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    {
        SCOPED_TRACE("as opened");
        // The 7th has no orders, so an empty day is checked as well.
        expectSameAsEveryOrder(february(1), {1, 5, 7, 19, 20, 29});
    }
    // Walks to March, back to January and then to February again. The two orders just outside
    // February show up in those neighbouring months.
    click(QStringLiteral("calendarNextMonth"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return grid()->grid() == fullMonth(QDate(2024, 3, 1)); }));
    click(QStringLiteral("calendarPreviousMonth"));
    click(QStringLiteral("calendarPreviousMonth"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return grid()->grid() == fullMonth(QDate(2024, 1, 1)); }));
    click(QStringLiteral("calendarNextMonth"));

    // Active work joins a past day of finished orders; the 19th loses one of its two.
    tapDay(5);
    order(5, QStringLiteral("in progress"));
    // Index 5 is the order due on the 19th at 23:00; the one at 7:00 stays.
    app.scope().read(ordersRepositoryProvider).deleteOrder(ids[5]);
    // The day shown follows without being chosen again.
    EXPECT_TRUE(waitForIds(fullRange(february(5), february(5))));
    // The cancelled order, the collected one and the one just added.
    EXPECT_EQ(shownIds().size(), 3u);
    {
        SCOPED_TRACE("after an order came and another went");
        expectSameAsEveryOrder(february(1), {5, 19});
    }
    // The 5th was not overdue as opened, since both its orders were finished; the new one in
    // progress makes it so.
    EXPECT_TRUE(grid()->grid().markOf(february(5)).overdue);
    EXPECT_EQ(grid()->grid().markOf(february(19)).dueCount, 1);
}

// Whatever a save adds, rewrites or deletes, the window's cards and the month are those a fresh read of
// every order gives.
TEST_F(OrderCalendarScreenTest, TheWindowAndTheMonthFollowingRandomSavesAreThoseOfAFreshRead) {
    // A fixed seed repeats the same run of saves, so a step that fails can be reached again.
    random.seed(7);
    // From the month before to the month after, so saves also move orders in and out of the month.
    const auto randomDue = [&] { return QDateTime(february(1).addDays(below(60) - 15), QTime(below(24), 0)); };
    for (int i = 0; i < 12; ++i) {
        addOrder(ali, baju, QStringLiteral("Kurta"), randomDue(), anyStatus());
    }
    const auto same = [&] {
        // The screen opens on the next 7 days, a range that takes no dates of its own, hence the
        // empty pair.
        return shownIds() == fullRange(OrdersRange::next7Days, {}) && grid()->grid() == fullMonth(february(1));
    };
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(TestApp::waitUntil(same));
    for (int step = 0; step < 40; ++step) {
        // The save itself happens inside this trace: saveAnyOrder changes the database and returns
        // a text that names what it did. Without this line the loop would save nothing.
        SCOPED_TRACE(std::to_string(step) + " " + saveAnyOrder(ali, baju, randomDue));
        // A save may leave both as they were: wait for what a fresh read gives, then check it.
        TestApp::waitUntil(same);
        // Stops at the first step that differs, as later steps would build on a screen that is
        // already wrong.
        ASSERT_EQ(shownIds(), fullRange(OrdersRange::next7Days, {}));
        ASSERT_EQ(grid()->grid(), fullMonth(february(1)));
    }
}

TEST_F(OrderCalendarScreenTest, ADayShowsOnlyItsOwnOrdersAndTheMonthMovesWithoutThem) {
    const std::int64_t overdueEarlier = order(2, QStringLiteral("ready"));
    const std::int64_t onFifth = order(5, QStringLiteral("cutting"));
    const std::int64_t upcoming = order(22, QStringLiteral("pattern"));
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    // The opening window holds unfinished orders from before today as well as coming ones: those
    // of the 2nd and 5th are late, and the 22nd is within 7 days.
    ASSERT_TRUE(waitForIds({overdueEarlier, onFifth, upcoming}));

    tapDay(7);
    ASSERT_TRUE(waitForIds({}));
    EXPECT_EQ(emptyText(), "No orders due on this day.");
    // Tapping a day moves the filter to the custom range, with that day as both its start and its
    // end.
    EXPECT_TRUE(app.find<QPushButton>(QStringLiteral("rangeChipCustom"))->isChecked());
    EXPECT_EQ(labelText(QStringLiteral("rangeCaption")), "2024-02-07 → 2024-02-07");

    tapDay(5);
    ASSERT_TRUE(waitForIds({onFifth}));
    click(QStringLiteral("calendarNextMonth"));
    EXPECT_EQ(labelText(QStringLiteral("calendarTitle")), "2024-03");
    // Checked at once, without waiting: changing the month must leave the chosen day's list alone.
    EXPECT_EQ(shownIds(), std::vector<std::int64_t>{onFifth});
    click(QStringLiteral("calendarPreviousMonth"));
    click(QStringLiteral("calendarPreviousMonth"));
    EXPECT_EQ(labelText(QStringLiteral("calendarTitle")), "2024-01");

    // A window keeps the tapped day highlighted.
    click(QStringLiteral("rangeChipNext30Days"));
    ASSERT_TRUE(waitForIds({overdueEarlier, onFifth, upcoming}));
    // The selection outlives both the change of range and the change of month: January is on
    // screen here.
    EXPECT_EQ(grid()->selectedDay(), february(5));
}

// The items read are those of the cards laid out, and those of the next page come with it.
TEST_F(OrderCalendarScreenTest, AWindowOfManyOrdersLaysOutAPageOfCardsAndAnotherAtItsEnd) {
    std::vector<std::int64_t> made;
    for (int count = 0; count < 130; ++count) {
        // The days run from 1 to 19 and then start over, so each order is late and unfinished, and
        // all 130 belong to the opening window.
        made.push_back(order(1 + count % 19, QStringLiteral("cutting")));
        addItem(made.back(), QStringLiteral("Kain"));
    }
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return cards()->orderCount() == 130; }));
    // orderCount covers the whole window, while the model holds the cards laid out so far, 100 in
    // the first page.
    EXPECT_EQ(cards()->model()->rowCount(), 100);
    const auto laidOut = [&](std::int64_t id) {
        for (int row = 0; row < cards()->model()->rowCount(); ++row) {
            if (cards()->orderAt(cards()->model()->index(row, 0)).id == id) {
                return true;
            }
        }
        return false;
    };
    // Each order was given an item, so an empty answer can only mean that its items have not been
    // read.
    const auto itemsRead = [&](std::int64_t id) { return !cards()->lookups().itemsOf(id).empty(); };
    // Waiting for the first card is enough, because the items of a page are expected to arrive
    // together; the loop below checks that.
    ASSERT_TRUE(TestApp::waitUntil([&] { return itemsRead(cards()->orderAt(cards()->model()->index(0, 0)).id); }));
    for (std::int64_t id : made) {
        SCOPED_TRACE(id);
        // Checks both directions: the 100 orders laid out have their items, and the other 30 do
        // not yet.
        EXPECT_EQ(itemsRead(id), laidOut(id));
    }

    QScrollBar* scroll = cards()->verticalScrollBar();
    // Until the cards are laid out the bar has no range, and setting it to its maximum would not
    // move it.
    ASSERT_TRUE(TestApp::waitUntil([&] { return scroll->maximum() > 0; }));
    scroll->setValue(scroll->maximum());
    EXPECT_TRUE(TestApp::waitUntil([&] { return cards()->model()->rowCount() == 130; }));
    // The new cards may come before their items, so the items are waited for separately.
    EXPECT_TRUE(TestApp::waitUntil([&] { return std::all_of(made.begin(), made.end(), itemsRead); }));
}

// The list holds only what its cards show: the editor reads the order whole, and saving keeps the
// columns no card shows.
TEST_F(OrderCalendarScreenTest, ACardOpensTheWholeOrderInTheEditor) {
    const std::int64_t kurta = order(21, QStringLiteral("ready"));
    addItem(kurta, QStringLiteral("Kurta"));
    // Fills columns straight in the table before the screen opens. The collar type has no check in
    // the editor below; it is there to show that a save keeps it. Dates are stored as seconds
    // since the epoch.
    db().connection().run(QStringLiteral("UPDATE orders SET fitting_date = %1, delivery_address = 'Jalan Ampang', "
                                         "notes = 'Lined with silk', collar_type = 'Mandarin' WHERE id = %2;")
                              .arg(QDateTime(february(19), QTime(12, 0)).toSecsSinceEpoch())
                              .arg(kurta));
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(waitForIds({kurta}));
    clickCard(kurta);
    QPointer<OrderEditorScreen> editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(field(editor, "itemDescription")->text(), "Kurta");
    EXPECT_EQ(field(editor, "orderFittingDate")->text(), "2024-02-19");
    EXPECT_EQ(field(editor, "orderDeliveryAddress")->text(), "Jalan Ampang");
    EXPECT_EQ(editor->findChild<QPlainTextEdit*>(QStringLiteral("orderNotes"))->toPlainText(), "Lined with silk");

    auto* saveButton = editor->findChild<QPushButton*>(QStringLiteral("saveOrder"));
    // The button may become usable later than the fields are filled, so the test waits before it
    // edits and saves.
    ASSERT_TRUE(TestApp::waitUntil([&] { return saveButton->isEnabled(); }));
    // Only the address is changed. If the save were built from what the card holds, the notes,
    // fitting date and collar type would be lost, and the checks below would fail.
    field(editor, "orderDeliveryAddress")->setText(QStringLiteral("Jalan Tun Razak"));
    save(editor);
    ASSERT_TRUE(waitClosed(editor));
    const Order saved = storedOrder(kurta);
    EXPECT_EQ(saved.deliveryAddress, "Jalan Tun Razak");
    EXPECT_EQ(saved.notes, "Lined with silk");
    // Guards the two-step read below: an empty optional must not be dereferenced.
    ASSERT_TRUE(saved.fittingDate.has_value());
    EXPECT_EQ(saved.fittingDate->date(), february(19));
    EXPECT_EQ(saved.collarType, "Mandarin");
}

TEST_F(OrderCalendarScreenTest, WithoutAnyOrderTheListSaysHowToAddOne) {
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    // This wording differs from the one for a chosen day without orders, so the screen must tell
    // an empty shop from an empty day.
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return emptyText() == "No orders yet. Use + to add a new order."; }));
}

TEST_F(OrderCalendarScreenTest, AWideWindowPutsTheMonthBesideTheListAndATallOneAboveIt) {
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    const auto direction = [&] {
        // The cast is unchecked, so the cards' parent must be laid out by a QBoxLayout.
        return static_cast<QBoxLayout*>(cards()->parentWidget()->layout())->direction();
    };
    // The same window goes from wide to tall, so the layout has to change direction while in use
    // and not just when the page is built.
    app.window().resize(1200, 800);
    ASSERT_TRUE(TestApp::waitUntil([&] { return direction() == QBoxLayout::LeftToRight; }));
    app.window().resize(700, 1000);
    ASSERT_TRUE(TestApp::waitUntil([&] { return direction() == QBoxLayout::TopToBottom; }));
}

}  // namespace
