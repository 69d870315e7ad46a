#pragma once

#include <QDialog>

struct WeekSummary;

// The details of one week of the selected month: what it collected, how many orders, its top products.
class WeekBreakdownSheet : public QDialog {
    Q_OBJECT
public:
    WeekBreakdownSheet(const WeekSummary& week, QWidget* parent);
};
