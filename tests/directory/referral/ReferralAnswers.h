#pragma once

#include "support/FakeProductService.h"

#include <string>

// The referral addresses of the fake product service and the record it answers with.
inline const std::string referralPath = FakeProductService::path("referral");
inline const std::string payoutDetailsPath = FakeProductService::path("referral/payout-details");
inline const std::string payoutPath = FakeProductService::path("referral/payout");

// An active referral with the given code: 10 % off for the friend, 5 per referral for the shop.
inline std::string referralRecord(const std::string& code) {
    return R"({"code":")" + code + R"(","status":"active","share_url":"https://tavrosel.app/r/)" + code +
           R"(",
        "stats":{"total_referrals":3,"total_commission":123456,"pending_commission":150,"paid_commission":0},
        "program":{"discount_type":"percent","discount_value":10,"commission_type":"fixed","commission_value":5}})";
}
