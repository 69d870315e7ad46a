#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// How the order editor reads and writes the numbers and dates of its text fields.

// The trimmed text as a decimal number; none when empty, unreadable or not finite ("NaN", "Infinity").
std::optional<double> readOrderNumber(const QString& text);

// The shortest decimal text with at least one digit after the point (12 gives "12.0", 2.5 "2.5").
QString orderNumberText(double value);

// The number of a quantity field when greater than 0, else 1.
double rowQuantity(const QString& text);
// The number of a unit price field when at least 0, else 0.
double rowUnitPrice(const QString& text);
// quantity x unit price rounded to 2 decimals, 0 when below 0; not finite when the product overflows.
double lineTotalOf(double quantity, double unitPrice);

// The local calendar date as "2024-03-09"; empty for none.
QString formatOrderDate(const std::optional<QDateTime>& moment);
// An ISO date (local midnight) or date-time; none when empty or unreadable.
std::optional<QDateTime> parseOrderDate(const QString& text);

// The date picker's range, and a date moved into it.
QDate firstPickableOrderDate();
QDate lastPickableOrderDate();
QDate clampToPickableRange(QDate date);
