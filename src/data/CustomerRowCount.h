#pragma once

#include <cstdint>

// How many rows of a table belong to one customer: one row of a count grouped by customer.
struct CustomerRowCount {
    std::int64_t id = 0;  // the customer's, so the counts come in id order like the customers
    int count = 0;
};
