#include "orders/list/OrderCardDelegate.h"

#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderCardText.h"
#include "orders/list/OrderRangeFilter.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"

OrderCardDelegate::OrderCardDelegate(const LiveQueryModel<Order>& orders, const OrderCardLookups& lookups,
                                     Place place, const QWidget* context)
    : CardLinesDelegate(place == Place::ordersList, nullptr),
      orders_(orders),
      lookups_(lookups),
      place_(place),
      malay_(isMalay(context)) {}

std::vector<TileDelegate::Button> OrderCardDelegate::buttonsOf(const QModelIndex&) const {
    return {labelledInvoiceButton(malay_)};
}

CardLines OrderCardDelegate::makeCard(const QModelIndex& index) const {
    const Order& order = orders_.rowAt(index.row());
    return linesOf(orderCardText({order, lookups_.itemsOf(order.id), lookups_.customerName(order.customerId),
                                  lookups_.profileLabels()},
                                 malay_, today()));
}

CardLines OrderCardDelegate::measuredCard(const QModelIndex& index) const {
    const Order& order = orders_.rowAt(index.row());
    const OrderCardSource source{order, lookups_.itemsOf(order.id), std::nullopt, lookups_.profileLabels()};
    // Only the profile line may wrap; the other lines are counted, not worded.
    OrderCardText text{.profileLine = orderCardProfileLine(source, malay_), .overdue = isOverdueOn(order, today())};
    text.itemLines = QStringList(orderCardItemLineCount(source, malay_, text.profileLine));
    return linesOf(text);
}

CardLines OrderCardDelegate::linesOf(const OrderCardText& text) const {
    CardLines card{
        .lines = {{.text = text.title, .weight = QFont::Bold}, {.text = text.profileLine, .maxLines = 2}},
        .overdue = text.overdue};
    for (const QString& line : text.itemLines) {
        card.lines.push_back({.text = line, .small = true, .colour = CardLine::Colour::grey});
    }
    card.lines.push_back({.text = text.statusLine});
    CardLine due{.text = text.dueLine};
    if (text.overdue) {
        due.weight = place_ == Place::ordersList ? QFont::Bold : QFont::DemiBold;
        due.colour = CardLine::Colour::warning;
    }
    card.lines.push_back(due);
    return card;
}

OrderCardListView* makeOrderCards(ProviderScope& scope, LiveQueryModel<Order>* orders,
                                  OrderCardDelegate::Place place, QWidget* parent) {
    OrdersRepository& repository = scope.read(ordersRepositoryProvider);
    auto* lookups = new OrderCardLookups(&scope.read(customersRepositoryProvider),
                                         scope.read(measurementProfilesRepositoryProvider), repository,
                                         OrderCardLookups::Items::ofEveryOrder, nullptr);
    auto* cards = new OrderCardListView(repository, orders, lookups,
                                        new OrderCardDelegate(*orders, *lookups, place, parent), parent);
    invoiceFromCards(scope, cards, [cards](const QModelIndex& index) {
        const Order& order = cards->orderAt(index);
        // The customer the card names is the live row of that id, so the flow reads it afresh.
        return InvoiceRequest{
            .order = order, .customerId = order.customerId, .missingSettings = MissingSettingsNotice::dialog};
    });
    return cards;
}
