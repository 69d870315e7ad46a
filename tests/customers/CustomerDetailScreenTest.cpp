/*
 * Drives the customer detail page in a running test app: the tests write rows to the database,
 * open the page and read back what its widgets show. Rows reach the cards with a delay, so a test
 * first waits for a text or tile that proves the delivery and only then checks the rest. The
 * helpers find widgets by type or object name and mostly skip hidden ones, since the page keeps
 * labels it is not showing. Deletions are checked on the page and in the tables.
 */
#include "customers/CustomerScreensFixture.h"

#include "customers/CustomerOrderTile.h"
#include "customers/CustomerProfilesCard.h"
#include "customers/CustomerSummaryCard.h"
#include "data/CustomersRepository.h"
#include "data/OrdersRepository.h"
#include "support/FakeClock.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Today is 15 March 2024 (the fake clock's wall time).
class CustomerDetailScreenTest : public CustomerScreensFixture {
protected:
    // Nine in the morning local time, so a due date on the fake clock's own day can be told from
    // one on the day before or after.
    static QDateTime march(int day) { return QDateTime(QDate(2024, 3, day), QTime(9, 0)); }

    // The tiles come in the order of the widget tree, which the tests compare with the order
    // expected on the page.
    std::vector<CustomerOrderTile*> orderTiles() {
        std::vector<CustomerOrderTile*> shown;
        for (CustomerOrderTile* tile : app.window().findChildren<CustomerOrderTile*>()) {
            if (tile->isVisible()) {
                shown.push_back(tile);
            }
        }
        return shown;
    }
    // Takes hidden labels too, unlike shownTexts(), and looks below one widget instead of the
    // whole window.
    static QStringList textsOf(QWidget* parent, const char* objectName) {
        QStringList texts;
        for (QLabel* label : parent->findChildren<QLabel*>(QString::fromLatin1(objectName))) {
            texts.append(label->text());
        }
        return texts;
    }
    // Skips hidden labels, so an empty list means that the text is not on show, even if its label
    // exists.
    QStringList shownTexts(const char* objectName) {
        QStringList texts;
        for (QLabel* label : app.window().findChildren<QLabel*>(QString::fromLatin1(objectName))) {
            if (label->isVisible()) {
                texts.append(label->text());
            }
        }
        return texts;
    }

    FakeClock clock;
};

TEST_F(CustomerDetailScreenTest, SummaryShowsTheStoredCustomerCountsAndOutstanding) {
    const std::int64_t ali = addCustomer("Ali bin Abu", "60123456789", std::nullopt, "  Jalan Ampang  ");
    const std::int64_t baju = addProfile(ali, "Baju");
    addProfile(ali, "Seluar");
    addOrder(ali, baju, "Kurta", march(20), "picked up", 50);
    addOrder(ali, baju, "Kurta", march(21), "ready", 0);
    // The negative balance must not lower the outstanding sum, which stays at RM 50.00. Of the
    // three orders only the ready one is active; picked up and cancelled are not.
    addOrder(ali, baju, "Kurta", march(22), "cancelled", -10);

    // The name in the location is only handed on; the summary shows the stored one.
    ASSERT_TRUE(openDetail(ali, "Someone & else"));
    // The count of three is the sign that the orders have arrived; the checks after it rely on
    // that.
    ASSERT_TRUE(TestApp::waitUntil([&] { return labelText("summaryOrderCount") == "3"; }));
    EXPECT_EQ(labelText("summaryName"), "Ali bin Abu");
    // Taken from the stored row because the creation time is not chosen by the test. It is turned
    // into local time before the date is cut off, as the UTC date can differ near midnight.
    const QString createdOn = app.scope()
                                  .read(customersRepositoryProvider)
                                  .getCustomerById(ali)
                                  ->createdAt.toLocalTime()
                                  .date()
                                  .toString(Qt::ISODate);
    EXPECT_EQ(labelText("summarySince"), "Customer since " + createdOn);
    EXPECT_EQ(labelText("summaryPhone"), "Phone: 60123456789");
    EXPECT_EQ(labelText("summaryEmail"), "Email: -");
    EXPECT_EQ(labelText("summaryAddress"), "Address: Jalan Ampang");
    EXPECT_FALSE(app.find<QLabel>("summaryNotes")->isVisible());
    EXPECT_EQ(labelText("summaryProfileCount"), "2");
    EXPECT_EQ(labelText("summaryActiveCount"), "1");
    EXPECT_EQ(labelText("summaryOutstanding"), "RM 50.00");
}

