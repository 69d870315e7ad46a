#include "ui/models/RowDiff.h"

#include <QHash>

#include <algorithm>

namespace {

// The positions of the longest strictly increasing run (not necessarily adjacent) of values.
std::vector<std::size_t> longestIncreasing(const std::vector<std::size_t>& values) {
    std::vector<std::size_t> tails;  // per run length - 1: position of the smallest last value
    std::vector<std::size_t> before(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), values[i],
                             [&](std::size_t tail, std::size_t value) { return values[tail] < value; });
        before[i] = at == tails.begin() ? SIZE_MAX : *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> run;
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) {
        run.push_back(i);
    }
    std::reverse(run.begin(), run.end());
    return run;
}

}  // namespace

RowDiff diffRows(const std::vector<std::int64_t>& oldIds, const std::vector<std::int64_t>& newIds) {
    RowDiff diff{std::vector<bool>(oldIds.size(), true), std::vector<bool>(newIds.size(), true)};
    const std::size_t shorter = std::min(oldIds.size(), newIds.size());
    std::size_t head = 0;
    while (head < shorter && oldIds[head] == newIds[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head && oldIds[oldIds.size() - 1 - tail] == newIds[newIds.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldEnd = oldIds.size() - tail;
    const std::size_t newEnd = newIds.size() - tail;

    // Between the shared start and end: the old rows found again, in old order, with their new place.
    QHash<std::int64_t, std::size_t> newPlace;
    const bool bothHaveRows = oldEnd > head && newEnd > head;  // else nothing is found again
    for (std::size_t j = head; j < newEnd; ++j) {
        if (bothHaveRows) {
            newPlace.insert(newIds[j], j);
        }
        diff.newRowStayed[j] = false;
    }
    std::vector<std::size_t> foundOld;
    std::vector<std::size_t> foundNew;
    for (std::size_t i = head; i < oldEnd; ++i) {
        diff.oldRowStays[i] = false;
        const auto found = newPlace.constFind(oldIds[i]);
        if (found != newPlace.cend()) {
            foundOld.push_back(i);
            foundNew.push_back(*found);
        }
    }
    // The largest set of them that keeps its order stays; the others moved.
    for (std::size_t k : longestIncreasing(foundNew)) {
        diff.oldRowStays[foundOld[k]] = true;
        diff.newRowStayed[foundNew[k]] = true;
    }
    return diff;
}
