#pragma once

#include <QString>

// Where the shop's referral commission is paid to.
struct PayoutDetails {
    QString fullName;
    QString bank;
    QString accountNumber;

    bool operator==(const PayoutDetails&) const = default;
};