TEST_F(CustomerDetailScreenTest, UnknownCustomerShowsNothingButTheEmptyTexts) {
    // One customer exists, so the empty page comes from the identifier "abc", which is no number,
    // and not from an empty table.
    addCustomer("Ali");
    app.router().push("/customers/abc/profiles");
    ASSERT_TRUE(app.waitForLocation("/customers/abc/profiles"));
    // There is no row to wait for, so the app runs until idle; a late delivery that fills the page
    // would then be seen.
    runUntilIdle();
    auto* summary = app.window().findChild<CustomerSummaryCard*>();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(labelText("summaryOutstanding"), "RM 0.00");
    EXPECT_TRUE(orderTiles().empty());
    EXPECT_EQ(shownTexts("ordersEmpty"), QStringList{"No active orders."});
    EXPECT_EQ(shownTexts("profilesEmpty"), QStringList{"No profiles yet. Tap + to add one."});
}

TEST_F(CustomerDetailScreenTest, CardsWhoseRowsCannotBeReadSaySoInsteadOfLookingEmpty) {
    const std::int64_t ali = addCustomer("Ali");
    ASSERT_TRUE(openDetail(ali));
    // The empty text shows that the first read succeeded, so the failure below has to replace a
    // text already on show.
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownTexts("ordersEmpty").size() == 1; }));
    for (const char* table : {"measurement_profiles", "orders"}) {
        // With the table renamed the next read of it fails, and the reset noted below is what
        // brings that read about.
        db().connection().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1_broken;").arg(table));
        db().changeReports().noteReset({QString::fromLatin1(table)});
    }
    // One failure text for each of the two cards.
    EXPECT_TRUE(TestApp::waitUntil([&] { return shownTexts("listReadFailure").size() == 2; }));
    EXPECT_TRUE(shownTexts("ordersEmpty").isEmpty());
    EXPECT_TRUE(shownTexts("profilesEmpty").isEmpty());
}

TEST_F(CustomerDetailScreenTest, TheAddButtonNeverCoversTheLastCardScrolledToTheEnd) {
    const std::int64_t ali = addCustomer("Ali");
    // Twelve profiles make the page long enough to scroll, so the last card can come near the
    // button.
    for (int i = 1; i <= 12; ++i) {
        addProfile(ali, QStringLiteral("Profile %1").arg(i));
    }
    ASSERT_TRUE(openDetail(ali));
    auto* profiles = app.window().findChild<CustomerProfilesCard*>();
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownTexts("profilesEmpty").isEmpty(); }));
    // The card sits some levels below the scroll area, so the parents are climbed until one is
    // found; without one the loop ends at null and the assertion stops the test.
    QWidget* holder = profiles;
    while (holder && !qobject_cast<QScrollArea*>(holder)) {
        holder = holder->parentWidget();
    }
    auto* scroll = qobject_cast<QScrollArea*>(holder);
    ASSERT_NE(scroll, nullptr);
    const QWidget* add = app.find<QWidget>("customerDetailAdd");
    // Scrolled to the end once the page has laid its cards out, the last card ends above the button.
    int lastCardBottom = 0;
    // The maximum is read again at each try, because it grows while the page is still being laid
    // out and an early value would stop short of the end.
    EXPECT_TRUE(TestApp::waitUntil([&] {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // Card and button have different parents, so their positions are compared in global
        // coordinates.
        lastCardBottom = profiles->mapToGlobal(QPoint(0, profiles->height())).y();
        return lastCardBottom < add->mapToGlobal(QPoint(0, 0)).y();
    })) << lastCardBottom << " / " << add->mapToGlobal(QPoint(0, 0)).y();
}

