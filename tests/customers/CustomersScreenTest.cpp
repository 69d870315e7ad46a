/*
 * Drives the customers screen inside the test app and checks what a user would see there: the
 * tiles with their subtitles, buttons and menus, and the notes that stand in for the list while it
 * is empty, unreadable or loading. The tests store rows through the fixture's helpers, the
 * repositories or raw SQL, move with go(), and read the tiles back through a list probe. Writes
 * reach the list through change reports and later turns of the event loop, so tile checks mostly
 * poll with a time limit. Raw SQL therefore has to name the table it touched.
 */
#include "customers/CustomerScreensFixture.h"

#include "customers/CustomerDetailScreen.h"
#include "customers/CustomerSearchQuery.h"
#include "data/CustomersRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "platform/Location.h"
#include "support/CustomerListProbe.h"
#include "support/WorkerGate.h"
#include "ui/widgets/LoadingNote.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

class CustomersScreenTest : public CustomerScreensFixture {
protected:
    QStringList shownNames() { return list.names(); }
    // New tiles show on the next turn of the event loop.
    bool shows(const QStringList& names) {
        // Compares the whole list in order, so a missing, extra or misplaced tile fails alike. The
        // wait ends after a second, and the caller then sees false.
        return TestApp::waitUntil([&] { return shownNames() == names; }, 1000);
    }
    QString subtitleOf(const QString& name) { return list.subtitleOf(name); }
    bool visible(const char* objectName) {
        // A widget that was never created counts as not visible, so a negative check passes for a
        // hidden widget and for an absent one.
        auto* widget = app.find<QWidget>(QString::fromLatin1(objectName));
        return widget && widget->isVisible();
    }
    QLineEdit* search() { return app.find<QLineEdit>(QStringLiteral("customerSearch")); }

    // Built from the base fixture's app, which already exists when the members of this class are
    // initialised.
    CustomerListProbe list{app};
};

TEST_F(CustomersScreenTest, ContentFollowsTheCustomersAndTheSearch) {
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return visible("customersEmpty"); }));
    EXPECT_EQ(labelText("customersEmpty"), "No customers yet. Tap + to add one.");
    // With no customers and no search text there is nothing to filter, so the field stays away
    // until the first customer arrives.
    EXPECT_FALSE(visible("customerSearch"));

    const std::int64_t ali = addCustomer("Ali");
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownNames() == QStringList{"Ali"}; }));
    EXPECT_TRUE(visible("customerSearch"));
    EXPECT_TRUE(visible("customerSearchHint"));
    EXPECT_EQ(labelText("customerSearchHint"), "Tap on a customer to view Measurement Profiles");

    // Blanks only: every customer, with the hint and without the no-match text.
    search()->setText("   ");
    EXPECT_TRUE(shows({"Ali"}));
    EXPECT_TRUE(visible("customerSearchHint"));
    EXPECT_FALSE(visible("customersNoMatch"));

    search()->setText("zz");
    // Read without a wait, unlike the tiles after a new search: the notes and the emptied list
    // must have followed by the time setText returns.
    EXPECT_TRUE(visible("customersNoMatch"));
    EXPECT_EQ(labelText("customersNoMatch"), "No customers match your search.");
    EXPECT_FALSE(visible("customerSearchHint"));
    EXPECT_TRUE(shownNames().empty());

    // The last customer goes while a search remains: the field stays with the no-match text; clearing
    // it leaves only the empty text.
    app.scope().read(customersRepositoryProvider).deleteCustomer(ali);
    // This wait covers the repository only; the page may still be showing the state from before
    // the delete.
    ASSERT_TRUE(TestApp::waitUntil(
        [&] { return app.scope().read(customersRepositoryProvider).getAllCustomers().empty(); }));
    // Lets the page catch up. The field and the no-match text were visible before the delete too,
    // so waiting for them would succeed at once and prove nothing.
    runUntilIdle();
    EXPECT_TRUE(visible("customerSearch"));
    EXPECT_TRUE(visible("customersNoMatch"));
    search()->clear();
    EXPECT_TRUE(visible("customersEmpty"));
    EXPECT_FALSE(visible("customerSearch"));
    // The search text also lives in a provider outside the widget. Clearing the field must reach
    // it, or the old filter would come back with the next visit.
    EXPECT_EQ(app.scope().read(customerSearchQueryProvider).state(), "");
}

