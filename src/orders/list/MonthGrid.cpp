#include "orders/list/MonthGrid.h"

QDate MonthGrid::dayAt(int cell) const {
    const int day = cell - leadingEmptyCells + 1;
    return day >= 1 && day <= dayCount ? firstDay.addDays(day - 1) : QDate();
}

MonthGrid buildMonthGrid(const QDate& month, const std::vector<OrderListFacts>& orders, const QDate& today) {
    MonthGrid grid;
    grid.firstDay = QDate(month.year(), month.month(), 1);
    grid.leadingEmptyCells = grid.firstDay.dayOfWeek() - 1;
    grid.dayCount = grid.firstDay.daysInMonth();
    for (const OrderListFacts& order : orders) {
        const QDate& due = order.dueDay;
        if (due.year() != grid.firstDay.year() || due.month() != grid.firstDay.month()) {
            continue;
        }
        MonthGrid::Day& day = grid.days[std::size_t(due.day() - 1)];
        ++day.dueCount;
        day.overdue = day.overdue || (order.active && due < today);
    }
    return grid;
}

QString monthTitle(const QDate& month) {
    return month.toString(QStringLiteral("yyyy-MM"));
}
