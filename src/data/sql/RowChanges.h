#pragma once

#include <cstdint>
#include <map>
#include <vector>

// What one write did to a row.
enum class RowChange { added, replaced, removed };
// The rows some writes changed, by id, each with what they did to it all told.
using ChangesById = std::map<std::int64_t, RowChange>;
// Notes a later change of a row after those noted: a row added and then removed was never there, one
// removed and then there again was replaced.
void noteChange(ChangesById& changes, std::int64_t id, RowChange change);

// What a delivery of a live query changed against the delivery before it: the rows added, replaced and
// removed by id, each list ascending, or a reset (the first delivery, a restore, the wipe, a write too
// wide to list), after which whoever keeps anything of the rows works it out again from them all.
// Each delivery has a number no other delivery has, and names the one it follows: a holder of another
// delivery (it missed one, or holds another query's rows) takes the changes as a reset.
struct RowChanges {
    bool reset = true;
    std::vector<std::int64_t> added;
    std::vector<std::int64_t> replaced;
    std::vector<std::int64_t> removed;
    std::uint64_t delivery = 0;
    std::uint64_t follows = 0;

    static RowChanges unknown() { return {}; }
    // Nothing since the delivery with that number.
    static RowChanges since(std::uint64_t delivery) { return {.reset = false, .delivery = delivery, .follows = delivery}; }
    static RowChanges of(const ChangesById& changes);
    ChangesById byId() const;

    // Whether the changes lead from the delivery with that number to this one.
    bool leadFrom(std::uint64_t held) const { return !reset && held != 0 && follows == held; }
    bool isEmpty() const { return !reset && added.empty() && replaced.empty() && removed.empty(); }
    // The changes of this delivery and of the later one as one, for a reader that takes only the last of
    // several deliveries.
    void then(const RowChanges& later);
    bool operator==(const RowChanges&) const = default;
};