TEST_F(CustomersScreenTest, AListThatCannotBeReadSaysSoInsteadOfLookingEmpty) {
    // The customers, or the profiles or orders their tiles count: each failure makes the list unread.
    for (const char* table : {"customers", "measurement_profiles", "orders"}) {
        // Names the table of the current pass in a failure message, since all three passes run the
        // same checks.
        SCOPED_TRACE(table);
        addCustomer("Ali");
        ASSERT_TRUE(go("/customers"));
        ASSERT_TRUE(shows({"Ali"}));
        // The rename makes queries of this table fail but keeps its rows, so renaming it back
        // restores the list without storing anything again.
        db().connection().execute(QStringLiteral("ALTER TABLE %1 RENAME TO broken;").arg(table));
        // The rename goes straight to the connection and names no table to report, so the report
        // that makes the page read again is given by hand.
        db().changeReports().noteReset({QString::fromLatin1(table)});

        ASSERT_TRUE(TestApp::waitUntil([&] {
            auto* failure = app.find<QLabel>("listReadFailure");
            return failure && failure->isVisible();
        }));
        EXPECT_EQ(labelText("listReadFailure"), "This list could not be read.");
        EXPECT_FALSE(app.find<QLabel>("customersEmpty")->isVisible());
        EXPECT_FALSE(app.find<QWidget>("customerList")->isVisible());

        db().connection().execute(QStringLiteral("ALTER TABLE broken RENAME TO %1;").arg(table));
        // The same report after the repair: the page must recover by itself while it stays open,
        // without a new visit.
        db().changeReports().noteReset({QString::fromLatin1(table)});
        EXPECT_TRUE(shows({"Ali"}));
        EXPECT_FALSE(app.find<QLabel>("listReadFailure")->isVisible());
        // Reported like every write of the program: queries of whole tables follow the reports.
        db().execute(QStringLiteral("DELETE FROM customers;"), {}, QStringLiteral("customers"));
        // Leaves the page, so that the next pass opens it anew from a readable database.
        go("/");
    }
}

