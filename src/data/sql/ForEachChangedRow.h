#pragma once

#include "data/sql/SharedRows.h"

// Tells the rows of `before` that are not in `after` (left) and the rows of `after` that were not in
// `before` (joined); a row a write changed is both. Rows are the same when they are the very same
// shared row, so the rows a write did not touch cost a pointer comparison each and are never read.
// Whoever calls must still hold `before`: only then can no newer row have taken one of its addresses.
// Walks both in id order, as whole tables are delivered; in another order a row may be told as having
// left and joined although it stayed, which keeps any tally of left and joined rows right.
template <class Row, class Left, class Joined>
void forEachChangedRow(const SharedRows<Row>& before, const SharedRows<Row>& after, Left left,
                       Joined joined) {
    auto old = before.begin();
    auto fresh = after.begin();
    while (old != before.end() && fresh != after.end()) {
        if (&*old == &*fresh) {
            ++old;
            ++fresh;
        } else if (old->id < fresh->id) {
            left(*old++);
        } else if (fresh->id < old->id) {
            joined(*fresh++);
        } else {
            left(*old++);
            joined(*fresh++);
        }
    }
    for (; old != before.end(); ++old) {
        left(*old);
    }
    for (; fresh != after.end(); ++fresh) {
        joined(*fresh);
    }
}
