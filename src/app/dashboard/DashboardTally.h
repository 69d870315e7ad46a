#pragma once

#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/GarmentTotals.h"

#include <QDate>

#include <array>
#include <vector>

// What the figures are for: month index 0-11 of a year, and today, which decides what is overdue.
struct DashboardPeriod {
    int monthIndex = 0;
    int year = 0;
    QDate today;

    bool operator==(const DashboardPeriod&) const = default;
};

// The dashboard's figures over some orders, made to be added to those over other orders: the figures of
// all orders are the tallies of their parts added up in id order.
class DashboardTally {
public:
    explicit DashboardTally(const DashboardPeriod& period);

    // Counts one order; items are its items in list order.
    void add(const OrderSummary& order, const OrderFacts& facts, const std::vector<const OrderItemSummary*>& items);
    void add(const DashboardTally& other);
    DashboardStats stats() const;

private:
    DashboardPeriod period_;
    DashboardStats sums_;  // the counts and sums; the lists are made by stats()
    std::array<GarmentTotals, DashboardStats::weekCount> weekProducts_;
    GarmentTotals yearProducts_;
};
