/*
 * Drives the orders screen inside the running program and checks its cards, counts, range chips,
 * status menu, context menu and scrolling. Tests store their orders, go to /orders and wait for
 * the expected ids before reading labels or cards, because the list fills only after the page
 * opens. Later changes go through the repositories, and the tests wait until the page has followed
 * them. Dates in the expected texts rest on the fixture's fixed day, 15 March 2024.
 */
#include "OrderListScreensFixture.h"

#include "customers/CustomerDetailScreen.h"
#include "data/CustomersRepository.h"
#include "data/OrdersRepository.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderListCounts.h"
#include "orders/list/OrderListFacts.h"
#include "orders/list/OrderRangeFilter.h"
#include "orders/list/OrdersDateRangePicker.h"
#include "orders/list/StatusFilter.h"
#include "platform/Location.h"
#include "support/Contrast.h"
#include "ui/preferences/ThemeModeNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/LineLimitedLabel.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Adds one customer with one profile to the base fixture, so that a test can make an order from a
// day and a status alone.
class OrdersScreenTest : public OrderListScreensFixture {
protected:
    void SetUp() override {
        OrderListScreensFixture::SetUp();
        ali = addCustomer(QStringLiteral("Ali"));
        baju = addProfile(ali, QStringLiteral("Baju"));
    }

    // The day counts from the fixture's today, so -1 is yesterday, and the time is noon: two
    // orders of the same day are due at the same moment. The balance is the stored one, which the
    // unpaid filter reads.
    std::int64_t order(int dueFromToday, const QString& status, double balance = 0) {
        return addOrder(ali, baju, QStringLiteral("Kurta"), day(dueFromToday), status, balance);
    }

    // In the sequence active, completed, overdue. These are the label texts, not numbers, so a
    // label still waiting for its orders does not pass for "0".
    QStringList counts() {
        return {labelText(QStringLiteral("summaryActive")), labelText(QStringLiteral("summaryCompleted")),
                labelText(QStringLiteral("summaryOverdue"))};
    }

    QString statusSummary() {
        auto* summary = app.find<LineLimitedLabel>(QStringLiteral("statusFilterSummary"));
        return summary ? summary->text() : QString();
    }

    // A chip that is not there reads as unchecked.
    bool chipChecked(const char* objectName) {
        auto* chip = app.find<QPushButton>(QString::fromLatin1(objectName));
        return chip && chip->isChecked();
    }

    // Ticks the row of the open status menu.
    void tick(const QString& key) {
        auto* menu = waitFor<QWidget>(QStringLiteral("statusFilterMenu"));
        ASSERT_NE(menu, nullptr);
        // All rows share one object name, so the statusKey property tells them apart. The empty
        // key belongs to "All statuses".
        for (QCheckBox* row : menu->findChildren<QCheckBox*>(QStringLiteral("statusFilterRow"))) {
            if (row->property("statusKey").toString() == key) {
                row->click();
                return;
            }
        }
        // Fails the test but returns only from this helper; the caller goes on to its next line.
        FAIL() << key.toStdString();
    }

    // The chip only opens the picker. The range changes when the picker is accepted, and a cancel
    // leaves the chip that was checked before.
    OrdersDateRangePicker* openPicker() {
        click(QStringLiteral("rangeChipCustom"));
        return waitFor<OrdersDateRangePicker>(QStringLiteral("ordersDateRangePicker"));
    }

    // The scrolling page the list is part of.
    static QScrollArea* pageOf(QWidget* list) {
        // Takes the nearest scroll area above the list. The scroll bar that the scrolling tests
        // move and compare belongs to this page, not to the list.
        for (QWidget* ancestor = list->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto* page = qobject_cast<QScrollArea*>(ancestor)) {
                return page;
            }
        }
        return nullptr;
    }

    // Ids of the customer and the profile that SetUp stores for each test.
    std::int64_t ali = 0;
    std::int64_t baju = 0;
};

