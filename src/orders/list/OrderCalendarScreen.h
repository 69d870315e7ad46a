#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/OrderListFacts.h"

#include <QDate>
#include <QWidget>

class CalendarMonthPanel;
class OrderCardListView;
class OrdersRangePanel;
class ProviderScope;
class QBoxLayout;
class QFrame;
class QWidget;
class QScrollArea;
template <class Row>
class LiveQueryModel;

// "/orders/calendar": a month of due days with the number of orders due on each, and below it (or
// beside it, in a wide window) the cards of the chosen day, picked range or window. Starts on this
// month and today, showing the next 7 days; the choices last as long as the page.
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
    void editOrder(const Order& order);
    void layOut();

    ProviderScope& scope_;
    QDate focusedMonth_;
    QDate selectedDay_;

    LiveQueryModel<Order>* orders_;
    // So a save works out the days of the orders it wrote, not of all.
    RowFactsCache<Order, OrderListFacts> facts_;
    CalendarMonthPanel* monthPanel_;
    OrdersRangePanel* rangePanel_;
    QScrollArea* side_;
    QWidget* sideColumn_;
    QFrame* divider_;
    OrderCardListView* cards_;
    QBoxLayout* split_;
};
