/*
 * Checks how a JSON record becomes a ReferralInfo. Texts and sections are required and a missing
 * one throws, while numbers are read leniently and fall back to 0. The record tests start from one
 * good record, and the failing cases each damage a copy of it.
 */
#include "directory/referral/ReferralInfoReader.h"

#include <gtest/gtest.h>

namespace {

// Mixes the accepted number forms on purpose: "150" as text, 1234.5 where a whole number is
// wanted, " 7.5 " with spaces, and an unknown key that is ignored.
Json goodRecordJson() {
    return Json::parse(R"({
        "code": " ANA10 ", "status": "active", "share_url": "https://tavrosel.app/r/ANA10",
        "stats": {"total_referrals": 3, "total_commission": 123456, "pending_commission": "150",
                  "paid_commission": 1234.5},
        "program": {"discount_type": "percent", "discount_value": 10, "commission_type": "fixed",
                    "commission_value": " 7.5 "},
        "extra": "ignored"})");
}

// The code keeps its surrounding spaces, since reading does not trim texts. The paid commission of
// 1234.5 is rounded to 1235.
TEST(ReferralInfoReaderTest, ReadsACompleteRecordKeepingTextsAsReceived) {
    const ReferralInfo info = readReferralInfo(goodRecordJson());
    EXPECT_EQ(info.code, " ANA10 ");
    EXPECT_EQ(info.status, "active");
    EXPECT_EQ(info.shareUrl, "https://tavrosel.app/r/ANA10");
    EXPECT_EQ(info.stats, (ReferralStats{3, 123456, 150, 1235}));
    EXPECT_EQ(info.program, (ReferralProgram{"percent", 10, "fixed", 7.5}));
}

// A value of the wrong type or a blank text counts as missing. Cases that damage two parts fix the
// order of the checks: code before status, stats before program, discount type before commission
// type.
TEST(ReferralInfoReaderTest, ReportsTheFirstMissingPart) {
    struct Case {
        std::function<void(Json&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {[](Json& r) { r["code"] = "   "; }, "Missing referral code"},
        {[](Json& r) {
             r.erase("code");
             r.erase("status");
         },
         "Missing referral code"},
        {[](Json& r) { r["status"] = 1; }, "Missing referral status"},
        {[](Json& r) { r["share_url"] = nullptr; }, "Missing referral share_url"},
        {[](Json& r) {
             r.erase("stats");
             r.erase("program");
         },
         "Missing referral stats"},
        {[](Json& r) { r["stats"] = Json::array(); }, "Missing referral stats"},
        {[](Json& r) { r["program"] = "percent"; }, "Missing referral program"},
        {[](Json& r) {
             r["program"]["discount_type"] = "";
             r["program"].erase("commission_type");
         },
         "Missing program.discount_type"},
        {[](Json& r) { r["program"]["commission_type"] = " "; }, "Missing program.commission_type"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so damage does not carry over.
        Json record = goodRecordJson();
        c.spoil(record);
        try {
            readReferralInfo(record);
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << "read " << record.dump();
        } catch (const ReferralFormatError& error) {
            EXPECT_EQ(error.text(), c.message) << record.dump();
        }
    }
}

// Halves round away from zero, so -2.5 gives -3. Text must itself be a whole number, so "12.5" in
// quotes gives 0, as does 1e300, which does not fit. A null pointer also gives 0.
TEST(ReferralInfoReaderTest, ReadsWholeNumbersAndNumbersLeniently) {
    const std::pair<const char*, qint64> wholeCases[] = {
        {"7", 7},        {"1234.5", 1235}, {"-2.5", -3}, {"2.4", 2},  {"\"12\"", 12}, {"\"-12\"", -12},
        {"\"12.5\"", 0}, {"\"abc\"", 0},   {"true", 0},  {"null", 0}, {"[1]", 0},     {"1e300", 0},
    };
    for (const auto& [json, expected] : wholeCases) {
        const Json value = Json::parse(json);
        EXPECT_EQ(readWholeNumber(&value), expected) << json;
    }
    EXPECT_EQ(readWholeNumber(nullptr), 0);

    // Here quoted decimals are accepted and spaces around them ignored, but the text "NaN" gives
    // 0, so it cannot slip into later arithmetic.
    const std::pair<const char*, double> numberCases[] = {
        {"7.25", 7.25}, {"10", 10},   {"\"7.5\"", 7.5}, {"\" 10 \"", 10},
        {"\"ten\"", 0}, {"false", 0}, {"{}", 0},        {"\"NaN\"", 0},
    };
    for (const auto& [json, expected] : numberCases) {
        const Json value = Json::parse(json);
        EXPECT_EQ(readNumber(&value), expected) << json;
    }
    EXPECT_EQ(readNumber(nullptr), 0);
}

}  // namespace
