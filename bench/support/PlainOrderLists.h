#pragma once

#include <QByteArray>
#include <QDate>
#include <QWidget>

// The floors of the orders list and the calendar, written the plainest way: SQL with the filters
// applied first, read with the sqlite3 calls alone, shown by bare widgets.

// The customer's name of each order the list shows on opening, in its order: active orders due before
// today first, then every order due from today to a week ahead, each part by due time. (Statuses as
// the shop files store them: lower case.)
QByteArray dueOrdersSql(const QDate& today);

// The calendar on opening: the month's counts of orders due on each day (marked when some are active
// and overdue) in a label, over the orders the calendar lists (those of dueOrdersSql). Like the
// calendar, which lays out its first page of cards, it reads the names of the first shownCards orders
// into a QListView, and only counts the others.
class PlainCalendar : public QWidget {
public:
    PlainCalendar(const QString& path, const QDate& today, int shownCards);
    int listedOrders() const { return listed_; }

private:
    int listed_ = 0;
};
