#include "OrderListScreensFixture.h"

#include "orders/OrderEditorScreen.h"
#include "orders/list/MonthGridView.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

// Today is 20 February 2024, a Tuesday in a leap year.
class OrderCalendarScreenTest : public OrderListScreensFixture {
protected:
    void SetUp() override {
        clock.setNow(QDateTime(february(20), QTime(10, 30)));
        OrderListScreensFixture::SetUp();
        ali = addCustomer(QStringLiteral("Ali"));
        baju = addProfile(ali, QStringLiteral("Baju"));
    }

    static QDate february(int day) { return QDate(2024, 2, day); }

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
        return label && label->isVisible() ? label->text() : QString();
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
    EXPECT_EQ(shown.leadingEmptyCells, 3);
    EXPECT_EQ(shown.dayCount, 29);
    EXPECT_FALSE(shown.markOf(february(5)).overdue);
    EXPECT_EQ(shown.markOf(february(20)).dueCount, 1);
    EXPECT_FALSE(shown.markOf(february(20)).overdue);

    order(5, QStringLiteral("in progress"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return grid()->grid().markOf(february(5)).dueCount == 3; }));
    EXPECT_TRUE(grid()->grid().markOf(february(5)).overdue);
}

TEST_F(OrderCalendarScreenTest, ADayShowsOnlyItsOwnOrdersAndTheMonthMovesWithoutThem) {
    const std::int64_t overdueEarlier = order(2, QStringLiteral("ready"));
    const std::int64_t onFifth = order(5, QStringLiteral("cutting"));
    const std::int64_t upcoming = order(22, QStringLiteral("pattern"));
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(waitForIds({overdueEarlier, onFifth, upcoming}));

    tapDay(7);
    ASSERT_TRUE(waitForIds({}));
    EXPECT_EQ(emptyText(), "No orders due on this day.");
    EXPECT_TRUE(app.find<QPushButton>(QStringLiteral("rangeChipCustom"))->isChecked());
    EXPECT_EQ(labelText(QStringLiteral("rangeCaption")), "2024-02-07 → 2024-02-07");

    tapDay(5);
    ASSERT_TRUE(waitForIds({onFifth}));
    click(QStringLiteral("calendarNextMonth"));
    EXPECT_EQ(labelText(QStringLiteral("calendarTitle")), "2024-03");
    EXPECT_EQ(shownIds(), std::vector<std::int64_t>{onFifth});
    click(QStringLiteral("calendarPreviousMonth"));
    click(QStringLiteral("calendarPreviousMonth"));
    EXPECT_EQ(labelText(QStringLiteral("calendarTitle")), "2024-01");

    // A window keeps the tapped day highlighted.
    click(QStringLiteral("rangeChipNext30Days"));
    ASSERT_TRUE(waitForIds({overdueEarlier, onFifth, upcoming}));
    EXPECT_EQ(grid()->selectedDay(), february(5));
}

TEST_F(OrderCalendarScreenTest, ACardOpensTheOrderInTheEditor) {
    const std::int64_t kurta = order(21, QStringLiteral("ready"));
    addItem(kurta, QStringLiteral("Kurta"));
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(waitForIds({kurta}));
    clickCard(kurta);
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(field(editor, "itemDescription")->text(), "Kurta");
}

TEST_F(OrderCalendarScreenTest, WithoutAnyOrderTheListSaysHowToAddOne) {
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return emptyText() == "No orders yet. Use + to add a new order."; }));
}

TEST_F(OrderCalendarScreenTest, AWideWindowPutsTheMonthBesideTheListAndATallOneAboveIt) {
    ASSERT_TRUE(go(QStringLiteral("/orders/calendar")));
    const auto direction = [&] {
        return static_cast<QBoxLayout*>(cards()->parentWidget()->layout())->direction();
    };
    app.window().resize(1200, 800);
    ASSERT_TRUE(TestApp::waitUntil([&] { return direction() == QBoxLayout::LeftToRight; }));
    app.window().resize(700, 1000);
    ASSERT_TRUE(TestApp::waitUntil([&] { return direction() == QBoxLayout::TopToBottom; }));
}

}  // namespace
