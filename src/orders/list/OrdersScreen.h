#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/OrderListCounts.h"
#include "orders/list/OrderListFacts.h"

#include <QWidget>

class OrderCardListView;
class OrdersRangePanel;
class OrdersSummaryBar;
class ProviderScope;
class StatusFilterBox;
template <class Row>
class LiveQueryModel;

// "/orders": the counts of all orders, the way to the calendar, the date window and status filter, and
// the cards of the orders that pass both, overdue work first. Everything follows the orders,
// customers, profiles and line items as they are saved; the choices last as long as the page.
class OrdersScreen : public QWidget {
    Q_OBJECT
public:
    OrdersScreen(ProviderScope& scope, QWidget* parent);

private:
    QWidget* buildHeader();
    void arrangeCards();
    void showCounts();
    // The facts of the orders delivered; the counts follow them.
    const FactsList<OrderListFacts>& listFacts(const SharedRows<OrderSummary>& orders);
    void openCustomer(const OrderSummary& order);

    LiveQueryModel<OrderSummary>* orders_;
    // So a save works out the facts of the orders it wrote, not of all.
    RowFactsCache<OrderSummary, OrderListFacts> facts_;
    OrderListCounts counts_;
    QDate countedOn_;   // the day counts_ counted overdue orders on
    QDate arrangedOn_;  // the day the cards were arranged on
    OrdersSummaryBar* summary_ = nullptr;
    OrdersRangePanel* rangePanel_ = nullptr;
    StatusFilterBox* statusBox_ = nullptr;
    OrderCardListView* cards_ = nullptr;
};
