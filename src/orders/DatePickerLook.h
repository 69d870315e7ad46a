#pragma once

class QCalendarWidget;

// The look both date pickers share: our month arrows in the colour of the month bar's texts, and the
// weekends in the theme's red, readable on the days, on the row of day names and inside a chosen range.
void applyDatePickerLook(QCalendarWidget& calendar);
