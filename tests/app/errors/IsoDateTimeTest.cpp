/*
 * Checks the reading of ISO date texts into local time and the writing of local time back to text.
 * Accepted and refused texts go through the same parameterised test, where an absent expected
 * value means that the text must be refused. The expected times hold only in a UTC+8 zone without
 * daylight saving.
 */
#include "app/errors/IsoDateTime.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Without a time specification QDateTime takes the values as local time.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

struct ParseCase {
    QString text;
    std::optional<QDateTime> expected;
};

// The quotes make leading and trailing spaces visible in a failure, which some of the refused
// texts differ by.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << '"';
}

class TryParseIsoDateTest : public ::testing::TestWithParam<ParseCase> {};

// A text with an offset is converted: 23:45:12-0600 on 30 April is 05:45:12 UTC on 1 May, which is
// 13:45:12 local time. Digits beyond the milliseconds are cut off, so .345678 gives 345 ms, while
// ",5" gives 500 ms.
TEST_P(TryParseIsoDateTest, GivesTheLocalDateTimeOrNone) {
    const std::optional<QDateTime> parsed = tryParseIsoDate(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value());
    if (parsed) {
        EXPECT_EQ(*parsed, *GetParam().expected);
        // QDateTime compares moments, so an equal time held in UTC would pass the line above. This
        // makes sure the result is expressed in local time.
        EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime);
    }
}

// The tests run in Malaysian time (UTC+8, no daylight saving).
INSTANTIATE_TEST_SUITE_P(
    Accepted, TryParseIsoDateTest,
    ::testing::Values(ParseCase{"2024-05-01", local(2024, 5, 1)}, ParseCase{"20240501", local(2024, 5, 1)},
                      ParseCase{"2024-05-01T13:45:12.345", local(2024, 5, 1, 13, 45, 12, 345)},
                      ParseCase{"2024-05-01T13:45:12.345678", local(2024, 5, 1, 13, 45, 12, 345)},
                      ParseCase{"2024-05-01T13:45:12,5", local(2024, 5, 1, 13, 45, 12, 500)},
                      ParseCase{"2024-05-01 13:45", local(2024, 5, 1, 13, 45)},
                      ParseCase{"2024-05-01t13", local(2024, 5, 1, 13)},
                      ParseCase{"20240501T134512", local(2024, 5, 1, 13, 45, 12)},
                      ParseCase{"2024-05-01T05:45:12Z", local(2024, 5, 1, 13, 45, 12)},
                      ParseCase{"2024-05-01T05:45:12.250z", local(2024, 5, 1, 13, 45, 12, 250)},
                      ParseCase{"2024-05-01T13:45:12+08:00", local(2024, 5, 1, 13, 45, 12)},
                      ParseCase{"2024-04-30T23:45:12-0600", local(2024, 5, 1, 13, 45, 12)},
                      ParseCase{"2024-05-01T10:45+05", local(2024, 5, 1, 13, 45)},
                      ParseCase{"2024-02-29", local(2024, 2, 29)}));

// Many of these are close to an accepted text: separators used in only half of the date, 29
// February in a year that is not a leap year, hour 24, a zone given twice, a space at either end,
// or digits that are not ASCII.
INSTANTIATE_TEST_SUITE_P(
    Refused, TryParseIsoDateTest,
    ::testing::Values(ParseCase{"", std::nullopt}, ParseCase{"not a date", std::nullopt},
                      ParseCase{"2024-5-1", std::nullopt}, ParseCase{"2024-0501", std::nullopt},
                      ParseCase{"2024-13-01", std::nullopt}, ParseCase{"2023-02-29", std::nullopt},
                      ParseCase{"2024-05-01T24:00", std::nullopt},
                      ParseCase{"2024-05-01T13:60", std::nullopt},
                      ParseCase{"2024-05-01T13:45:12Z+08:00", std::nullopt},
                      ParseCase{"2024-05-01T13:4512", std::nullopt}, ParseCase{"2024-05-01T", std::nullopt},
                      ParseCase{"2024-05-01T13:45:12.", std::nullopt},
                      ParseCase{"2024-05-01T13:45+24:00", std::nullopt}, ParseCase{"13:45:12", std::nullopt},
                      ParseCase{" 2024-05-01", std::nullopt}, ParseCase{"2024-05-01 ", std::nullopt},
                      ParseCase{"٢٠٢٤-05-01", std::nullopt}));

TEST(IsoDateTimeTextTest, WritesLocalTimeWithMillisecondsAndNoZone) {
    EXPECT_EQ(isoDateTimeText(local(2024, 5, 1, 13, 45, 12, 345)), "2024-05-01T13:45:12.345");
    EXPECT_EQ(isoDateTimeText(local(2024, 1, 2, 3, 4, 5)), "2024-01-02T03:04:05.000");
    // A UTC time is converted before it is written, so 05:45 becomes 13:45, and 7 ms is padded to
    // three digits.
    EXPECT_EQ(isoDateTimeText(QDateTime(QDate(2024, 5, 1), QTime(5, 45, 12, 7), Qt::UTC)),
              "2024-05-01T13:45:12.007");
}

TEST(IsoDateTimeTextTest, ReadsBackWhatItWrites) {
    const QDateTime time = local(2031, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(tryParseIsoDate(isoDateTimeText(time)), time);
}

}  // namespace
