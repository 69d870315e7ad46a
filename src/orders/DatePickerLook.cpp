#include "orders/DatePickerLook.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>

#include <utility>

void applyDatePickerLook(QCalendarWidget& calendar) {
    const ThemeColors& colours = AppTheme::current();
    // The month bar is drawn in the highlight colour, with its texts in the highlighted-text colour.
    for (const auto& [button, icon] : {std::pair{"qt_calendar_prevmonth", "chevron_left"},
                                       std::pair{"qt_calendar_nextmonth", "chevron_right"}}) {
        if (auto* arrow = calendar.findChild<QToolButton*>(QString::fromLatin1(button))) {
            arrow->setIcon(MaterialIcons::icon(QString::fromLatin1(icon), colours.onPrimary));
        }
    }
    // The toolkit's pure red is too faint on both themes.
    QTextCharFormat weekend;
    weekend.setForeground(colours.error);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        calendar.setWeekdayTextFormat(day, weekend);
    }
}
