/*
 * Drives a customer's and a profile's order lists through the app's router and checks the cards,
 * titles, menus and pages that follow. The tests that open a list first store their customers and
 * profiles, push a location, and wait for the expected ids before they read or click a card, since
 * rows may arrive after the page does. The expected ids also fix the order: latest due date first
 * for a customer, earliest first for a profile.
 */
#include "OrderListScreensFixture.h"

#include "data/OrdersRepository.h"
#include "orders/OrderEditorScreen.h"
#include "orders/images/ImageListScreen.h"
#include "orders/list/ProfileOrderCardDelegate.h"
#include "orders/list/ProfileOrdersScreen.h"
#include "platform/Location.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

class OwnerOrdersScreensTest : public OrderListScreensFixture {
protected:
    // Both ids are text so that a test can also put something other than a number into the path.
    // The wait compares against the very string that was pushed, so a false result means the
    // router did not reach this location.
    bool openProfileOrders(const QString& customer, const QString& profile, const QueryItems& query = {}) {
        const QString location =
            Location::build(QStringLiteral("/customers/%1/profiles/%2/orders").arg(customer, profile), query);
        app.router().push(location);
        return app.waitForLocation(location);
    }

    // The title of the page shown.
    QString title() {
        // A page must already be current, as its pointer is used unchecked. A page without the
        // label gives an empty string, so a title comparison fails instead of crashing.
        auto* label = app.router().currentPage()->findChild<QLabel*>(QStringLiteral("appBarTitle"));
        return label ? label->text() : QString();
    }
};

TEST_F(OwnerOrdersScreensTest, CustomerOrdersShowTotalsLatestDueFirstAndOpenTheEditor) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t three = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t seven = addProfile(ali, QStringLiteral("Seluar"));
    OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
    // The first item carries its own profile while the second has none and falls back to the
    // order's, which is why the card is expected to show Seluar for one and Baju for the other.
    const std::int64_t earlier =
        orders.createOrderWithItems(OrdersCompanion{.customerId = ali,
                                                    .profileId = three,
                                                    .garmentType = QStringLiteral("Kurta"),
                                                    .dueDate = day(-3),
                                                    .deposit = 100.0,
                                                    .postageFee = 10.0,
                                                    .status = QStringLiteral("ready")},
                                    {OrderItemInput{.itemType = QStringLiteral("garment"),
                                                    .description = QStringLiteral("Kurta"),
                                                    .lineTotal = 50,
                                                    .profileId = seven},
                                     OrderItemInput{.itemType = QStringLiteral("garment"),
                                                    .description = QStringLiteral("Sampin"),
                                                    .lineTotal = 30}});
    const std::int64_t later = addOrder(ali, three, QStringLiteral("Kebaya"), day(9));
    // The padding around the name must be gone from both the heading and the subtitle.
    ASSERT_TRUE(openDetailOrders(ali, QStringLiteral("  Ali  ")));
    EXPECT_EQ(labelText(QStringLiteral("customerOrdersName")), "Ali");
    EXPECT_EQ(labelText(QStringLiteral("customerOrdersSubtitle")), "Showing orders for Ali");

    ASSERT_TRUE(waitForIds({later, earlier}));
    // The title takes the first item's profile; the item repeating it is left out.
    ASSERT_TRUE(TestApp::waitUntil([&] { return cardLines(earlier).contains("Sampin - Baju"); }));
    // The total is 50 + 30 for the items plus 10 postage, 90.00. The deposit of 100 exceeds it,
    // and the balance is shown as 0.00 rather than -10.00. The due date is day(-3), so day(0) is
    // 2024-03-15.
    EXPECT_EQ(cardLines(earlier), (QStringList{"Kurta - Seluar", "Sampin - Baju", "ORDER STATUS: Ready",
                                               "Date placed: 2024-03-12", "Due / fitting date: 2024-03-12",
                                               "Total: RM 90.00 • Balance: RM 0.00"}));
    clickCard(earlier);
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    // The editor's rows are polled because they may be filled in after the page is shown; both
    // stored items must appear, including the one the card folded into its title.
    EXPECT_TRUE(TestApp::waitUntil([&] { return rows(editor).size() == 2; }));
}