// A large shop's customers are read on a worker; meanwhile the page must not claim there are none.
TEST_F(CustomersScreenTest, ALargeShopSaysItsCustomersAreLoadingUntilTheyArrive) {
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t baju = addProfile(ali, "Baju");
    addOrder(ali, baju, "Kurta", QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    db().endLiveQueries();  // so the page reads the tables itself, not the rows the dashboard keeps
    auto gate = std::make_shared<WorkerGate>();
    // A threshold of one row sends even this tiny shop to the worker. The hook runs after the
    // read, so the rows are already fetched but not yet delivered while the gate holds. It
    // captures the shared pointer by value, which keeps the gate alive for as long as the worker
    // may call it.
    db().workerReads() = {.fromRows = 1, .afterRead = [gate] { gate->pass(); }};
    // Has to come before the page opens; otherwise the read could pass the gate before the loading
    // state is looked at.
    gate->hold();
    // A failed check must not leave the worker waiting, nor the test's end with it.
    const auto release = qScopeGuard([gate] { gate->open(); });

    ASSERT_TRUE(go("/customers"));
    // From here on the worker is known to be stopped after its read, so the checks below see the
    // loading state and not the moment before it.
    ASSERT_TRUE(TestApp::waitUntil([&] { return gate->reached(); }));
    // Gives a page that wrongly takes "nothing yet" for "no customers" the turns it needs to show
    // that, before the negative checks.
    runEventTurns();
    EXPECT_FALSE(visible("customersEmpty"));
    EXPECT_FALSE(visible("customerSearch"));
    auto* loading = app.find<LoadingNote>("customersLoading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->text(), "Loading customers…");

    gate->open();
    ASSERT_TRUE(shows({"Ali"}));
    EXPECT_FALSE(visible("customersLoading"));
    EXPECT_FALSE(visible("customersEmpty"));
    // The counts come with the first delivery: the wait above asks for the name alone, and the
    // subtitle is read right after it.
    EXPECT_EQ(subtitleOf("Ali"), "1 profile • 1 active order");
}

TEST_F(CustomersScreenTest, TheContextMenuOpensAtThePointerAndNamesItsCustomer) {
    addCustomer("Siti & Aminah");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(shows({"Siti & Aminah"}));
    TileListView* view = list.list();
    // A point inside the first tile, 40 right of and 12 below its corner, in the coordinates of
    // the viewport, which is also where the event is sent.
    const QPoint at = view->visualRect(view->model()->index(0, 0)).topLeft() + QPoint(40, 12);
    struct Case {
        const char* how;
        QContextMenuEvent::Reason reason;
    };
    // Both events carry the same position. Only the mouse case may use it; the menu key must open
    // the menu at the centre of the current row, wherever the pointer is.
    for (const Case& c : {Case{"right click", QContextMenuEvent::Mouse}, Case{"menu key", QContextMenuEvent::Keyboard}}) {
        SCOPED_TRACE(c.how);
        // The keyboard case takes its tile from the current index, so one has to be set before the
        // event is sent.
        view->setCurrentIndex(view->model()->index(0, 0));
        QContextMenuEvent event(c.reason, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &event);
        // sendEvent delivers the event directly, so the handler has run by the time the menu is
        // looked for.
        QMenu* menu = openContextMenu();
        ASSERT_NE(menu, nullptr);
        const QPoint expected = c.reason == QContextMenuEvent::Mouse
                                    ? view->viewport()->mapToGlobal(at)
                                    : view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
        EXPECT_EQ(menu->pos(), expected);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            // A separator is an action as well, but it carries no entry to compare.
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        // "&" doubled shows as itself.
        EXPECT_EQ(texts, QStringList({"Siti && Aminah", "Edit customer", "Delete customer"}));
        QTest::keyClick(menu, Qt::Key_Escape);
        // The popup must be gone before the next pass, which would otherwise find the old menu and
        // check that one.
        ASSERT_TRUE(TestApp::waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    }
    // The same entries as before: edit opens the customer's dialog.
    ASSERT_TRUE(list.longPress("Siti & Aminah"));
    ASSERT_TRUE(chooseMenuEntry("customerActionEdit"));
    EXPECT_NE(waitFor<QDialog>("customerDialog"), nullptr);
}

TEST_F(CustomersScreenTest, TilesCountProfilesAndActiveOrdersAndTheSearchFilters) {
    const QDateTime due(QDate(2024, 5, 1), QTime(12, 0));
    const std::int64_t ali = addCustomer("Ali", "60123456789", "ali@example.com");
    // The phone, the address and the fifth value of the next customer are there for the searches
    // at the end of the test, not for the counts.
    const std::int64_t salina = addCustomer("Salina", "6019-888 7777", std::nullopt, "Jalan Ampang");
    addCustomer("Mei Ling", "60177777777", std::nullopt, std::nullopt, "secret word");
    const std::int64_t baju = addProfile(ali, "Baju");
    // Of Ali's three orders only "ready" counts as active. "picked up" and "Cancelled" do not, the
    // latter in spite of its capital letter, which leaves 1 active order.
    addOrder(ali, baju, "Kurta", due, "ready");
    addOrder(ali, baju, "Kurta", due, "picked up");
    addOrder(ali, baju, "Kurta", due, "Cancelled");
    for (int i = 0; i < 3; ++i) {
        addProfile(salina, QStringLiteral("P%1").arg(i));
    }
    // Both orders name a profile that belongs to Ali. They still count for Salina, because an
    // order counts for its own customer and not for the owner of its profile.
    addOrder(salina, baju, "Kebaya", due, "new");
    addOrder(salina, baju, "Kebaya", due, "in progress");

    ASSERT_TRUE(go("/customers"));
    // Waits for a subtitle as well as for three names, so that the counts are in before they are
    // compared.
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return shownNames().size() == 3 && subtitleOf("Salina").startsWith("3"); }));
    // The order in which the customers were added; sorting by name would put Mei Ling before
    // Salina.
    EXPECT_EQ(shownNames(), (QStringList{"Ali", "Salina", "Mei Ling"}));
    EXPECT_EQ(subtitleOf("Ali"), "1 profile • 1 active order");
    EXPECT_EQ(subtitleOf("Salina"), "3 profiles • 2 active orders");
    EXPECT_EQ(subtitleOf("Mei Ling"), "0 profiles • 0 active orders");

    // Case does not matter and a match may start inside a word: "ALI" finds Ali and also sALIna.
    // The other queries hit a phone, an address and an email. "secret" stands in Mei Ling's fifth
    // value, which the search leaves out, so it finds nobody, and the empty query brings everyone
    // back.
    const std::pair<const char*, QStringList> searches[] = {
        {"ALI", {"Ali", "Salina"}}, {"019-888", {"Salina"}}, {"ampang", {"Salina"}},
        {"EXAMPLE", {"Ali"}},       {"secret", {}},          {"", {"Ali", "Salina", "Mei Ling"}},
    };
    for (const auto& [query, expected] : searches) {
        search()->setText(QString::fromUtf8(query));
        EXPECT_TRUE(shows(expected)) << query << ": " << shownNames().join(", ").toStdString();
    }
}

