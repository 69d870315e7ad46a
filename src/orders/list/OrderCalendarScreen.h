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
class LiveQueryModel;

// "/orders/calendar": a month of due days with the number of orders due on each, and below it (or
// beside it, in a wide window) the cards of the chosen day, picked range or window. Starts on this
// month and today, showing the next 7 days; the choices last as long as the page. The month and the
// cards come from the table of every order the other screens share, so opening reads nothing again:
// each order's facts are worked out once and then follow what a save changed, the month counts them
// and a range or window picks its cards from them.
class OrderCalendarScreen : public QWidget {
    Q_OBJECT
public:
    OrderCalendarScreen(ProviderScope& scope, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeCards();
    void showOrders();
    void showMonth();
    void moveMonth(int months);
    void chooseDay(const QDate& day);
    void takeRange();
    void editOrder(const OrderSummary& order);
    void layOut();
    // The facts of the orders delivered last.
    const FactsList<OrderListFacts>& factsOf(const SharedRows<OrderSummary>& orders);

    ProviderScope& scope_;
    QDate focusedMonth_;
    QDate selectedDay_;
    // The day the cards were arranged for: the window starts on it and orders before it are overdue.
    QDate arrangedOn_;

    LiveQueryModel<OrderSummary>* orders_;
    RowFactsCache<OrderSummary, OrderListFacts> facts_;
    CalendarMonthPanel* monthPanel_;
    OrdersRangePanel* rangePanel_;
    QScrollArea* side_;
    QWidget* sideColumn_;
    QFrame* divider_;
    OrderCardListView* cards_;
    QBoxLayout* split_;
};
