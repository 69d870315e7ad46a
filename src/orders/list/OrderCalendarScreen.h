#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/OrderListFacts.h"

#include <QDate>
#include <QWidget>

#include <vector>

class CalendarMonthPanel;
class OrderCardListView;
class OrdersRangePanel;
class OrdersRepository;
class ProviderScope;
class QBoxLayout;
class QFrame;
class QWidget;
class QScrollArea;
template <class Row>
class LiveQuery;
template <class Row>
class LiveQueryModel;
struct OrderDue;

// "/orders/calendar": a month of due days with the number of orders due on each, and below it (or
// beside it, in a wide window) the cards of the chosen day, picked range or window. Starts on this
// month and today, showing the next 7 days; the choices last as long as the page. The month reads
// only the orders due in it, and a chosen day or picked range only its own orders; a window, which
// lifts every overdue order of the shop, follows the whole table the other lists share.
class OrderCalendarScreen : public QWidget {
    Q_OBJECT
public:
    OrderCalendarScreen(ProviderScope& scope, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeCards();
    void showOrders();
    void followMonth();
    void showMonth();
    void moveMonth(int months);
    void chooseDay(const QDate& day);
    void takeRange();
    void editOrder(const OrderSummary& order);
    void layOut();

    ProviderScope& scope_;
    OrdersRepository& repository_;
    QDate focusedMonth_;
    QDate selectedDay_;

    LiveQuery<OrderDue>* monthOrders_ = nullptr;
    std::vector<OrderListFacts> monthFacts_;
    // Whether the shop has any order at all.
    bool anyOrder_ = false;
    LiveQueryModel<OrderSummary>* orders_;
    // Whether the cards follow every order (a window) rather than the orders of a picked range.
    bool followsEveryOrder_ = true;
    // So a save works out the facts of the orders it wrote, not of all.
    RowFactsCache<OrderSummary, OrderListFacts> tableFacts_;
    CalendarMonthPanel* monthPanel_;
    OrdersRangePanel* rangePanel_;
    QScrollArea* side_;
    QWidget* sideColumn_;
    QFrame* divider_;
    OrderCardListView* cards_;
    QBoxLayout* split_;
};
