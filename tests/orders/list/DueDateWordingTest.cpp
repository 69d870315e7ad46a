/*
 * Checks the wording of a due date in English and Malay, the language being chosen by the first
 * argument of describeDueDate, against a fixed today.
 */
#include "orders/list/DueDateWording.h"

#include <gtest/gtest.h>

namespace {

TEST(DueDateWordingTest, CountsCalendarDaysFromTodayInBothLanguages) {
    const QDate today(2024, 3, 15);
    // The days are counted from today, so -3 gives "overdue by 3 days". A finished status replaces
    // the count only once the day is past: "picked up" is still "due today" at 0 and becomes
    // "Picked up" at -1.
    const struct {
        int days;
        const char* status;
        const char* english;
        const char* malay;
    } cases[] = {
        {0, "ready", "due today", "siap / fitting hari ini"},
        {0, "picked up", "due today", "siap / fitting hari ini"},
        {1, "picked up", "due in 1 day", "siap / fitting dalam 1 hari"},
        {7, "not started", "due in 7 days", "siap / fitting dalam 7 hari"},
        {-1, "ready", "overdue by 1 day", "lewat 1 hari"},
        {-3, "Cutting", "overdue by 3 days", "lewat 3 hari"},
        {-1, "picked up", "Picked up", "Diambil"},
        {-400, "cancelled", "Cancelled", "Dibatalkan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const QDate due = today.addDays(c.days);
        EXPECT_EQ(describeDueDate(false, due, QString::fromUtf8(c.status), today),
                  QString::fromUtf8(c.english));
        EXPECT_EQ(describeDueDate(true, due, QString::fromUtf8(c.status), today), QString::fromUtf8(c.malay));
    }
}

}  // namespace
