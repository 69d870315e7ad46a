#pragma once

#include "directory/referral/ReferralInfo.h"

#include <QString>

#include <variant>

struct ReferralFound {
    ReferralInfo info;
};
// The service keeps no referral for the e-mail.
struct ReferralNotFound {};
// The service answered with an error code of its own.
struct ReferralApiFailure {
    int statusCode = 0;
    QString code;
    QString message;
};
// No usable answer: no connection, the time limit, or a body of the wrong shape.
struct ReferralTransportFailure {
    QString message;
};

using ReferralFetchResult =
    std::variant<ReferralFound, ReferralNotFound, ReferralApiFailure, ReferralTransportFailure>;