TEST_F(CustomersScreenTest, ContactButtonOnlyWhenAPhoneIsStored) {
    addCustomer("With phone");
    // A phone of blanks counts as stored, so this tile keeps its contact button; just the empty
    // text goes without one.
    addCustomer("Blank phone", "           ");
    // The phone rule of the data store keeps "" out; an older file can still hold one.
    db().execute("INSERT INTO customers (full_name, phone) VALUES ('No phone', '');", {}, "customers");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownNames().size() == 3; }));
    for (const QString& name : shownNames()) {
        EXPECT_EQ(list.hasButton(name, "customerContact"), name != "No phone") << name.toStdString();
        EXPECT_TRUE(list.hasButton(name, "customerEdit"));
        EXPECT_TRUE(list.hasButton(name, "customerAddOrder"));
    }
}

TEST_F(CustomersScreenTest, SearchTextSurvivesLeavingTheScreen) {
    addCustomer("Ali");
    addCustomer("Salina");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownNames().size() == 2; }));
    // Typed key by key like a user would, so the text passes through the field's own input
    // handling.
    QTest::keyClicks(search(), "sal");
    EXPECT_TRUE(shows({"Salina"}));

    ASSERT_TRUE(go("/"));
    auto* dockCustomers = waitFor<QAbstractButton>("dockCustomers");
    ASSERT_NE(dockCustomers, nullptr);
    dockCustomers->click();
    ASSERT_TRUE(app.waitForLocation("/customers"));
    // The returning page must filter at once by the kept text. The next check makes sure the field
    // shows that text too, as a filtered list under an empty field would look like lost customers.
    ASSERT_TRUE(TestApp::waitUntil([&] { return shownNames() == QStringList{"Salina"}; }));
    EXPECT_EQ(search()->text(), "sal");
}

