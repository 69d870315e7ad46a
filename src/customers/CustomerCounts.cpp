#include "customers/CustomerCounts.h"

QSet<std::int64_t> idsWithChangedCounts(const QHash<std::int64_t, int>& before,
                                        const QHash<std::int64_t, int>& after) {
    QSet<std::int64_t> changed;
    for (auto entry = after.cbegin(); entry != after.cend(); ++entry) {
        if (before.value(entry.key()) != *entry) {
            changed.insert(entry.key());
        }
    }
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        if (!after.contains(entry.key())) {
            changed.insert(entry.key());
        }
    }
    return changed;
}