TEST_F(OrdersScreenTest, NextSevenDaysListsOverdueWorkFirstAndCountsEveryOrder) {
    const std::int64_t overdue = order(-1, QStringLiteral("ready"));
    order(-1, QStringLiteral("picked up"), 20);
    const std::int64_t dueToday = order(0, QStringLiteral("not started"), 5);
    const std::int64_t inSeven = order(7, QStringLiteral("cutting"));
    order(8, QStringLiteral("cutting"), 10);
    const std::int64_t cancelled = order(3, QStringLiteral("cancelled"));
    ASSERT_TRUE(go(QStringLiteral("/orders")));

    // Yesterday's picked-up order and the one due on day 8 are left out; the cancelled one stays
    // because day 3 lies in the window.
    ASSERT_TRUE(waitForIds({overdue, dueToday, cancelled, inSeven}));
    // The counts also cover orders the list leaves out. Active are the late one, today's and those
    // of days 7 and 8; the picked-up one is completed, and the cancelled one is in none of the
    // three.
    EXPECT_EQ(counts(), (QStringList{"4", "1", "1"}));
    EXPECT_TRUE(chipChecked("rangeChipNext7Days"));
    EXPECT_EQ(labelText(QStringLiteral("rangeDescription")), "Showing orders due in the next 7 days.");
    EXPECT_TRUE(cardLines(overdue).contains("Due 2024-03-14 (overdue by 1 day)"));
    EXPECT_TRUE(cardLines(dueToday).contains("Due 2024-03-15 (due today)"));
    EXPECT_TRUE(cardLines(inSeven).contains("Due 2024-03-22 (due in 7 days)"));
    // The names of the customers arrive with the items of the cards laid out.
    EXPECT_TRUE(TestApp::waitUntil([&] { return cardLines(overdue).value(0) == "Ali"; }));

    // Unpaid balance keeps the orders with a stored balance above 0; the counts stay.
    click(QStringLiteral("statusFilterBox"));
    // Three orders have a balance, 20, 5 and 10, but the first is picked up and past and the last
    // is due on day 8, so only today's order with 5 remains.
    tick(unpaidBalanceKey);
    ASSERT_TRUE(waitForIds({dueToday}));
    EXPECT_EQ(statusSummary(), "Unpaid balance");
    // A status and the unpaid balance must both hold. The late order is ready but owes nothing,
    // and today's owes 5 but is not started, so nothing is left.
    tick(QStringLiteral("Ready"));
    ASSERT_TRUE(waitForIds({}));
    EXPECT_EQ(statusSummary(), "Ready, Unpaid balance");
    EXPECT_TRUE(app.find<QWidget>(QStringLiteral("orderCardsEmpty"))->isVisible());
    // The empty key takes back the unpaid balance tick as well as the status.
    tick(QString());  // "All statuses"
    ASSERT_TRUE(waitForIds({overdue, dueToday, cancelled, inSeven}));
    EXPECT_EQ(statusSummary(), "All statuses");
    EXPECT_EQ(counts(), (QStringList{"4", "1", "1"}));
    // The menu stayed open through every tick.
    EXPECT_TRUE(app.find<QWidget>(QStringLiteral("statusFilterMenu"))->isVisible());
}

