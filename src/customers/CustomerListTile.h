#pragma once

#include "data/tables/CustomersTable.h"
#include "ui/widgets/ClickableTile.h"

// "3 profiles • 2 active orders", in English in both languages.
QString customerTileSubtitle(int profileCount, int activeOrderCount);

// One customer in the customer list: name, counts and the add-order, contact and edit buttons. A click opens
// the customer, the context menu (right click or the menu key, the desktop's long press) asks for the
// customer's actions.
class CustomerListTile : public ClickableTile {
    Q_OBJECT
public:
    CustomerListTile(const Customer& customer, int profileCount, int activeOrderCount, QWidget* parent);

    const Customer& customer() const { return customer_; }

signals:
    void addOrderRequested();
    void contactRequested();
    void editRequested();

private:
    Customer customer_;
};
