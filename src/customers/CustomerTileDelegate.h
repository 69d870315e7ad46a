#pragma once

#include "customers/CustomerCounts.h"
#include "data/tables/CustomersTable.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileDelegate.h"

// Paints one customer of the customer list: the name, "P profiles • A active orders", and the
// buttons add order, contact (only when a phone is stored) and edit.
class CustomerTileDelegate : public TileDelegate {
    Q_OBJECT
public:
    // Texts in the language of the context widget.
    CustomerTileDelegate(const LiveQueryModel<Customer>& customers, const CustomerCounts& counts,
                         const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;
    QString subtitleOf(const QModelIndex& index) const;

protected:
    void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

private:
    const LiveQueryModel<Customer>& customers_;
    const CustomerCounts& counts_;
    Button addOrder_;
    Button contact_;
    Button edit_;
};
