#pragma once

#include "data/tables/OrdersTable.h"

#include <QDialog>

#include <vector>

class OrderChoiceModel;

// The bottom sheet in which the user ticks the orders of one invoice; "Invoice" accepts it and is
// enabled only while an order is ticked.
class GenerateInvoiceSheet : public QDialog {
    Q_OBJECT
public:
    // Takes the model.
    GenerateInvoiceSheet(OrderChoiceModel* orders, QWidget* parent);

    std::vector<OrderSummary> chosenOrders() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    OrderChoiceModel* orders_;
};
