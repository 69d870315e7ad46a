#pragma once

#include "data/DataPathSizes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The ids after `after` up to and including `upTo`.
struct IdRange {
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    std::int64_t upTo = std::numeric_limits<std::int64_t>::max();

    bool operator==(const IdRange&) const = default;
};

// A table's lowest and highest id.
struct IdSpan {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    std::int64_t rowsAtMost() const {
        return std::int64_t(std::min<__int128>(ids(), std::numeric_limits<std::int64_t>::max()));
    }
    // Ranges of idsPerRange ids (more when that would make over maxRanges) that together take every
    // id: those written below or above the span since it was looked up too.
    std::vector<IdRange> ranges(std::int64_t idsPerRange) const {
        constexpr __int128 maxRanges = DataPathSizes::mostWorkerRanges;
        const __int128 size = std::max<__int128>({idsPerRange, 1, (ids() + maxRanges - 1) / maxRanges});
        std::vector<IdRange> ranges(std::size_t((ids() + size - 1) / size));
        for (std::size_t range = 1; range < ranges.size(); ++range) {
            const auto end = std::int64_t(__int128(lowest) - 1 + size * __int128(range));
            ranges[range - 1].upTo = end;
            ranges[range].after = end;
        }
        return ranges;
    }

private:
    // Wider than any id, so a span from the least id to the greatest does not overflow.
    __int128 ids() const { return __int128(highest) - lowest + 1; }
};
