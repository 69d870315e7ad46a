#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <vector>

// The floors of the orders list and the calendar, written the plainest way from where the program
// stands when the user opens either from the dashboard: its window shown, every order's row in memory
// (the dashboard read the whole table), the customers' names, items and labels not (each screen reads
// those of the cards it lays out). Read with the sqlite3 calls alone, shown by bare widgets. Statuses
// as the shop files store them: lower case.

// The columns of an order the two screens filter, sort, count and name it by.
struct PlainOrder {
    qint64 id = 0;
    qint64 customerId = 0;
    qint64 dueDate = 0;  // Unix seconds
    QString status;
};

// The program's state before the user opens a screen, reached before a floor's timing starts: a first
// window shown and painted (what the first window of a process sets up, fonts and the platform's
// window, is no part of opening a screen), and every order read by one SELECT.
std::vector<PlainOrder> startLikeTheProgram(const QString& path);

// The orders list on opening: the counts of active, overdue and picked-up orders in a label, over the
// orders it lists: the active overdue ones, then those due within a week.
class PlainOrdersPage : public QWidget {
public:
    PlainOrdersPage(const QString& path, const std::vector<PlainOrder>& orders, const QDate& today);
    int listedOrders() const { return listed_; }

private:
    int listed_ = 0;
};

// The calendar on opening: this month's counts of orders due on each day (marked when some are active
// and overdue) in a label, over the same orders as the orders list.
class PlainCalendar : public QWidget {
public:
    PlainCalendar(const QString& path, const std::vector<PlainOrder>& orders, const QDate& today);
    int listedOrders() const { return listed_; }

private:
    int listed_ = 0;
};
