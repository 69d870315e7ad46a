/*
 * Opens the order editor the way a user would, from the customer list and from a customer's detail
 * page, and checks by its title, rows and fields that it started in the right mode. Each test
 * seeds customers and orders through the fixture, moves the router to a page, presses a control
 * there and takes the resulting editor from shownEditor().
 */
#include "OrderEditorFixture.h"

#include "customers/CustomerOrderTile.h"
#include "orders/OrderEditorScreen.h"
#include "platform/Location.h"
#include "support/CustomerListProbe.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

class OrderEditorOpenersTest : public OrderEditorFixture {
protected:
    static QString title(QWidget* editor) {
        return editor->findChild<QLabel*>(QStringLiteral("appBarTitle"))->text();
    }
    // The name in the query is fixed, so callers pass a customer called Ali. The pushed string is
    // also the one waited for, so a false result means the page was not reached.
    bool openDetail(std::int64_t customerId) {
        const QString location = Location::build(QStringLiteral("/customers/%1/profiles").arg(customerId),
                                                 {{QStringLiteral("name"), QStringLiteral("Ali")}});
        app.router().push(location);
        return app.waitForLocation(location);
    }
};

TEST_F(OrderEditorOpenersTest, CustomerTileAddsAnOrderForItsCustomer) {
    addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(go(QStringLiteral("/customers")));
    const CustomerListProbe list(app);
    ASSERT_TRUE(list.waitForTile(QStringLiteral("Ali")));
    ASSERT_TRUE(list.pressButton(QStringLiteral("Ali"), QStringLiteral("customerAddOrder")));
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(title(editor), QStringLiteral("New order - Ali"));
    auto* tile = editor->findChild<QPushButton*>(QStringLiteral("orderCustomerTile"));
    // The customer came with the opener, so the tile that would change it is locked.
    EXPECT_FALSE(tile->isEnabled());
}

TEST_F(OrderEditorOpenersTest, CustomerDetailOpensTheEditorForNewAndStoredOrders) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t profile = addProfile(ali, QStringLiteral("Baju"));
    addOrder(ali, profile, QStringLiteral("Kurta"), QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
    ASSERT_TRUE(openDetail(ali));

    CustomerOrderTile* orderTile = nullptr;
    ASSERT_TRUE(TestApp::waitUntil([&] {
        orderTile = app.window().findChild<CustomerOrderTile*>();
        return orderTile && orderTile->isVisible();
    }));
    QTest::mouseClick(orderTile, Qt::LeftButton);
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(title(editor), QStringLiteral("Edit order"));
    EXPECT_EQ(rows(editor).size(), 1u);
    EXPECT_EQ(field(editor, "itemDescription")->text(), QStringLiteral("Kurta"));
    editor->findChild<QToolButton*>(QStringLiteral("appBarClose"))->click();
    // The second half calls shownEditor() again, so the router must have left this editor first,
    // or the old one could be taken for the new.
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.router().currentPage() != editor; }));

    waitFor<QToolButton>(QStringLiteral("customerDetailAdd"))->click();
    ASSERT_TRUE(chooseSheetEntry(QStringLiteral("customerAddOrderEntry")));
    editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(title(editor), QStringLiteral("New order - Ali"));
}

}  // namespace