TEST_F(CustomerDetailScreenTest, OrdersCardShowsTheTenLatestDueAndMarksOverdue) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t baju = addProfile(ali, "Baju");
    // Due 5 to 16 March; the 14th (yesterday) is ready, the 13th picked up, the rest new.
    for (int day = 5; day <= 16; ++day) {
        // A ready order past its date still counts as overdue and a picked up one does not, which
        // is why the two sit side by side among new orders.
        const QString status = day == 14   ? QStringLiteral("ready")
                               : day == 13 ? QStringLiteral("picked up")
                                           : "new";
        // The 15th is due at 17:00 and the other days at 9:00.
        addOrder(ali, baju, QStringLiteral("Order %1").arg(day), march(day).addSecs(day == 15 ? 8 * 3600 : 0),
                 status);
    }

    ASSERT_TRUE(openDetail(ali));
    // Twelve orders are stored, and ten tiles are the limit of the card.
    ASSERT_TRUE(TestApp::waitUntil([&] { return orderTiles().size() == 10; }));
    QStringList titles;
    std::vector<bool> overdue;
    for (CustomerOrderTile* tile : orderTiles()) {
        // value(0) gives an empty string for a tile without a title, so such a tile fails the
        // comparison below and does not stop the run.
        titles.append(textsOf(tile, "orderTileTitle").value(0));
        overdue.push_back(tile->isOverdue());
    }
    QStringList expectedTitles;
    // From the 16th down to the 7th makes ten; the orders of the 5th and 6th are left out as the
    // earliest due.
    for (int day = 16; day >= 7; --day) {
        expectedTitles.append(QStringLiteral("Order %1 - Baju").arg(day));
    }
    EXPECT_EQ(titles, expectedTitles);
    // 16 ahead, 15 today (late in the day), 14 ready and yesterday, 13 picked up, the rest new and past.
    EXPECT_EQ(overdue, (std::vector<bool>{false, false, true, false, true, true, true, true, true, true}));
    EXPECT_FALSE(app.find<QLabel>("ordersEmpty")->isVisible());
}

TEST_F(CustomerDetailScreenTest, OrderTileShowsItemLinesStatusAndDates) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t baju = addProfile(ali, "Baju");
    const std::int64_t withItems = addOrder(ali, baju, "Kurta", march(20), "ready");
    // The two equal items share one line with a count, "Kurta - Baju x2", while the single one
    // shows no count.
    addItem(withItems, "Kurta", 2);
    addItem(withItems, "Kurta", 2);
    addItem(withItems, "Sampin", 1);
    // A profile that was deleted (or belongs to someone else) shows by its id.
    addOrder(ali, 4242, "Kebaya", march(18), "picked up");

    ASSERT_TRUE(openDetail(ali));
    // Items can arrive after the orders, so the wait is for the item lines as well as the tiles.
    ASSERT_TRUE(TestApp::waitUntil([&] {
        const auto tiles = orderTiles();
        return tiles.size() == 2 && textsOf(tiles[0], "orderTileItemLine").size() == 2;
    }));
    // The order due on the 20th comes before the one due on the 18th, latest first.
    CustomerOrderTile* kurta = orderTiles()[0];
    EXPECT_EQ(textsOf(kurta, "orderTileTitle"), QStringList{"Kurta - Baju"});
    EXPECT_EQ(textsOf(kurta, "orderTileItemLine"), (QStringList{"Kurta - Baju x2", "Sampin - Baju"}));
    EXPECT_EQ(textsOf(kurta, "orderTileStatus"), QStringList{"ORDER STATUS: Ready"});
    EXPECT_EQ(textsOf(kurta, "orderTileDatePlaced"), QStringList{"Date placed: 2024-03-20"});
    EXPECT_EQ(textsOf(kurta, "orderTileDueDate"), QStringList{"Due / fitting date: 2024-03-20"});

    CustomerOrderTile* kebaya = orderTiles()[1];
    EXPECT_EQ(textsOf(kebaya, "orderTileTitle"), QStringList{"Kebaya - Profile #4242"});
    EXPECT_TRUE(textsOf(kebaya, "orderTileItemLine").isEmpty());
}

