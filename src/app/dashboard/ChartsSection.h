#pragma once

#include "app/dashboard/AnalyticsReportMode.h"

#include <QWidget>

#include <array>

class AnalyticsExportControls;
class BarChart;
class QLabel;
class SectionCard;
class WeekBreakdownRow;
struct DashboardSnapshot;

// The charts of the year and the month, the weekly breakdown, the collected statistics and the export
// controls. It reports the user's picks and taps; the dashboard acts on them.
class ChartsSection : public QWidget {
    Q_OBJECT
public:
    explicit ChartsSection(QWidget* parent);

    void showSnapshot(const DashboardSnapshot& snapshot, const QString& localeName);

signals:
    void monthBarTapped(int monthIndex);
    void weekTapped(int weekIndex);
    void reportModeChosen(AnalyticsReportMode mode);
    void yearChosen(int year);
    void monthChosen(int monthIndex);
    void exportPressed();

private:
    SectionCard* addWeeksCard();
    SectionCard* addStatisticsCard();

    BarChart* yearChart_;
    BarChart* monthChart_;
    SectionCard* yearCard_;
    SectionCard* monthCard_;
    std::array<WeekBreakdownRow*, 5> weekRows_{};
    QLabel* postage_ = nullptr;
    QLabel* products_ = nullptr;
    AnalyticsExportControls* exportControls_;
};
