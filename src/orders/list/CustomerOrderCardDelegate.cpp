/*
 * Turns an order row into the lines of a card: textOf gathers the wording from the row and the
 * lookups, and makeCard gives each line its size, weight and colour for the base class to measure
 * and paint.
 */
#include "orders/list/CustomerOrderCardDelegate.h"

#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderCardLookups.h"
#include "ui/l10n/AppLocalizations.h"

// The model and the lookups are kept as references and must outlive the delegate; the context
// widget is read here for its language and not kept.
CustomerOrderCardDelegate::CustomerOrderCardDelegate(const LiveQueryModel<OrderSummary>& orders,
                                                     const OrderCardLookups& lookups, const QWidget* context)
    : CardLinesDelegate(false, nullptr), orders_(orders), lookups_(lookups), malay_(isMalay(context)) {}

std::vector<TileDelegate::Button> CustomerOrderCardDelegate::buttonsOf(const QModelIndex&) const {
    return {labelledInvoiceButton(malay_)};
}

// Overdue is judged by the day last given to forgetCards, not by the clock.
CustomerOrderCardText CustomerOrderCardDelegate::textOf(const QModelIndex& index) const {
    const OrderSummary& order = orders_.rowAt(index.row());
    return customerOrderCardText(order, lookups_.itemsOf(order.id), lookups_.profileLabels(), malay_,
                                 today());
}

CardLines CustomerOrderCardDelegate::makeCard(const QModelIndex& index) const {
    const CustomerOrderCardText text = textOf(index);
    // The line limit stays at 1 here and in the title and totals, so a card's height follows from
    // its number of lines: two item lines make seven in all.
    const auto small = [](const QString& line, QFont::Weight weight = QFont::Normal) {
        return CardLine{.text = line, .small = true, .weight = weight, .colour = CardLine::Colour::grey};
    };
    CardLines card{.lines = {{.text = text.title, .weight = QFont::DemiBold}}, .overdue = text.overdue};
    for (const QString& line : text.itemLines) {
        card.lines.push_back(small(line));
    }
    card.lines.push_back(small(text.statusLine, QFont::DemiBold));
    card.lines.push_back(small(text.placedLine));
    CardLine due = small(text.dueLine, text.overdue ? QFont::Bold : QFont::Normal);
    if (text.overdue) {
        due.colour = CardLine::Colour::warning;
    }
    card.lines.push_back(due);
    card.lines.push_back({.text = text.totalsLine});
    return card;
}
