#pragma once

#include <QString>

#include <cstdint>

// A customer's name as stored: all that lists of orders read of a customer.
struct CustomerName {
    std::int64_t id = 0;
    QString fullName;

    bool operator==(const CustomerName&) const = default;
};
