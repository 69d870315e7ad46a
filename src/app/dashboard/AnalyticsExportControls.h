#pragma once

#include "app/dashboard/AnalyticsReportMode.h"

#include <QWidget>

class QComboBox;
class QPushButton;
struct DashboardSnapshot;

// The report period (month or year), the year, the month in month mode, and the export button. The
// controls only report what the user picks; the dashboard decides and shows the result.
class AnalyticsExportControls : public QWidget {
    Q_OBJECT
public:
    explicit AnalyticsExportControls(QWidget* parent);

    void showSnapshot(const DashboardSnapshot& snapshot, const QString& localeName);

signals:
    void reportModeChosen(AnalyticsReportMode mode);
    void yearChosen(int year);
    void monthChosen(int monthIndex);
    void exportPressed();

private:
    QComboBox* mode_;
    QComboBox* year_;
    QComboBox* month_;
    QPushButton* export_;
};
