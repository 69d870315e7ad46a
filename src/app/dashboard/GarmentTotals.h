#pragma once

#include "app/dashboard/GarmentSummary.h"

#include <QHash>

#include <vector>

// Collected money per product name, remembering the order in which names were first booked so that
// equal totals keep that order when sorted.
class GarmentTotals {
public:
    // Adds the amount to the name's total and one booking to its count.
    void book(const QString& name, double amount);
    // Adds each of other's totals and counts, in other's first-booked order.
    void add(const GarmentTotals& other);
    // Every name, largest total first; equal totals in first-booked order.
    std::vector<GarmentSummary> largestFirst() const;

private:
    GarmentSummary& entryOf(const QString& name);

    std::vector<GarmentSummary> entries_;
    QHash<QString, std::size_t> indexOfName_;
};
