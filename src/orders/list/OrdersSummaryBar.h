#pragma once

#include "orders/list/OrderListCounts.h"

#include <QFrame>

class QLabel;

// Active, completed and overdue orders side by side in one rounded box.
class OrdersSummaryBar : public QFrame {
    Q_OBJECT
public:
    explicit OrdersSummaryBar(QWidget* parent);

    void showCounts(const OrderListCounts& counts);

private:
    QLabel* active_;
    QLabel* completed_;
    QLabel* overdue_;
};
