#pragma once

#include "app/dashboard/AnalyticsReportOptions.h"
#include "app/dashboard/DashboardStats.h"

#include <QCoroTask>

class OrdersRepository;
class QWidget;

// "Analytics report March 2025", "Analytics report year 2025", or the Malay forms for "ms" locales.
QString analyticsShareTitle(AnalyticsReportMode mode, int year, int monthIndex, const QString& localeName);

// Reads the whole orders of the report's period, writes the report and offers it to the share service
// with its title. Any failure shows "Could not generate analytics PDF right now." while the context is
// still shown; nothing is shown on success.
QCoro::Task<> exportAnalyticsReport(QWidget* context, OrdersRepository& repository, const DashboardStats& stats,
                                    const SharedRows<OrderSummary>& orders, const AnalyticsReportOptions& options);
