/*
 * Pins down the exact texts that the referral formatting functions produce for amounts, rewards,
 * status and time, mostly as tables of input and expected output.
 */
#include "directory/referral/ReferralFormat.h"

#include <gtest/gtest.h>

namespace {

// The last two digits become the decimals, padded with zeros, so 5 gives 0.05. The minus sign goes
// in front, and thousands are not separated.
TEST(ReferralFormatTest, WritesSenAsRinggit) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.00"},         {150, "1.50"}, {-150, "-1.50"},
        {123456, "1234.56"}, {5, "0.05"},   {100000000, "1000000.00"},
    };
    for (const auto& [sen, expected] : cases) {
        EXPECT_EQ(formatSen(sen), expected) << sen;
    }
}

// Percent types match in any case but are not trimmed, so " percent" falls through to ringgit like
// any other type. Percentages drop needless zeros, while ringgit values are rounded to two
// decimals: 2.345 becomes 2.35.
TEST(ReferralFormatTest, WritesRewardsAsPercentagesOrRinggit) {
    struct Case {
        const char* type;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"percent", 10, "10%"},     {"percent", 10.0, "10%"},     {"PERCENTAGE", 15, "15%"},
        {"percent", 12.5, "12.5%"}, {"percent", 7.25, "7.25%"},   {"Percentage", 0.1, "0.1%"},
        {"fixed", 5, "RM 5.00"},    {"amount", 2.345, "RM 2.35"}, {" percent", 10, "RM 10.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatRewardValue(c.type, c.value), c.expected) << c.type << " " << c.value;
    }
}

TEST(ReferralFormatTest, OnlyActiveInAnyCaseIsActive) {
    const std::pair<const char*, bool> cases[] = {
        {"active", true},   {"ACTIVE", true},   {"Active", true},
        {" active", false}, {"pending", false}, {"", false},
    };
    for (const auto& [status, active] : cases) {
        ReferralInfo info;
        info.status = status;
        EXPECT_EQ(isReferralActive(info), active) << status;
    }
}

// The first flag selects Malay, the second the 24-hour clock. The Malay 12-hour text is only
// checked for not ending in 14:05, which leaves its day-part wording open.
TEST(ReferralFormatTest, LastUpdatedFollowsTheLanguageAndTheClockHabit) {
    const QDateTime at(QDate(2024, 3, 15), QTime(14, 5));
    EXPECT_EQ(lastUpdatedText(at, false, true), "Last updated: Friday, March 15, 2024, 14:05");
    EXPECT_EQ(lastUpdatedText(at, false, false), "Last updated: Friday, March 15, 2024, 2:05 PM");
    EXPECT_TRUE(lastUpdatedText(at, true, true).startsWith("Kemaskini terakhir: Jumaat, 15 Mac 2024"));
    EXPECT_TRUE(lastUpdatedText(at, true, true).endsWith(", 14:05"));
    EXPECT_FALSE(lastUpdatedText(at, true, false).endsWith("14:05"));
}

}  // namespace