TEST_F(OwnerOrdersScreensTest, CustomerWithoutOrdersOrNameShowsTheIdAndTheEmptyText) {
    const std::int64_t nameless = addCustomer(QStringLiteral(" "));
    // The stored name and the one passed along are both blank, which leaves the id as the last
    // thing to show.
    ASSERT_TRUE(openDetailOrders(nameless, QStringLiteral("   ")));
    EXPECT_EQ(labelText(QStringLiteral("customerOrdersName")), QStringLiteral("Customer #%1").arg(nameless));
    auto* empty = waitFor<QLabel>(QStringLiteral("orderCardsEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), "No orders for this customer yet.");
}

TEST_F(OwnerOrdersScreensTest, ProfileOrdersTitleNamesWhatTheLocationGives) {
    // Name and label are independently optional: either one follows the dash alone, and a slash
    // joins them when both are given.
    const struct {
        std::optional<QString> name;
        std::optional<QString> label;
        const char* english;
        const char* malay;
    } cases[] = {
        {std::nullopt, std::nullopt, "Orders", "Tempahan"},
        {QStringLiteral("Ali"), std::nullopt, "Orders - Ali", "Tempahan - Ali"},
        {std::nullopt, QStringLiteral("Baju"), "Orders - Baju", "Tempahan - Baju"},
        {QStringLiteral("Ali"), QStringLiteral("Baju"), "Orders - Ali / Baju", "Tempahan - Ali / Baju"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profileOrdersTitle(false, c.name, c.label), QString::fromUtf8(c.english));
        EXPECT_EQ(profileOrdersTitle(true, c.name, c.label), QString::fromUtf8(c.malay));
    }
}

TEST_F(OwnerOrdersScreensTest, ProfileOrdersDeleteFromTheTileAndAddForTheProfile) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t overdue =
        addOrder(ali, baju, QStringLiteral("Kurta"), day(-2), QStringLiteral("cutting"));
    const std::int64_t kept = addOrder(ali, baju, QStringLiteral("Kebaya"), day(4));
    // The ampersand in the name would split the query if it were not encoded, so the title check
    // below also shows that the value survives the trip through the location.
    ASSERT_TRUE(openProfileOrders(
        QString::number(ali), QString::number(baju),
        {{QStringLiteral("customerName"), "A&B"}, {QStringLiteral("profileLabel"), "Baju"}}));
    EXPECT_EQ(title(), "Orders - A&B / Baju");
    ASSERT_TRUE(waitForIds({overdue, kept}));
    // The stored status "cutting" appears under its display label, and day(-2) is 2024-03-13.
    EXPECT_EQ(cardLines(overdue), (QStringList{"Kurta", "Cutting fabric", "2024-03-13"}));

    pressTileButton(overdue, ProfileOrderCardDelegate::deleteButton);
    auto* dialog = waitFor<QDialog>(QStringLiteral("confirmationDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(),
              QStringLiteral("Delete order %1? This cannot be undone.").arg(overdue));
    dialog->findChild<QAbstractButton*>(QStringLiteral("confirmAccept"))->click();
    // The list is not reopened here: the deleted order has to leave the page that is already
    // showing.
    ASSERT_TRUE(waitForIds({kept}));

    waitFor<QToolButton>(QStringLiteral("profileOrdersAdd"))->click();
    OrderEditorScreen* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    // The customer's name is carried on to the editor's title, but the profile label is not.
    EXPECT_EQ(title(), "New order - A&B");
}

TEST_F(OwnerOrdersScreensTest, AProfileIdThatIsNoNumberListsNothing) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    // With an order stored for this customer, an empty list can only come from the unusable
    // profile id, not from an empty database.
    addOrder(ali, addProfile(ali, QStringLiteral("Baju")), QStringLiteral("Kurta"), day(1));
    ASSERT_TRUE(openProfileOrders(QString::number(ali), QStringLiteral("x1")));
    EXPECT_EQ(title(), "Orders");
    auto* empty = waitFor<QLabel>(QStringLiteral("orderCardsEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), "No orders yet. Tap + to add one.");
}

TEST_F(OwnerOrdersScreensTest, BothListsNameTheCustomerAtTheTopOfACardsMenu) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali & Sons"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t order = addOrder(ali, baju, QStringLiteral("Kurta"), day(2));
    // Opens the card's menu, copies the heading's text and closes the menu again, so that it can
    // be called once per list. The copy is taken before closing because the action belongs to the
    // menu. No menu or no heading gives an empty string.
    const auto menuHeading = [&] {
        rightClickCard(order);
        QMenu* menu = openContextMenu();
        auto* heading = menu ? menu->findChild<QAction*>(QStringLiteral("contextMenuHeading")) : nullptr;
        const QString text = heading ? heading->text() : QString();
        if (menu) {
            // Escape closes the menu without choosing an entry, so the order and the page stay as
            // they were.
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        // A popup still open would take the input meant for the next page.
        TestApp::waitUntil([] { return QApplication::activePopupWidget() == nullptr; });
        return text;
    };

    ASSERT_TRUE(openDetailOrders(ali, QStringLiteral("Ali & Sons")));
    ASSERT_TRUE(waitForIds({order}));
    // Qt reads a single ampersand in an action's text as a shortcut marker, so the name has to be
    // doubled to be displayed as "Ali & Sons".
    EXPECT_EQ(menuHeading(), "Ali && Sons");

    ASSERT_TRUE(openProfileOrders(QString::number(ali), QString::number(baju),
                                  {{QStringLiteral("customerName"), "Ali & Sons"}}));
    ASSERT_TRUE(waitForIds({order}));
    EXPECT_EQ(menuHeading(), "Ali && Sons");
}

TEST_F(OwnerOrdersScreensTest, BothListsOpenTheImagesOfTheOrderTheyWereAskedFor) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t first = addOrder(ali, baju, QStringLiteral("Kurta"), day(2));
    const std::int64_t second = addOrder(ali, baju, QStringLiteral("Kebaya"), day(4));
    // The current page may be null or still hidden while the router changes pages, so name and
    // visibility are polled together.
    const auto imagesPageOpened = [&] {
        return TestApp::waitUntil([&] {
            QWidget* page = app.router().currentPage();
            return page && page->objectName() == QStringLiteral("orderImagesScreen") && page->isVisible();
        });
    };

    ASSERT_TRUE(openDetailOrders(ali, QStringLiteral("Ali")));
    ASSERT_TRUE(waitForIds({second, first}));
    // The order asked for is the second row in both lists, so a page that took the first row's id
    // would fail the checks on the owner.
    rightClickCard(first);
    ASSERT_TRUE(chooseMenuEntry(QStringLiteral("orderActionViewImages")));
    ASSERT_TRUE(imagesPageOpened());
    EXPECT_EQ(title(), "Order images");
    auto* shown = qobject_cast<OrderImagesScreen*>(app.router().currentPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->owner().orderId, first);
    EXPECT_EQ(shown->owner().customerId, ali);
    EXPECT_EQ(shown->owner().profileId, baju);

    // Waiting for this location takes the first images page out of the current place; otherwise
    // the next wait for an images page could succeed on the old one.
    ASSERT_TRUE(openProfileOrders(QString::number(ali), QString::number(baju)));
    ASSERT_TRUE(waitForIds({first, second}));
    pressTileButton(second, ProfileOrderCardDelegate::imagesButton);
    ASSERT_TRUE(imagesPageOpened());
    // The cast is repeated because the current page is now a different object from the one checked
    // above.
    shown = qobject_cast<OrderImagesScreen*>(app.router().currentPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->owner().orderId, second);
}

}  // namespace