TEST_F(OrdersScreenTest, TheStatusMenuIsWorkedFromTheKeyboard) {
    const std::int64_t notStarted = order(1, QStringLiteral("not started"));
    const std::int64_t cutting = order(2, QStringLiteral("cutting"));
    const std::int64_t ready = order(3, QStringLiteral("ready"));
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({notStarted, cutting, ready}));
    click(QStringLiteral("statusFilterBox"));
    auto* menu = waitFor<QWidget>(QStringLiteral("statusFilterMenu"));
    ASSERT_NE(menu, nullptr);
    // Keys reach the popup the way the window system hands them over.
    const auto press = [menu](Qt::Key key) { QTest::keyClick(menu->windowHandle(), key); };

    // The presses count rows from "All statuses", where the menu starts: one Down reaches "Not
    // started", two more reach "Cutting fabric", and three Ups lead back. A row added or moved
    // among these changes the number of presses needed.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(statusSummary(), "Not started");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    // The second tick adds to the first, so the list keeps orders of either status. The stored
    // text "cutting" appears under its label, "Cutting fabric".
    EXPECT_EQ(statusSummary(), "Not started, Cutting fabric");
    ASSERT_TRUE(waitForIds({notStarted, cutting}));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Enter);
    EXPECT_EQ(statusSummary(), "All statuses");
    // Return, Space and Enter each tick the current row without closing the menu.
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(OrdersScreenTest, CardsAreSetApartBySoftLinesInBothThemes) {
    const std::int64_t first = order(1, QStringLiteral("ready"));
    const std::int64_t second = order(2, QStringLiteral("cutting"));
    // Light comes first because the dark round is reached by toggling from it.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark) {
            // The theme change rebuilds the program on its home page.
            app.scope().read(themeModeProvider).toggleThemeMode();
            ASSERT_TRUE(TestApp::waitUntil([] { return AppTheme::current().dark; }));
            ASSERT_TRUE(app.waitForLocation(QStringLiteral("/")));
        }
        ASSERT_TRUE(go(QStringLiteral("/orders")));
        ASSERT_TRUE(waitForIds({first, second}));
        // Looked up again in each round, because the theme change replaces the page together with
        // its list.
        OrderCardListView* list = cards();
        const QRect card = list->visualRect(list->model()->index(0, 0));
        const QImage picture = list->viewport()->grab().toImage();
        // QRect::bottom() is the last pixel row inside the rectangle, which is where the line is
        // drawn. The pixel three rows above it gives the card's background to compare with, and
        // staying near the right edge keeps both points away from the text.
        const QPoint onLine(card.right() - 8, card.bottom());
        const double ratio = contrastRatio(picture.pixel(onLine), picture.pixel(onLine - QPoint(0, 3)));
        // Seen, but quieter than any text.
        EXPECT_GE(ratio, 1.5);
        EXPECT_LE(ratio, 3.0);
    }
}

TEST_F(OrdersScreenTest, DateRangeKeepsThePreviousChipWhenCancelledAndReopensWithTheLastRange) {
    const std::int64_t overdue = order(-5, QStringLiteral("ready"));
    const std::int64_t yesterday = order(-1, QStringLiteral("picked up"));
    const std::int64_t tomorrow = order(1, QStringLiteral("ready"));
    const std::int64_t later = order(4, QStringLiteral("ready"));
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({overdue, tomorrow, later}));
    // Moves off the default chip, so that the check after the cancel can tell a kept choice from a
    // reset to 7 days.
    click(QStringLiteral("rangeChipNext30Days"));

    OrdersDateRangePicker* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // With no range accepted so far, the picker offers today alone, whichever chip is checked.
    EXPECT_EQ(picker->range(), (DateRange{today(), today()}));
    picker->findChild<QAbstractButton*>(QStringLiteral("dateRangeCancel"))->click();
    ASSERT_TRUE(waitGone(QStringLiteral("ordersDateRangePicker")));
    EXPECT_TRUE(chipChecked("rangeChipNext30Days"));
    EXPECT_FALSE(chipChecked("rangeChipCustom"));
    EXPECT_EQ(labelText(QStringLiteral("rangeDescription")), "Showing orders due in the next 30 days.");

    picker = openPicker();
    auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("dateRangeCalendar"));
    // Emitting the calendar's own signal stands for a click on a day, without having to find the
    // day's cell. The first day becomes the start, the second the end.
    emit calendar->clicked(today().addDays(1));
    emit calendar->clicked(today().addDays(-1));  // before the start: the two swap
    EXPECT_EQ(picker->range(), (DateRange{today().addDays(-1), today().addDays(1)}));
    picker->findChild<QAbstractButton*>(QStringLiteral("dateRangeOk"))->click();
    // A picked range lists finished orders of its days and lifts no overdue order.
    ASSERT_TRUE(waitForIds({yesterday, tomorrow}));
    EXPECT_TRUE(chipChecked("rangeChipCustom"));
    EXPECT_EQ(labelText(QStringLiteral("rangeCaption")), "2024-03-14 → 2024-03-16");
    EXPECT_EQ(labelText(QStringLiteral("rangeDescription")), "Select a start and end date to filter orders.");

    // Opens with the range last accepted, now also the one in force; the cancel that follows
    // leaves it as it is.
    picker = openPicker();
    EXPECT_EQ(picker->range(), (DateRange{today().addDays(-1), today().addDays(1)}));
    picker->findChild<QAbstractButton*>(QStringLiteral("dateRangeCancel"))->click();

    // Each visit starts afresh.
    ASSERT_TRUE(go(QStringLiteral("/customers")));
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({overdue, tomorrow, later}));
    EXPECT_TRUE(chipChecked("rangeChipNext7Days"));
}