TEST_F(CustomersScreenTest, TappingACustomerPushesItsDetailWithTheNameEncoded) {
    // Blank, "&", "#" and "%" all have a meaning of their own in a location: unencoded, "&" would
    // end the name and "#" would cut off the rest.
    const QString name = QStringLiteral("Tan & Sons #1 100%");
    const std::int64_t id = addCustomer(name);
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(list.waitForTile(name));
    ASSERT_TRUE(list.click(name));

    const QString location =
        Location::build(QStringLiteral("/customers/%1/profiles").arg(id), {{"name", name}});
    // Pins the encoded text itself. The wait below compares with the same builder's result and
    // would not notice an encoding that is wrong on both sides.
    EXPECT_EQ(location,
              QStringLiteral("/customers/%1/profiles?name=Tan%20%26%20Sons%20%231%20100%25").arg(id));
    ASSERT_TRUE(app.waitForLocation(location));
    // The detail lies on top of the list instead of replacing it, hence two pages.
    EXPECT_EQ(app.router().pageCount(), 2);
    auto* detail = app.find<CustomerDetailScreen>(QStringLiteral("customerDetailScreen"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->customerId(), id);
    // The name comes back decoded exactly once; decoding twice would damage the "100%" at its end.
    EXPECT_EQ(detail->name(), std::optional<QString>(name));

    // Back on the pushed detail goes home, not to the list below it.
    app.router().handleBackRequest();
    EXPECT_TRUE(app.waitForLocation("/"));
}

// A save repaints the one customer whose numbers it changed; the list is never rebuilt.
TEST_F(CustomersScreenTest, SavingAnOrderUpdatesOneRowAndResetsNothing) {
    const QDateTime due(QDate(2024, 5, 1), QTime(12, 0));
    std::vector<std::int64_t> ids;
    // Thirty rows in the order of adding, so "Customer 7" sits in row 7, and an update of more
    // than this row shows in the recorded range.
    for (int i = 0; i < 30; ++i) {
        ids.push_back(addCustomer(QStringLiteral("Customer %1").arg(i)));
    }
    const std::int64_t profile = addProfile(ids[7], "Baju");
    const std::int64_t order = addOrder(ids[7], profile, "Kurta", due, "new");
    ASSERT_TRUE(go("/customers"));
    // The first load must be over before the signals are connected, or its own changes would be
    // recorded as well.
    ASSERT_TRUE(TestApp::waitUntil([&] { return subtitleOf("Customer 7") == "1 profile • 1 active order"; }));

    const QAbstractItemModel* model = list.list()->model();
    QStringList sent;
    // Declared after the list it records into, so it is destroyed first and its connections end
    // while that list still exists.
    const QObject observer;
    QObject::connect(model, &QAbstractItemModel::dataChanged, &observer,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         sent << QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row());
                     });
    // A reset, a layout change, an inserted or a removed row leaves the same word behind, and one
    // such word is enough to fail the comparison at the end.
    const auto structure = [&] { sent << "structure"; };
    QObject::connect(model, &QAbstractItemModel::modelReset, &observer, structure);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &observer, structure);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &observer, structure);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &observer, structure);
    app.scope()
        .read(ordersRepositoryProvider)
        .updateOrderWithItems(order, OrdersCompanion{.status = QStringLiteral("cancelled")},
                              {OrderItemInput{.description = "Kurta", .lineTotal = 100}});
    ASSERT_TRUE(
        TestApp::waitUntil([&] { return subtitleOf("Customer 7") == "1 profile • 0 active orders"; }));
    // The subtitle may be right before all signals have been sent. Running on until idle also
    // catches a second, needless repaint.
    runUntilIdle();
    EXPECT_EQ(sent, QStringList{"changed 7-7"});
}

