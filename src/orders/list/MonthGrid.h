#pragma once

#include "orders/list/OrderListFacts.h"

#include <QDate>

#include <array>
#include <vector>

// One month of the calendar, Monday first: the empty cells before day 1 (none follow the last day),
// and for each day the orders due on it and whether any of them is active work due in the past.
struct MonthGrid {
    struct Day {
        int dueCount = 0;
        bool overdue = false;

        bool operator==(const Day&) const = default;
    };

    QDate firstDay;
    int leadingEmptyCells = 0;
    int dayCount = 0;
    std::array<Day, 31> days{};

    int cellCount() const { return leadingEmptyCells + dayCount; }
    // The day a cell shows; an invalid date for a leading empty cell.
    QDate dayAt(int cell) const;
    const Day& markOf(const QDate& day) const { return days[std::size_t(day.day() - 1)]; }

    bool operator==(const MonthGrid&) const = default;
};

// The grid of the month that holds `month`, with the orders (by their facts) due in it.
MonthGrid buildMonthGrid(const QDate& month, const FactsList<OrderListFacts>& orders, const QDate& today);

// "2025-03".
QString monthTitle(const QDate& month);
