#pragma once

#include "app/dashboard/AnalyticsReportMode.h"

#include <QDate>
#include <QString>

// The shop's details printed under "Company Details".
struct ReportCompany {
    QString businessName;
    QString businessEmail;
    QString businessPhone;
    QString businessAddress;
    QString businessLogoPath;
};

// What the analytics report is for, beyond the dashboard's figures and orders.
struct AnalyticsReportOptions {
    ReportCompany company;
    AnalyticsReportMode mode = AnalyticsReportMode::month;
    int year = 0;
    int monthIndex = 0;  // 0-11, the month reported in month mode
    QString localeName;  // of the month names: "en" or "ms"
    QDate today;         // the generation date
};
