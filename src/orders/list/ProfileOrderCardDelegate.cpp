/*
 * Turns an order row into the lines of a tile and lists the buttons the tile carries. The language
 * is read once, in the constructor. Orders are looked up in the model by row and the model is held
 * by reference, so it must outlive the delegate.
 */
#include "orders/list/ProfileOrderCardDelegate.h"

#include "data/OrderStatus.h"
#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderRangeFilter.h"
#include "ui/l10n/AppLocalizations.h"

ProfileOrderCardDelegate::ProfileOrderCardDelegate(const LiveQueryModel<OrderSummary>& orders,
                                                   const QWidget* context)
    : CardLinesDelegate(false, nullptr), orders_(orders), malay_(isMalay(context)) {}

std::vector<TileDelegate::Button> ProfileOrderCardDelegate::buttonsOf(const QModelIndex&) const {
    // ProfileOrdersScreen compares these keys with the one a button press reports, so a new button
    // needs a branch there too.
    return {invoiceIconButton(malay_),
            {imagesButton, QStringLiteral("image"),
             malay_ ? QStringLiteral("Imej tempahan") : QStringLiteral("Order images")},
            {deleteButton, QStringLiteral("delete"), QString()}};
}

CardLines ProfileOrderCardDelegate::makeCard(const QModelIndex& index) const {
    const OrderSummary& order = orders_.rowAt(index.row());
    const QDate due = dueDayOf(order);
    // Judged against the day on which the card is made, so the same unchanged order can come out
    // overdue a day later.
    const bool overdue = isOverdueOn(order, today());
    CardLine dueLine{.text = due.toString(Qt::ISODate)};
    if (overdue) {
        dueLine.weight = QFont::Bold;
        dueLine.colour = CardLine::Colour::warning;
    }
    return {.lines = {{.text = order.garmentType, .weight = QFont::DemiBold},
                      {.text = orderStatusLabel(order.status, malay_)},
                      dueLine},
            .overdue = overdue};
}
