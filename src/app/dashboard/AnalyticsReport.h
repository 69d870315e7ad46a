#pragma once

#include "app/dashboard/AnalyticsReportOptions.h"
#include "app/dashboard/DashboardStats.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Writes the analytics report of the dashboard's figures as a landscape A4 PDF in the "analytics"
// folder of the Documents folder and returns the file's path. periodOrders are the whole orders
// reportOrderIdsForPeriod names, in its order. Throws std::invalid_argument for a month index outside
// 0-11, and AppError when the file cannot be written.
QString generateAnalyticsReport(const DashboardStats& stats, std::vector<Order> periodOrders,
                                const AnalyticsReportOptions& options);

// The ids of the orders whose reference day lies in the year (and in the month, when one is given), by
// date and time placed (or due) and then by id.
std::vector<std::int64_t> reportOrderIdsForPeriod(const SharedRows<OrderSummary>& orders,
                                                  std::optional<int> monthIndex, int year);

// Lower-case letters and digits of the name with every other run of characters as one "_", no "_" at
// either end; "businessname" when nothing is left.
QString reportFileSlug(const QString& name);

// "kedai_jahit_ali_tavrosel_analytics_2025_03.pdf" in month mode, "..._2025.pdf" in year mode.
QString reportFileName(const QString& businessName, AnalyticsReportMode mode, int year, int monthIndex);

// The business name as the report prints it: trimmed, "Tavrosel" when blank.
QString reportBusinessName(const ReportCompany& company);