TEST_F(OrdersScreenTest, EnterConfirmsTheChosenRangeAndChoosesTheDaysTheKeyboardMovesTo) {
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    OrdersDateRangePicker* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Finds the day grid by the object name Qt gives it inside QCalendarWidget. It is looked up at
    // each call, through the reference to picker, so the same lambda serves the second picker too.
    auto days = [&] { return picker->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview")); };
    // Return without any move confirms the range the picker opened with, today to today.
    QTest::keyClick(days(), Qt::Key_Return);
    ASSERT_TRUE(waitGone(QStringLiteral("ordersDateRangePicker")));
    // Waits, because the caption may follow the closing of the picker a little later.
    const auto captionBecomes = [&](const char* caption) {
        return TestApp::waitUntil([&] { return labelText(QStringLiteral("rangeCaption")) == caption; });
    };
    EXPECT_TRUE(captionBecomes("2024-03-15 → 2024-03-15"));
    EXPECT_TRUE(chipChecked("rangeChipCustom"));

    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    auto* ok = picker->findChild<QAbstractButton*>(QStringLiteral("dateRangeOk"));
    // Right moves from the 15th to the 16th, and Return makes that day a new start. OK is disabled
    // while the range has no end; two more Rights and a Return then end it on the 18th.
    QTest::keyClick(days(), Qt::Key_Right);
    QTest::keyClick(days(), Qt::Key_Return);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(days(), Qt::Key_Right);
    QTest::keyClick(days(), Qt::Key_Right);
    QTest::keyClick(days(), Qt::Key_Return);
    EXPECT_EQ(picker->range(), (DateRange{today().addDays(1), today().addDays(3)}));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(picker->isVisible());
    // The keyboard has not moved since the last day was chosen, so this Return confirms the range
    // instead of starting another.
    QTest::keyClick(days(), Qt::Key_Return);
    ASSERT_TRUE(waitGone(QStringLiteral("ordersDateRangePicker")));
    EXPECT_TRUE(captionBecomes("2024-03-16 → 2024-03-18"));
}

TEST_F(OrdersScreenTest, FollowsSavesAndDeletionsMadeWhileItIsShown) {
    const std::int64_t overdue = order(-2, QStringLiteral("in progress"));
    const std::int64_t later = order(5, QStringLiteral("ready"));
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({overdue, later}));
    EXPECT_EQ(counts(), (QStringList{"2", "0", "1"}));

    const std::int64_t saved =
        app.scope()
            .read(ordersRepositoryProvider)
            .createOrderWithItems(OrdersCompanion{.customerId = ali,
                                                  .profileId = baju,
                                                  .garmentType = QStringLiteral("Kebaya"),
                                                  .dueDate = day(2),
                                                  .status = QStringLiteral("not started")},
                                  {OrderItemInput{.itemType = QStringLiteral("garment"),
                                                  .description = QStringLiteral("Kebaya"),
                                                  .quantity = 2},
                                   OrderItemInput{.itemType = QStringLiteral("garment"),
                                                  .description = QStringLiteral("Selendang")}});
    ASSERT_TRUE(waitForIds({overdue, saved, later}));
    // The new order can be listed before its items have been read, so the whole card is compared
    // only once the last item's line is there.
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(saved).contains("Selendang - Baju"); }));
    EXPECT_EQ(cardLines(saved), (QStringList{"Ali", "Kebaya - Baju", "Selendang - Baju",
                                             "STATUS: Not started", "Due 2024-03-17 (due in 2 days)"}));

    // New items of an order already shown (the same orders, so the same items query) redo its card.
    app.scope()
        .read(ordersRepositoryProvider)
        .updateOrderWithItems(
            saved, OrdersCompanion{},
            {OrderItemInput{.itemType = QStringLiteral("garment"), .description = QStringLiteral("Sampin")}});
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(saved).contains("Sampin - Baju"); }));
    EXPECT_FALSE(cardLines(saved).contains("Selendang - Baju"));

    deleteByContextAction(overdue);
    ASSERT_TRUE(waitForIds({saved, later}));
    // The late order was active too, so its deletion lowers both counts: from three active orders
    // to two, and from one overdue to none.
    EXPECT_EQ(counts(), (QStringList{"2", "0", "0"}));

    // A customer renamed is named so on the cards.
    app.scope()
        .read(customersRepositoryProvider)
        .updateCustomer(ali, CustomersCompanion{.fullName = QStringLiteral("Ali bin Abu")});
    EXPECT_TRUE(TestApp::waitUntil([&] { return cardLines(later).value(0) == "Ali bin Abu"; }));

    // An order shown, rewritten for another customer and profile, names them.
    const std::int64_t siti = addCustomer(QStringLiteral("Siti"));
    // The card takes the customer's name for its first line and the profile's name for the item
    // line, so both have to follow the rewritten order.
    const std::int64_t kurung = addProfile(siti, QStringLiteral("Kurung"));
    app.scope()
        .read(ordersRepositoryProvider)
        .updateOrderWithItems(later, OrdersCompanion{.customerId = siti, .profileId = kurung},
                              {OrderItemInput{.itemType = QStringLiteral("garment"), .description = QStringLiteral("Kurta")}});
    EXPECT_TRUE(TestApp::waitUntil([&] { return cardLines(later).mid(0, 2) == QStringList{"Siti", "Kurta - Kurung"}; }));
    // Repeats the comparison made by the wait, so that a failure prints the lines the card really
    // had.
    EXPECT_EQ(cardLines(later).mid(0, 2), (QStringList{"Siti", "Kurta - Kurung"}));
}

