#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The date windows an order list can show: three windows starting today, or a range the user picks.
enum class OrdersRange { next7Days, next14Days, next30Days, customRange };

inline constexpr std::array<OrdersRange, 4> allOrdersRanges{
    OrdersRange::next7Days, OrdersRange::next14Days, OrdersRange::next30Days, OrdersRange::customRange};

// A start and an end day, both included.
struct DateRange {
    QDate start;
    QDate end;

    bool operator==(const DateRange&) const = default;
};

// The window's length in calendar days; none for a picked range.
std::optional<int> rangeDayCount(OrdersRange range);
QString rangeChipText(OrdersRange range, bool malay);
QString rangeDescription(OrdersRange range, bool malay);
// "2024-03-03 → 2024-03-05".
QString rangeCaption(const DateRange& range);
