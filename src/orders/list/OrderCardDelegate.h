#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/CardLinesDelegate.h"
#include "ui/models/LiveQueryModel.h"

class OrderCardLookups;
struct OrderCardText;

// The order cards of the orders list and of the calendar: the customer, the garment and profile, the
// item lines in small grey type, the status and the due line, red for overdue work.
class OrderCardDelegate : public CardLinesDelegate {
    Q_OBJECT
public:
    // The orders list draws dividers between cards and an overdue due line in bold; the calendar
    // draws no dividers and the line semi-bold.
    enum class Place { ordersList, calendar };

    // Texts in the language of the context widget.
    OrderCardDelegate(const LiveQueryModel<Order>& orders, const OrderCardLookups& lookups, Place place,
                      const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;

protected:
    CardLines makeCard(const QModelIndex& index) const override;
    CardLines measuredCard(const QModelIndex& index) const override;

private:
    CardLines linesOf(const OrderCardText& text) const;

    const LiveQueryModel<Order>& orders_;
    const OrderCardLookups& lookups_;
    Place place_;
    bool malay_;
};

class OrderCardListView;
class ProviderScope;

// The cards of the orders list or the calendar over the orders the model shows, following every
// customer and profile and the items of the orders shown.
OrderCardListView* makeOrderCards(ProviderScope& scope, LiveQueryModel<Order>* orders,
                                  OrderCardDelegate::Place place, QWidget* parent);
