#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/CardLinesDelegate.h"
#include "orders/list/CustomerOrderCardText.h"
#include "ui/models/LiveQueryModel.h"

class OrderCardLookups;

// The cards of a customer's own orders page: garment and profile, item lines, status, the dates, and
// the total and balance, red for overdue work.
class CustomerOrderCardDelegate : public CardLinesDelegate {
    Q_OBJECT
public:
    // Texts in the language of the context widget.
    CustomerOrderCardDelegate(const LiveQueryModel<OrderSummary>& orders, const OrderCardLookups& lookups,
                              const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;
    CustomerOrderCardText textOf(const QModelIndex& index) const;

protected:
    CardLines makeCard(const QModelIndex& index) const override;

private:
    const LiveQueryModel<OrderSummary>& orders_;
    const OrderCardLookups& lookups_;
    bool malay_;
};