// Every write to order_items anywhere in the shop delivers the card's items again, and a save writes the
// order too; only a change to the customer's own orders makes the tiles again.
TEST_F(CustomerDetailScreenTest, OrderTilesAreMadeAgainOnlyWhenTheCustomersOwnOrdersChange) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t kurta = addOrder(ali, addProfile(ali, "Baju"), "Kurta", march(20));
    addItem(kurta, "Sampin");
    const std::int64_t bakar = addCustomer("Bakar", "60129876543");
    const std::int64_t jubah = addOrder(bakar, addProfile(bakar, "Jubah"), "Jubah", march(21));
    addItem(jubah, "Serban");
    ASSERT_TRUE(openDetail(ali));
    ASSERT_TRUE(TestApp::waitUntil([&] {
        const auto tiles = orderTiles();
        return tiles.size() == 1 && textsOf(tiles[0], "orderTileItemLine").size() == 1;
    }));
    // A QPointer turns null when its widget is deleted, so the test can tell a tile that was kept
    // from one made again without touching a dead one.
    const QPointer<CustomerOrderTile> tile = orderTiles()[0];

    // Told of each write to order_items after the card, so once it has heard a save the card has too.
    OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
    QObject probe;
    int itemDeliveries = 0;
    db().watchTable<OrderItemSummary>(&probe)->listen([&](const SharedRows<OrderItemSummary>&) { ++itemDeliveries; },
                                         [](std::exception_ptr) {});
    // The first delivery is the present content of the table; the saves are counted from there.
    ASSERT_TRUE(TestApp::waitUntil([&] { return itemDeliveries == 1; }));
    // Changes the other customer's order from one item to two, so the table really changes while
    // nothing on this page does.
    orders.updateOrderWithItems(
        jubah, OrdersCompanion{},
        {{.description = QStringLiteral("Serban")}, {.description = QStringLiteral("Kain")}});
    // The save writes two items but is heard as one delivery.
    ASSERT_TRUE(TestApp::waitUntil([&] { return itemDeliveries == 2; }));
    // Pointers are compared: a tile made again with the same texts would fail here.
    EXPECT_EQ(orderTiles(), std::vector<CustomerOrderTile*>{tile.data()});

    addItem(kurta, "Songkok");
    ASSERT_TRUE(TestApp::waitUntil([&] {
        const auto tiles = orderTiles();
        return tiles.size() == 1 && textsOf(tiles[0], "orderTileItemLine").size() == 2;
    }));
    // The old tile is destroyed, not just hidden beside the new one.
    EXPECT_TRUE(tile.isNull());
}

