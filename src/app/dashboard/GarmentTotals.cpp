#include "app/dashboard/GarmentTotals.h"

#include <algorithm>

void GarmentTotals::book(const QString& name, double amount) {
    const auto found = indexOfName_.constFind(name);
    if (found == indexOfName_.cend()) {
        indexOfName_.insert(name, entries_.size());
        entries_.push_back({name, amount, 1});
        return;
    }
    GarmentSummary& entry = entries_[*found];
    entry.collected += amount;
    entry.count += 1;
}

std::vector<GarmentSummary> GarmentTotals::largestFirst() const {
    std::vector<GarmentSummary> sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GarmentSummary& a, const GarmentSummary& b) { return a.collected > b.collected; });
    return sorted;
}
