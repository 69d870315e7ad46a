/*
 * Checks the painted month grid and its input. Orders go through buildMonthGrid into the view; the
 * badges are then judged by the pixels of a grabbed image, and taps by the dayTapped signals a spy
 * records.
 */
#include "orders/list/MonthGridView.h"

#include "OrderRows.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"
#include "ui/theme/AppTheme.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDate gridToday(2024, 2, 20);
const QDate pastDay(2024, 2, 5);

class MonthGridViewTest : public ::testing::Test {
protected:
    MonthGridViewTest() : view({"M", "T", "W", "T", "F", "S", "S"}, nullptr) {
        // Gives each of the seven columns 60 pixels, and leaves 30 over once six rows have had 60
        // each.
        view.resize(7 * 60, 6 * 60 + 30);
    }

    void show(const std::vector<OrderSummary>& orders) {
        // gridToday serves both as the selected day and as today, so the arrow keys start from the
        // 20th.
        view.showMonth(buildMonthGrid(gridToday, orderListFactsOf(sharedOrders(orders)), gridToday), gridToday, gridToday);
    }

    // The colour under the middle of the day's badge.
    QColor badgeColour(const QDate& day) {
        const QImage image = view.grab().toImage();
        const QRect cell = view.cellRect(day);
        // Left of the count, which is white.
        return image.pixelColor(cell.center().x() - 5, cell.center().y() + 10);
    }

    MonthGridView view;
};

TEST_F(MonthGridViewTest, BadgeTurnsWarningColourOnlyWhenAPastDayHoldsActiveWork) {
    std::vector<OrderSummary> orders{orderDue(1, pastDay, QStringLiteral("cancelled")),
                              orderDue(2, pastDay, QStringLiteral("picked up")),
                              orderDue(3, gridToday, QStringLiteral("not started"))};
    show(orders);
    EXPECT_EQ(view.grid().markOf(pastDay).dueCount, 2);
    EXPECT_EQ(badgeColour(pastDay), AppTheme::current().primary);
    // Active work due today does not bring the warning colour; the day has to be past.
    EXPECT_EQ(badgeColour(gridToday), AppTheme::current().primary);

    orders.push_back(orderDue(4, pastDay, QStringLiteral("ready")));
    show(orders);
    EXPECT_EQ(view.grid().markOf(pastDay).dueCount, 3);
    EXPECT_EQ(badgeColour(pastDay), AppTheme::current().overdue);
}

TEST_F(MonthGridViewTest, BadgeCountsAreReadableInBothThemes) {
    show({orderDue(1, pastDay, QStringLiteral("ready")), orderDue(2, gridToday, QStringLiteral("not started"))});
    inEachTheme([&](const ThemeColors&) {
        for (const QDate& day : {pastDay, gridToday}) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            const QRect cell = view.cellRect(day);
            const QImage badge = view.grab(QRect(cell.center().x() - 6, cell.center().y() + 4, 12, 12)).toImage();
            // The grabbed square covers the badge's count, and the badge colour is read again in
            // each theme. 4.5 to 1 is the usual least contrast for readable text.
            EXPECT_GE(strongestContrast(badge, badgeColour(day).rgb()), 4.5);
        }
    });
}

TEST_F(MonthGridViewTest, ClicksAndArrowKeysTapDaysButEmptyCellsDoNothing) {
    show({});
    QSignalSpy tapped(&view, &MonthGridView::dayTapped);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.cellRect(QDate(2024, 2, 10)).center());
    // The Monday before the 1st (a Thursday) is an empty cell.
    const QRect first = view.cellRect(QDate(2024, 2, 1));
    QTest::mouseClick(&view, Qt::LeftButton, {}, first.center() - QPoint(3 * first.width(), 0));
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Up);
    // Four inputs but three signals, as the empty cell gives none. The view reports a tap without
    // moving its selection: after the click on the 10th, Right still goes from the 20th to the
    // 21st, and Up from the 20th to the 13th.
    ASSERT_EQ(tapped.size(), 3);
    EXPECT_EQ(tapped[0][0].toDate(), QDate(2024, 2, 10));
    EXPECT_EQ(tapped[1][0].toDate(), QDate(2024, 2, 21));
    EXPECT_EQ(tapped[2][0].toDate(), QDate(2024, 2, 13));
}

}  // namespace
