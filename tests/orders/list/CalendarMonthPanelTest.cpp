#include "orders/list/CalendarMonthPanel.h"

#include "orders/list/MonthGridView.h"


#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CalendarMonthPanelTest, DaysAreSquareCellsOfOneSizeForFiveAndSixRowMonthsAndEveryWeekIsShown) {
    struct Case {
        const char* window;
        int width;
        int heightLimit;
    };
    // The month column of a 1400 × 900 and a 900 × 600 window, side by side with the list.
    const Case cases[] = {{"1400x900", 604, 270}, {"900x600", 377, 180}};
    const QDate fiveRows(2024, 2, 1);  // Thursday the 1st, 29 days
    const QDate sixRows(2024, 9, 1);   // Sunday the 1st, 30 days
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        CalendarMonthPanel panel(nullptr);
        panel.resize(c.width, 600);
        panel.show();
        auto* view = panel.findChild<MonthGridView*>(QStringLiteral("monthGrid"));
        ASSERT_NE(view, nullptr);
        panel.fitGrid(c.width, c.heightLimit);

        std::vector<QSize> cells;
        for (const QDate& month : {fiveRows, sixRows}) {
            panel.showMonth(buildMonthGrid(month, {}, month), month, month);
            panel.resize(c.width, panel.sizeHint().height());
            panel.layout()->activate();
            const QRect last = view->cellRect(month.addDays(month.daysInMonth() - 1));
            cells.push_back(last.size());
            EXPECT_GE(last.width(), 44);
            // The last week is in view, not behind a scroll bar of the grid's own.
            EXPECT_TRUE(view->visibleRegion().contains(last)) << last.bottom() << " " << view->visibleRegion().boundingRect().bottom();
        }
        EXPECT_EQ(cells[0], cells[1]);
        EXPECT_LE(std::abs(cells[0].width() - cells[0].height()), 1);
    }
}

}  // namespace