// Whatever a save adds, rewrites or deletes, the cards and the counts are those a fresh read of every
// order gives.
TEST_F(OrdersScreenTest, CardsAndCountsFollowingRandomSavesAreThoseOfAFreshRead) {
    // A fixed seed gives the same run of saves each time, so a step that fails can be repeated.
    random.seed(21);
    // Gives days from -6 to 9, at noon plus up to 599 minutes, so 21:59 at the latest and still
    // the same day. That covers late orders, the 7-day window and the two days beyond it.
    const auto randomDue = [&] { return day(below(16) - 6).addSecs(60 * below(600)); };
    for (int i = 0; i < 12; ++i) {
        addOrder(ali, baju, QStringLiteral("Kurta"), randomDue(), anyStatus());
    }
    // Reads the table anew and applies the same filter as the list rules, so the test checks that
    // the page keeps up with saves, not the rules themselves.
    const auto expectedIds = [&] {
        const SharedRows<OrderSummary> orders(db().select<OrderSummary>(QStringLiteral("SELECT * FROM orders;")));
        std::vector<std::int64_t> ids;
        for (std::size_t place :
             filterOrdersByRange(orderListFactsOf(orders), OrdersRange::next7Days, {}, today())) {
            ids.push_back(orders[place].id);
        }
        return ids;
    };
    const auto expectedCounts = [&] {
        const SharedRows<OrderSummary> orders(db().select<OrderSummary>(QStringLiteral("SELECT * FROM orders;")));
        const OrderListCounts counted = countOrders(orderListFactsOf(orders), today());
        return QStringList{QString::number(counted.active), QString::number(counted.pickedUp),
                           QString::number(counted.overdue)};
    };
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds(expectedIds()));
    for (int step = 0; step < 40; ++step) {
        // The save itself happens inside this trace expression: taking the line out would leave
        // the loop without any writes.
        SCOPED_TRACE(std::to_string(step) + " " + saveAnyOrder(ali, baju, randomDue));
        // A save may leave the cards as they were: the counts tell when it arrived.
        TestApp::waitUntil([&] { return shownIds() == expectedIds() && counts() == expectedCounts(); });
        // The result of the wait above is not used. If the time runs out, these two checks fail
        // and print the ids or counts that differ.
        ASSERT_EQ(shownIds(), expectedIds());
        ASSERT_EQ(counts(), expectedCounts());
    }
}

