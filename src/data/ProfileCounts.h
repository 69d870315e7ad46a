#pragma once

#include "data/AppDatabase.h"
#include "data/CustomerRowCount.h"

// The number of measurement profiles of each customer that has one, in customer id order, owned by
// owner and delivered again after every write to the profiles. Counted by SQLite over the customer_id
// index: a list that shows only the numbers never reads the profiles themselves.
LiveQuery<CustomerRowCount>* watchProfileCounts(AppDatabase& db, QObject* owner);
