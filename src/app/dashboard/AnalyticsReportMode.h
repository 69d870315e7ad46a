#pragma once

// The period the analytics report covers: the selected month of the selected year, or the whole year.
enum class AnalyticsReportMode { month, year };
