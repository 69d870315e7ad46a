/*
 * Keeps one running entry per product name in a vector, with a hash from name to vector position
 * for quick lookup.
 */
#include "app/dashboard/GarmentTotals.h"

#include <algorithm>

GarmentSummary& GarmentTotals::entryOf(const QString& name) {
    const auto found = indexOfName_.constFind(name);
    if (found != indexOfName_.cend()) {
        return entries_[*found];
    }
    // The size before the append is the position the new entry is about to get.
    indexOfName_.insert(name, entries_.size());
    return entries_.emplace_back(GarmentSummary{name, 0, 0});
}

void GarmentTotals::book(const QString& name, double amount) {
    GarmentSummary& entry = entryOf(name);
    entry.collected += amount;
    entry.count += 1;
}

void GarmentTotals::add(const GarmentTotals& other) {
    for (const GarmentSummary& theirs : other.entries_) {
        GarmentSummary& entry = entryOf(theirs.name);
        entry.collected += theirs.collected;
        entry.count += theirs.count;
    }
}

std::vector<GarmentSummary> GarmentTotals::largestFirst() const {
    // Sorts a copy, because indexOfName_ holds positions in entries_. Totals A 50, B 80, C 50 come
    // out as B, A, C.
    std::vector<GarmentSummary> sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GarmentSummary& a, const GarmentSummary& b) { return a.collected > b.collected; });
    return sorted;
}