// Calls back before every paint of any widget.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void(QObject*)> onPaint) : onPaint_(std::move(onPaint)) {
        // A filter on the application object sees the events of all widgets before they do. Qt
        // drops it when this object is destroyed, so the watching lasts as long as the watcher
        // lives.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            onPaint_(watched);
        }
        // False lets the event go on to its widget, so painting takes place as usual.
        return false;
    }

private:
    std::function<void(QObject*)> onPaint_;
};

// The names, labels and items of the cards arrive in queries of the cards laid out, before the cards
// are first painted: no card shows a customer's id in place of a name, even for a moment.
TEST_F(OrdersScreenTest, TheFirstPaintOfTheCardsNamesTheirCustomersAndShowsTheirItems) {
    const std::int64_t shown = order(1, QStringLiteral("cutting"));
    addItem(shown, QStringLiteral("Sampin"));
    QStringList firstPainted;
    // Has to exist before the page is opened, or the first paint would be missed.
    const PaintWatcher watcher([&](QObject* watched) {
        // A list view paints on its viewport, so the paint event arrives there and the list is its
        // parent.
        auto* list = qobject_cast<OrderCardListView*>(watched->parent());
        // Paints of a list without rows are skipped, and once lines have been recorded later
        // paints cannot replace them.
        if (firstPainted.isEmpty() && list && watched == list->viewport() && list->model()->rowCount() > 0) {
            firstPainted = cardLines(shown);
        }
    });
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return !firstPainted.isEmpty(); }));
    EXPECT_EQ(firstPainted.value(0), "Ali");
    EXPECT_TRUE(firstPainted.contains("Sampin - Baju")) << firstPainted.join(" | ").toStdString();
}

TEST_F(OrdersScreenTest, ACardOpensItsCustomerWithTheWholeName) {
    // The name holds a space, "&" and "#", which have a meaning of their own in a location, so it
    // arrives whole only if it is encoded on the way.
    const std::int64_t customer = addCustomer(QStringLiteral("A&B #1"));
    const std::int64_t profile = addProfile(customer, QStringLiteral("Kurung"));
    const std::int64_t named = addOrder(customer, profile, QStringLiteral("Kurung"), day(1));
    // No customer has this id. The card falls back to the id, while the location it opens carries
    // an empty name, not that fallback text.
    const std::int64_t orphan = addOrder(4242, profile, QStringLiteral("Kurung"), day(2));
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({named, orphan}));
    // Once a real name has arrived, the fallback on the other card is no longer just a card
    // waiting for its name.
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(named).value(0) == "A&B #1"; }));
    EXPECT_EQ(cardLines(orphan).first(), "Customer #4242");

    clickCard(named);
    const QString location = Location::build(QStringLiteral("/customers/%1/profiles").arg(customer),
                                             {{QStringLiteral("name"), "A&B #1"}});
    ASSERT_TRUE(app.waitForLocation(location));
    auto* detail = app.router().currentPage()->findChild<CustomerDetailScreen*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->name(), "A&B #1");

    app.router().pop();
    ASSERT_TRUE(app.waitForLocation(QStringLiteral("/orders")));
    clickCard(orphan);
    ASSERT_TRUE(app.waitForLocation(
        Location::build(QStringLiteral("/customers/4242/profiles"), {{QStringLiteral("name"), QString()}})));
}

