#pragma once

#include <QDateTime>
#include <QString>

// The text rules that every invoice, quotation and document message shares.

// A ringgit amount with exactly two decimals and no thousands separator ("1234.50").
QString formatAmount(double amount);

// The one way money is shown to people: "RM 1234.50".
QString formatRinggit(double amount);

// The calendar date of the moment in local time, as "2025-03-07".
QString isoDateText(const QDateTime& moment);