TEST_F(CustomerDetailScreenTest, LongPressOnAnOrderDeletesItOnlyAfterConfirming) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t baju = addProfile(ali, "Baju");
    const std::int64_t order = addOrder(ali, baju, "Kurta", march(20));
    addItem(order, "Kurta");
    ASSERT_TRUE(openDetail(ali));
    ASSERT_TRUE(TestApp::waitUntil([&] { return orderTiles().size() == 1; }));

    // Cancel goes first and must leave the order in place, because the second round needs it to
    // delete.
    for (const char* answer : {"confirmCancel", "confirmAccept"}) {
        // The tile is looked up in each round and not kept, since a change of the orders may have
        // replaced it.
        longPress(orderTiles().at(0));
        ASSERT_TRUE(chooseMenuEntry("orderActionDelete"));
        auto* dialog = waitFor<QDialog>("confirmationDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("confirmTitle")->text(), "Delete order");
        EXPECT_EQ(dialog->findChild<QLabel*>("confirmMessage")->text(),
                  QStringLiteral("Delete order %1? This cannot be undone.").arg(order));
        dialog->findChild<QAbstractButton*>(answer)->click();
        EXPECT_TRUE(waitGone("confirmationDialog"));
        if (QLatin1String(answer) == QLatin1String("confirmCancel")) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM orders WHERE id = ?;", order), 1);
        }
    }
    ASSERT_TRUE(TestApp::waitUntil([&] { return orderTiles().empty(); }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM orders WHERE id = ?;", order), 0);
    // Deleting an order must take its items along, or rows without an order would stay behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM order_items WHERE order_id = ?;", order), 0);
    EXPECT_TRUE(app.find<QLabel>("ordersEmpty")->isVisible());
}

TEST_F(CustomerDetailScreenTest, ProfilesShowGenderAndDeleteWithTheLinkedOrdersWarning) {
    const std::int64_t ali = addCustomer("Ali");
    // Stored with blanks and in capitals, and shown as "Male": the subtitle tidies the value.
    const std::int64_t baju = addProfile(ali, "Baju", "  MALE ");
    addProfile(ali, "Kebaya", "Unspecified");
    // The 20th, 21st and 22nd make the three orders that the warning has to count.
    for (int day = 20; day < 23; ++day) {
        addOrder(ali, baju, "Kurta", march(day));
    }
    ASSERT_TRUE(openDetail(ali));
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownTexts("profileTileTitle").size() == 2; }));
    EXPECT_EQ(shownTexts("profileTileTitle"), (QStringList{"Baju", "Kebaya"}));
    EXPECT_EQ(shownTexts("profileTileSubtitle"), (QStringList{"Male", "Unspecified"}));
    EXPECT_FALSE(app.find<QLabel>("profilesEmpty")->isVisible());

    // Collected anew at each use, in the order of the tiles: 0 is Baju, 1 is Kebaya.
    const auto deleteButtons = [&] {
        std::vector<QToolButton*> buttons;
        for (QToolButton* button : app.window().findChildren<QToolButton*>("profileDelete")) {
            if (button->isVisible()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    };
    // Kebaya has no orders: no warning.
    deleteButtons().at(1)->click();
    auto* dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmTitle")->text(), "Delete measurement profile");
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmMessage")->text(), "Delete Kebaya? This cannot be undone.");
    // Without linked orders the warning label is not made at all, so its absence is checked and
    // not its text.
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmWarning"), nullptr);
    dialog->findChild<QAbstractButton*>("confirmCancel")->click();
    ASSERT_TRUE(waitGone("confirmationDialog"));

    deleteButtons().at(0)->click();
    dialog = waitFor<QDialog>("confirmationDialog");
    ASSERT_NE(dialog, nullptr);
    auto* warning = dialog->findChild<QLabel*>("confirmWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(
        warning->text(),
        "Warning: This profile is linked to 3 order(s). If deleted, those orders will lose profile linkage "
        "until you assign another profile.");
    dialog->findChild<QAbstractButton*>("confirmAccept")->click();
    // The tile goes when the card hears of the deletion, so this wait comes before the tables are
    // read.
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownTexts("profileTileTitle") == QStringList{"Kebaya"}; }));
    // The orders stay and keep the deleted profile's id.
    EXPECT_EQ(count("SELECT COUNT(*) FROM orders WHERE profile_id = ?;", baju), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM measurement_profiles WHERE id = ?;", baju), 0);
}

}  // namespace
