/*
 * Checks the heights of order cards against orders kept in the test database. One test compares
 * the delegate with a subclass that measures from all the texts, in two places and at two widths.
 * The other lays a card out before its items have been read and waits for it to grow. Both first
 * wait for the order rows, since the live queries deliver through the event loop; the comparison
 * also waits for names, labels and items, while the growth test relies on the items still being
 * absent.
 */
#include "OrderListScreensFixture.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardDelegate.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderRangeFilter.h"

#include <QStyleOptionViewItem>

namespace {

// Measures each card from all its texts.
class WhollyMeasuredCards : public OrderCardDelegate {
public:
    using OrderCardDelegate::OrderCardDelegate;

protected:
    // The qualified call goes straight to CardLinesDelegate, past the measuring in
    // OrderCardDelegate, so this class gives the height that the quicker way has to match.
    int measuredHeight(const QModelIndex& index, const QFont& listFont, int width) const override {
        return CardLinesDelegate::measuredHeight(index, listFont, width);
    }
};

class OrderCardDelegateTest : public OrderListScreensFixture {};

TEST_F(OrderCardDelegateTest, CardsMeasuredWithoutTheirTextsAreAsTallAsTheirLines) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    // 35 characters three times over make a label of 105, long enough for the profile line to
    // wrap.
    const std::int64_t wide = addProfile(ali, QStringLiteral("Baju raya untuk majlis perkahwinan ").repeated(3));
    const struct {
        const char* name;
        std::int64_t profile;
        QString garment;
        int dueFromToday;
        QStringList items;
    } cases[] = {
        {"no items", baju, QStringLiteral("Kurta"), 1, {}},
        {"an item repeating the profile line", baju, QStringLiteral("Kurta"), 1, {"kurta ", "Sampin"}},
        {"items that only begin like it", baju, QStringLiteral("Kurta"), 2, {"Kurtas", "Kurta Moden"}},
        {"a profile line that wraps", wide, QStringLiteral("Kurta"), 2, {"Sampin"}},
        {"overdue work", baju, QStringLiteral("Kurta"), -3, {"Sampin", "Kain", "Tudung"}},
        {"letters beyond ASCII", baju, QStringLiteral("Éclat"), 3, {"éclat", "Kain"}},
    };
    // Ends up as the order of the last case, whose two items the wait further down looks for.
    std::int64_t lastOrder = 0;
    for (const auto& c : cases) {
        lastOrder = addOrder(ali, c.profile, c.garment, day(c.dueFromToday), QStringLiteral("cutting"));
        for (const QString& item : c.items) {
            addItem(lastOrder, item);
        }
    }
    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    LiveQueryModel<OrderSummary> orders(repository.watchAllOrders(nullptr), nullptr);
    OrderCardLookups lookups(repository, OrderCardLookups::Names::followed, nullptr);
    ASSERT_TRUE(TestApp::waitUntil([&] { return orders.rowCount() == int(std::size(cases)); }));
    std::vector<ShownOrder> shown;
    for (int row = 0; row < orders.rowCount(); ++row) {
        const OrderSummary& order = orders.rowAt(row);
        shown.push_back({.id = order.id, .customerId = order.customerId, .profileId = order.profileId});
    }
    lookups.showOrders(shown);
    // The heights depend on looked-up data, so measuring waits for both profile labels, the
    // customer's name and the last order's two items. Measured earlier, the cards could agree
    // merely because their item lines were still missing.
    ASSERT_TRUE(TestApp::waitUntil([&] {
        return orders.rowCount() == int(std::size(cases)) && lookups.profileLabels().size() == 2 &&
               lookups.itemsOf(lastOrder).size() == 2 && lookups.customerName(ali);
    }));
    QWidget context;
    QStyleOptionViewItem option;
    option.font = context.font();
    for (const auto place : {OrderCardDelegate::Place::ordersList, OrderCardDelegate::Place::calendar}) {
        OrderCardDelegate cheaply(orders, lookups, place, &context);
        WhollyMeasuredCards wholly(orders, lookups, place, &context);
        for (int width : {260, 700}) {
            // The list type is spelled out because the two pointers have different types, from
            // which a plain braced list could not deduce one.
            for (CardLinesDelegate* delegate : std::initializer_list<CardLinesDelegate*>{&cheaply, &wholly}) {
                // Both delegates get the same day and width before a size is asked for, so a
                // difference in height can come only from the way of measuring.
                delegate->forgetCards(localToday());
                delegate->setTileWidth(width);
            }
            for (int row = 0; row < orders.rowCount(); ++row) {
                SCOPED_TRACE(cases[row].name);
                SCOPED_TRACE(width);
                const QModelIndex index = orders.index(row);
                EXPECT_EQ(cheaply.sizeHint(option, index).height(), wholly.sizeHint(option, index).height());
            }
        }
    }
}

TEST_F(OrderCardDelegateTest, CardsLaidOutBeforeTheirItemsArriveGrowToTakeThem) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t order = addOrder(ali, addProfile(ali, QStringLiteral("Baju")), QStringLiteral("Kurta"),
                                        day(1), QStringLiteral("cutting"));
    for (const char* item : {"Sampin", "Kain", "Tudung"}) {
        addItem(order, QString::fromLatin1(item));
    }
    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    LiveQueryModel<OrderSummary> orders(repository.watchAllOrders(nullptr), nullptr);
    // The items of the orders shown arrive in a query of their own, once the cards name their orders.
    auto* lookups = new OrderCardLookups(repository, OrderCardLookups::Names::none, nullptr);
    // Waits for the order row alone. Waiting for the items as well would leave no layout without
    // them to compare with.
    ASSERT_TRUE(TestApp::waitUntil([&] { return orders.rowCount() == 1; }));
    OrderCardListView cards(
        repository, &orders, lookups,
        new OrderCardDelegate(orders, *lookups, OrderCardDelegate::Place::ordersList, nullptr), nullptr);
    cards.resize(400, 600);
    cards.show();
    // Lays the rows out at once instead of leaving it to a later turn of the event loop, in which
    // the items could arrive.
    cards.doItemsLayout();
    // Had the items arrived already, the height taken next would be the full one and the card
    // could not grow beyond it.
    ASSERT_TRUE(lookups->itemsOf(order).empty());
    const int withoutItems = cards.visualRect(orders.index(0)).height();

    ASSERT_TRUE(TestApp::waitUntil([&] { return lookups->itemsOf(order).size() == 3; }));
    // A wait of its own, because the view may lay the row out again some turns after the lookups
    // have the items.
    EXPECT_TRUE(
        TestApp::waitUntil([&] { return cards.visualRect(orders.index(0)).height() > withoutItems; }));
}

}  // namespace
