/*
 * Checks by pixels that the single-day picker and the range picker can be read in the themes
 * inEachTheme goes through. Both dialogs are built and shown anew inside the theme callback, then
 * their calendar is searched for Qt's inner table and arrow buttons. Pieces of the screen are
 * grabbed as images, and the strongest contrast against the commonest colour, taken as the
 * background, must reach a threshold.
 */
#include "orders/OrderDatePicker.h"
#include "orders/list/OrdersDateRangePicker.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QDate shownDay(2024, 3, 13);
// Two weekends of March 2024 inside the range.
const DateRange chosenRange{QDate(2024, 3, 6), QDate(2024, 3, 20)};

struct ShownPicker {
    const char* what;
    std::unique_ptr<QDialog> dialog;
    // Belongs to the dialog beside it, so it must not be used once that dialog is destroyed.
    QCalendarWidget* calendar;
};

// The order of the two entries matters to the arrow test, which compares icons[0] with icons[1].
std::vector<ShownPicker> showBothPickers() {
    std::vector<ShownPicker> pickers;
    pickers.push_back({"order date picker", std::make_unique<OrderDatePicker>(shownDay, nullptr), nullptr});
    pickers.push_back({"date range picker", std::make_unique<OrdersDateRangePicker>(chosenRange, nullptr), nullptr});
    for (ShownPicker& picker : pickers) {
        picker.dialog->show();
        picker.calendar = picker.dialog->findChild<QCalendarWidget*>();
    }
    return pickers;
}

// Every cell of the month shown that carries text: the day names, the week numbers and the days of the
// month itself (the days of the months beside it are drawn greyed out on purpose).
std::vector<QModelIndex> cellsOfTheMonth(const QTableView& grid) {
    const QAbstractItemModel& model = *grid.model();
    std::vector<QModelIndex> cells;
    bool inMonth = false;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString text = cell.data().toString();
            const bool header = row == 0 || column == 0;
            // The first "1" opens the month and the next one, the first day of the following
            // month, closes it: for March 2024 the 29 of February before it is skipped and April
            // is left out. Header cells are kept out of this test because a week number 1 would
            // flip the flag too.
            if (!header && text == QLatin1String("1")) {
                inMonth = !inMonth;
            }
            if (!text.isEmpty() && (header || inMonth)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

QImage iconPicture(const QToolButton& arrow) { return arrow.icon().pixmap(arrow.iconSize()).toImage(); }

TEST(DatePickerLookTest, EveryDayAndDayNameIsReadableWeekendsAndChosenRangeIncluded) {
    inEachTheme([](const ThemeColors&) {
        for (const ShownPicker& picker : showBothPickers()) {
            SCOPED_TRACE(picker.what);
            auto* grid = picker.calendar->findChild<QTableView*>();
            ASSERT_NE(grid, nullptr);
            const std::vector<QModelIndex> cells = cellsOfTheMonth(*grid);
            // March gives 31 days and 7 day names, at least 38 cells. Had the "1" not been found,
            // just the headers would be left and this would fail instead of passing on too few
            // cells.
            ASSERT_GT(cells.size(), 31u);
            for (const QModelIndex& cell : cells) {
                SCOPED_TRACE(cell.data().toString().toStdString());
                // visualRect answers in viewport coordinates, so the viewport is grabbed and not
                // the table around it.
                const QImage picture = grid->viewport()->grab(grid->visualRect(cell)).toImage();
                EXPECT_GE(strongestContrast(picture, commonestColour(picture)), 4.5);
            }
        }
    });
}

TEST(DatePickerLookTest, BothPickersHaveTheSameClearMonthArrows) {
    inEachTheme([](const ThemeColors&) {
        const std::vector<ShownPicker> pickers = showBothPickers();
        // Object names that Qt itself gives the buttons inside QCalendarWidget.
        for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            SCOPED_TRACE(name);
            std::vector<QImage> icons;
            for (const ShownPicker& picker : pickers) {
                SCOPED_TRACE(picker.what);
                auto* arrow = picker.calendar->findChild<QToolButton*>(QString::fromLatin1(name));
                ASSERT_NE(arrow, nullptr);
                // Grabbed from the calendar rather than the button, so that the bar behind the
                // arrow is in the picture.
                const QImage onBar =
                    picker.calendar->grab(QRect(arrow->mapTo(picker.calendar, QPoint(0, 0)), arrow->size())).toImage();
                EXPECT_GE(strongestContrast(onBar, commonestColour(onBar)), 3.0);
                icons.push_back(iconPicture(*arrow));
            }
            EXPECT_EQ(icons[0], icons[1]);
        }
    });
}

}  // namespace