TEST_F(OrdersScreenTest, WithoutOrdersTheCountsAreZeroAndTheListSaysSo) {
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    auto* empty = waitFor<QLabel>(QStringLiteral("orderCardsEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), "No orders due on this day.");
    // Zeros, not the "…" the labels may show while the orders are still being read.
    EXPECT_EQ(counts(), (QStringList{"0", "0", "0"}));
}

TEST_F(OrdersScreenTest, AWriteRedoesOnlyTheCardOfTheShownOrderItTouches) {
    const std::int64_t first = order(1, QStringLiteral("cutting"));
    const std::int64_t second = order(2, QStringLiteral("cutting"));
    const std::int64_t hidden = order(20, QStringLiteral("cutting"));  // beyond the week shown
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(waitForIds({first, second}));
    // The names have to be in place before the signals are watched, or their arrival would be
    // counted as a change made by the writes below.
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(second).value(0) == "Ali"; }));
    const QStringList secondCard = cardLines(second);
    QAbstractItemModel* model = cards()->model();
    // These four signals stand for rows rebuilt, added, removed or rearranged. Their sum must stay
    // 0, since new items change neither which orders are shown nor their sequence.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(model, &QAbstractItemModel::layoutChanged);
    std::vector<std::pair<int, int>> changedRows;
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&](const QModelIndex& top, const QModelIndex& bottom) {
                         changedRows.emplace_back(top.row(), bottom.row());
                     });
    std::vector<QSet<std::int64_t>> itemsChanged;
    // The lookups name the orders whose items they have read again, which shows whether a write
    // caused any reading at all, even where no card changed.
    QObject::connect(cards()->findChild<OrderCardLookups*>(), &OrderCardLookups::itemsChanged, model,
                     [&](const QSet<std::int64_t>& orderIds) { itemsChanged.push_back(orderIds); });
    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    const auto saveItem = [&](std::int64_t orderId, const QString& description) {
        repository.updateOrderWithItems(
            orderId, OrdersCompanion{},
            {OrderItemInput{
                .itemType = QStringLiteral("garment"), .description = description, .quantity = 2}});
    };

    // New items of an order the list does not show: the list neither reads them nor changes.
    saveItem(hidden, QStringLiteral("Sampin"));
    // Nothing visible is expected, so there is no condition to wait for: pending work has to run
    // out before the empty lists mean anything.
    runUntilIdle();
    EXPECT_TRUE(itemsChanged.empty());
    EXPECT_TRUE(changedRows.empty());

    // New items of a shown order: its card reads them, no other row changed, the other card stays.
    saveItem(first, QStringLiteral("Sampin"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(first).contains("Sampin - Baju x2"); }));
    // One signal with one id: the write to the hidden order has added nothing, and the second
    // card's items were not read again.
    EXPECT_EQ(itemsChanged, (std::vector<QSet<std::int64_t>>{{first}}));
    EXPECT_EQ(cardLines(second), secondCard);
    for (const auto& rows : changedRows) {
        // Row 0 is the first order, due tomorrow, so each change must begin and end on that row.
        EXPECT_EQ(rows, (std::pair<int, int>(0, 0)));
    }
    EXPECT_EQ(resets.count() + inserted.count() + removed.count() + moved.count(), 0);
}

