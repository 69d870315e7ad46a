#pragma once

#include <QString>

#include <QtGlobal>

struct ReferralStats {
    qint64 totalReferrals = 0;
    // Commission in sen (hundredths of a ringgit).
    qint64 totalCommissionSen = 0;
    qint64 pendingCommissionSen = 0;
    qint64 paidCommissionSen = 0;

    bool operator==(const ReferralStats&) const = default;
};

// The programme's terms: what a referred buyer gets and what the shop earns, each a percentage or
// an amount in ringgit as its type says.
struct ReferralProgram {
    QString discountType;
    double discountValue = 0;
    QString commissionType;
    double commissionValue = 0;

    bool operator==(const ReferralProgram&) const = default;
};

// The shop's referral record on the product web service. Texts are kept exactly as received.
struct ReferralInfo {
    QString code;
    QString status;
    QString shareUrl;
    ReferralStats stats;
    ReferralProgram program;

    bool operator==(const ReferralInfo&) const = default;
};