// The numbers follow each kind of write while the list shows, also writes that change no number.
TEST_F(CustomersScreenTest, CountsFollowEveryWriteToProfilesAndOrders) {
    const QDateTime due(QDate(2024, 5, 1), QTime(12, 0));
    const std::int64_t ali = addCustomer("Ali");
    const std::int64_t siti = addCustomer("Siti");
    addCustomer("Mei");
    const std::int64_t first = addProfile(ali, "Baju");
    const std::int64_t kept = addProfile(ali, "Kurung");
    ASSERT_TRUE(go("/customers"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return subtitleOf("Ali") == "2 profiles • 0 active orders"; }));

    OrdersRepository& orders = app.scope().read(ordersRepositoryProvider);
    MeasurementProfilesRepository& profiles = app.scope().read(measurementProfilesRepositoryProvider);
    // Set by the third write below and used by the later ones, so the writes depend on running in
    // the order of the table.
    std::int64_t order = 0;
    // Captures the id by reference: it is still 0 when the table is built and is read only when a
    // write runs.
    const auto saveOrder = [&](OrdersCompanion change) {
        orders.updateOrderWithItems(order, change,
                                    {OrderItemInput{.description = "Kurta", .lineTotal = 100}});
    };
    struct Write {
        const char* what;
        std::function<void()> write;
        QStringList subtitles;  // of Ali, Siti, Mei
    };
    // The subtitles add up from row to row, starting at Ali's two profiles. A write put in, left
    // out or moved changes what the rows after it must expect.
    const Write writes[] = {
        {"a profile added",
         [&] { addProfile(ali, "Jubah"); },
         {"3 profiles • 0 active orders", "0 profiles • 0 active orders", "0 profiles • 0 active orders"}},
        {"a profile deleted",
         [&] { profiles.deleteProfile(first); },
         {"2 profiles • 0 active orders", "0 profiles • 0 active orders", "0 profiles • 0 active orders"}},
        {"an active order",
         [&] { order = addOrder(siti, kept, "Kurta", due, "new"); },
         {"2 profiles • 0 active orders", "0 profiles • 1 active order", "0 profiles • 0 active orders"}},
        {"an order saved without a new status",
         [&] { saveOrder(OrdersCompanion{.garmentType = QStringLiteral("Kebaya")}); },
         {"2 profiles • 0 active orders", "0 profiles • 1 active order", "0 profiles • 0 active orders"}},
        {"picked up",
         [&] { saveOrder(OrdersCompanion{.status = QStringLiteral("picked up")}); },
         {"2 profiles • 0 active orders", "0 profiles • 0 active orders", "0 profiles • 0 active orders"}},
        {"active again",
         [&] { saveOrder(OrdersCompanion{.status = QStringLiteral("ready")}); },
         {"2 profiles • 0 active orders", "0 profiles • 1 active order", "0 profiles • 0 active orders"}},
        {"moved to another customer",
         [&] { saveOrder(OrdersCompanion{.customerId = ali}); },
         {"2 profiles • 1 active order", "0 profiles • 0 active orders", "0 profiles • 0 active orders"}},
        {"a cancelled order",
         [&] { addOrder(siti, kept, "Kurta", due, "Cancelled"); },
         {"2 profiles • 1 active order", "0 profiles • 0 active orders", "0 profiles • 0 active orders"}},
        {"more orders at once than are read one by one",
         [&] {
             // One transaction, so that the 250 orders arrive as a single change and not as 250
             // small ones.
             Transaction transaction = db().beginTransaction();
             for (int i = 0; i < 250; ++i) {
                 // Even numbers go to Ali and odd ones to Siti, 125 each. Ali already had the
                 // order moved to her, so she shows 126, and 125 again once that order is deleted.
                 addOrder(i % 2 ? siti : ali, kept, "Kurta", due, "new");
             }
             transaction.commit();
         },
         {"2 profiles • 126 active orders", "0 profiles • 125 active orders",
          "0 profiles • 0 active orders"}},
        {"an order deleted",
         [&] { orders.deleteOrder(order); },
         {"2 profiles • 125 active orders", "0 profiles • 125 active orders",
          "0 profiles • 0 active orders"}},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.what);
        write.write();
        const auto subtitles = [&] {
            return QStringList{subtitleOf("Ali"), subtitleOf("Siti"), subtitleOf("Mei")};
        };
        // On a timeout the message shows the subtitles as they stand then, next to the name of the
        // write.
        EXPECT_TRUE(TestApp::waitUntil([&] { return subtitles() == write.subtitles; }))
            << subtitles().join(" | ").toStdString();
    }

    // A customer deleted takes its profiles and orders along; the others keep their numbers.
    app.scope().read(customersRepositoryProvider).deleteCustomer(ali);
    ASSERT_TRUE(shows({"Siti", "Mei"}));
    // These orders name a profile of the deleted customer and still remain, because they belong to
    // Siti.
    EXPECT_EQ(subtitleOf("Siti"), "0 profiles • 125 active orders");
    EXPECT_EQ(subtitleOf("Mei"), "0 profiles • 0 active orders");
}

TEST_F(CustomersScreenTest, DrawerLeadsToTheCustomers) {
    auto* menu = waitFor<QToolButton>("appBarMenu");
    ASSERT_NE(menu, nullptr);
    menu->click();
    auto* entry = waitFor<QAbstractButton>("drawerCustomers");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Customers");
    entry->click();
    EXPECT_TRUE(app.waitForLocation("/customers"));
    // Choosing an entry must also close the drawer, which would otherwise stay open over the new
    // page.
    EXPECT_TRUE(waitGone("appDrawer"));
}

}  // namespace
