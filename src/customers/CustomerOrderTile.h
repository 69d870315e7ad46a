#pragma once

#include "customers/CustomerDetailData.h"
#include "data/OrderItemRefs.h"
#include "data/tables/OrdersTable.h"
#include "ui/widgets/ClickableTile.h"

#include <QDateTime>

// One order on the customer detail: title, item lines, status, dates, and a red marking when it is
// overdue, with the invoice button at the right. A click asks to edit the order; the context menu (the
// desktop's long press) asks for the order's actions.
class CustomerOrderTile : public ClickableTile {
    Q_OBJECT
public:
    CustomerOrderTile(const OrderSummary& order, OrderItemRefs items, const ProfileLabels& labels,
                      const QDateTime& today, QWidget* parent);

    bool isOverdue() const { return overdue_; }

signals:
    void invoiceRequested();

private:
    bool overdue_;
};
