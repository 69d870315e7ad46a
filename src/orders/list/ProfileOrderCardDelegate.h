#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/CardLinesDelegate.h"
#include "ui/models/LiveQueryModel.h"

// The tiles of a profile's orders page: the garment type over the status and the due date, red for
// overdue work, with the order's buttons at the right.
class ProfileOrderCardDelegate : public CardLinesDelegate {
    Q_OBJECT
public:
    static inline const QString imagesButton = QStringLiteral("profileOrderImages");
    static inline const QString deleteButton = QStringLiteral("profileOrderDelete");

    // Texts in the language of the context widget.
    ProfileOrderCardDelegate(const LiveQueryModel<OrderSummary>& orders, const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;

protected:
    CardLines makeCard(const QModelIndex& index) const override;

private:
    const LiveQueryModel<OrderSummary>& orders_;
    bool malay_;
};
