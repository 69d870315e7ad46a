/*
 * Uses the drawer, the dock and the dashboard card as ways to the order screens, and checks after
 * each the location reached and how many pages the router holds.
 */
#include "OrderListScreensFixture.h"

#include <QToolButton>

namespace {

using OrderListEntriesTest = OrderListScreensFixture;

TEST_F(OrderListEntriesTest, DrawerAndDockGoToTheOrderScreens) {
    const struct {
        const char* entry;
        const char* text;
        const char* location;
    } entries[] = {
        {"drawerOrders", "Orders", "/orders"},
        {"drawerCalendar", "Calendar", "/orders/calendar"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.entry);
        // Every round starts from the home page, as the round before ended on an order screen.
        ASSERT_TRUE(go(QStringLiteral("/")));
        click(QStringLiteral("appBarMenu"));
        auto* button = waitFor<QAbstractButton>(QString::fromLatin1(entry.entry));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), entry.text);
        button->click();
        EXPECT_TRUE(app.waitForLocation(QString::fromLatin1(entry.location)));
        // One page means the entry took the place of the page before it instead of stacking on it.
        EXPECT_EQ(app.router().pageCount(), 1);
    }
    ASSERT_TRUE(go(QStringLiteral("/customers")));
    click(QStringLiteral("dockOrders"));
    EXPECT_TRUE(app.waitForLocation(QStringLiteral("/orders")));
    EXPECT_EQ(app.router().pageCount(), 1);
}

TEST_F(OrderListEntriesTest, DashboardOrdersCardOpensTheListOverTheDashboard) {
    auto* card = waitFor<QWidget>(QStringLiteral("ordersSummaryCard"));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(app.waitForLocation(QStringLiteral("/orders")));
    // Here the list lies over the dashboard, so a back request has a page to return to.
    EXPECT_EQ(app.router().pageCount(), 2);
    app.router().handleBackRequest();
    EXPECT_TRUE(app.waitForLocation(QStringLiteral("/")));
}

}  // namespace