// A long list lays out (measures) only the cards near the view, and a page more as the page scrolls
// near their end, by the keyboard as by the scroll bar; it reads the items of the cards laid out; saves
// meanwhile leave the page where it was.
TEST_F(OrdersScreenTest, ALongListLaysOutOnlyTheCardsNearTheView) {
    constexpr int orders = 260;
    std::vector<std::int64_t> made;
    for (int count = 0; count < orders; ++count) {
        // The days run from 1 to 7, so all 260 orders fall in the default window and the list has
        // a reason to hold each of them.
        made.push_back(order(1 + count % 7, QStringLiteral("cutting")));
        addItem(made.back(), QStringLiteral("Kain"));
    }
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return cards() && cards()->orderCount() == orders; }));
    runUntilIdle();
    OrderCardListView* list = cards();
    // The model has rows only for the cards laid out so far, while orderCount() covers the whole
    // list.
    const int laidOut = list->model()->rowCount();
    EXPECT_GT(laidOut, 0);
    EXPECT_LT(laidOut, orders);
    // Of those, only the cards on screen are worded and kept.
    const int kept = static_cast<CardLinesDelegate*>(list->itemDelegate())->keptCardCount();
    EXPECT_GT(kept, 0);
    // Two limits are checked: the rows laid out are fewer than the orders, and the cards the
    // delegate keeps are less than a third of those rows.
    EXPECT_LT(kept, laidOut / 3);

    // The items read are those of the cards laid out.
    const auto itemsReadAsLaidOut = [&] {
        const std::vector<std::int64_t> laidOutIds = shownIds();
        return std::all_of(made.begin(), made.end(), [&](std::int64_t id) {
            const bool isLaidOut = std::find(laidOutIds.begin(), laidOutIds.end(), id) != laidOutIds.end();
            // True in two cases: a card laid out that has items, or one not laid out that has
            // none. Items read too early therefore fail the check just as missing ones do.
            return list->lookups().itemsOf(id).empty() != isLaidOut;
        });
    };
    EXPECT_TRUE(TestApp::waitUntil(itemsReadAsLaidOut));

    QScrollBar* bar = pageOf(list)->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    runUntilIdle();
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);
    // Due today, it sorts before all the others, so the list changes above the part in view, where
    // a shift of the page would show.
    order(0, QStringLiteral("cutting"));
    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    // Its id stays in made, so the last check also asks that the lookups no longer hold items for
    // it.
    repository.deleteOrder(list->orderAt(list->model()->index(3, 0)).id);
    // One order added and one deleted bring the count back to 260, which it also was before either
    // arrived. Running until idle afterwards lets both reach the page before its position is
    // compared.
    ASSERT_TRUE(TestApp::waitUntil([&] { return list->orderCount() == orders; }));
    runUntilIdle();
    EXPECT_EQ(bar->value(), scrolled);

    // End, again and again, reaches the last order of all.
    list->setFocus();
    // One End goes only as far as the rows laid out. Getting there lays out more, so the key is
    // pressed until the current row is 259, the last of 260.
    EXPECT_TRUE(TestApp::waitUntil([&] {
        QTest::keyClick(list, Qt::Key_End);
        runEventTurns();
        return list->currentIndex().row() == orders - 1;
    }));
    runUntilIdle();
    const QRect last = list->visualRect(list->currentIndex());
    const QWidget* view = pageOf(list)->viewport();
    // The card's place is carried over into the page's viewport, because the page does the
    // scrolling and decides what is in view.
    const QRect shown(list->viewport()->mapTo(view, last.topLeft()), last.size());
    EXPECT_TRUE(view->rect().contains(shown));
    // The pages laid out on the way brought their items.
    EXPECT_TRUE(TestApp::waitUntil(itemsReadAsLaidOut));
}

// A right click on a card far down the page, even one partly out of view, opens the menu at the pointer
// over the card it names: the page does not move under it.
TEST_F(OrdersScreenTest, ARightClickFarDownTheListLeavesThePageWhereItWas) {
    std::vector<std::int64_t> made;
    for (int count = 0; count < 40; ++count) {
        made.push_back(order(1 + count % 7, QStringLiteral("cutting")));
    }
    ASSERT_TRUE(go(QStringLiteral("/orders")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownIds().size() == made.size(); }));
    runUntilIdle();
    OrderCardListView* list = cards();
    QScrollArea* page = pageOf(list);
    ASSERT_NE(page, nullptr);
    QScrollBar* bar = page->verticalScrollBar();
    bar->setValue(bar->maximum() * 3 / 4);
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);

    // A card the top of the page's view cuts through.
    const QPoint inView(page->viewport()->width() / 2, 5);
    // The point is chosen in the page's view, 5 pixels below its top, and then expressed in the
    // list's own coordinates, which indexAt and the mouse events use.
    const QPoint at = list->viewport()->mapFrom(page->viewport(), inView);
    const QModelIndex clicked = list->indexAt(at);
    ASSERT_TRUE(clicked.isValid());
    // A negative top proves that the card begins above the view. Only then would scrolling the
    // card into view move the page and be noticed.
    ASSERT_LT(list->viewport()->mapTo(page->viewport(), list->visualRect(clicked).topLeft()).y(), 0);
    const QPoint pointer = list->viewport()->mapToGlobal(at);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    // The context menu event is sent by hand only if the press has opened no popup, so that the
    // menu is not asked for twice.
    if (!QApplication::activePopupWidget()) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, pointer);
        QCoreApplication::sendEvent(list->viewport(), &event);
    }
    QMenu* menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    runEventTurns();

    EXPECT_EQ(bar->value(), scrolled);
    // The same card has to lie under the same point of the screen as before the menu opened.
    EXPECT_EQ(list->indexAt(list->viewport()->mapFromGlobal(pointer)), clicked);
    EXPECT_EQ(menu->pos(), pointer);
    // Closing the menu must not scroll the page either, so its position is compared once more
    // after the popup has gone.
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(TestApp::waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(bar->value(), scrolled);
}

}  // namespace
