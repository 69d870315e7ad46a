/*
 * Checks the text helpers of the order form, which turn typed text into numbers, amounts and local
 * dates and back. Reading answers nullopt for text it cannot use, while the row helpers put a
 * default in its place, so a row has an amount whatever was typed.
 */
#include "orders/OrderEditorText.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderEditorTextTest, NumbersReadOnlyWhenFinite) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{" 12.5 ", 12.5},           {"-5", -5.0},           {"", std::nullopt},
                 {"abc", std::nullopt},      {"NaN", std::nullopt},  {"nan", std::nullopt},
                 {"Infinity", std::nullopt}, {"-inf", std::nullopt}, {"1e400", std::nullopt}};
    // 1e400 is well-formed but beyond the largest double, about 1.8e308, so it is refused like a
    // typed infinity.
    for (const auto& c : cases) {
        EXPECT_EQ(readOrderNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

TEST(OrderEditorTextTest, RowAmountsFallBackForUnusableInput) {
    EXPECT_DOUBLE_EQ(rowQuantity(QStringLiteral("0")), 1.0);
    EXPECT_DOUBLE_EQ(rowQuantity(QStringLiteral("-2")), 1.0);
    EXPECT_DOUBLE_EQ(rowQuantity(QStringLiteral("Infinity")), 1.0);
    EXPECT_DOUBLE_EQ(rowQuantity(QStringLiteral("0.5")), 0.5);
    EXPECT_DOUBLE_EQ(rowUnitPrice(QStringLiteral("-5")), 0.0);
    EXPECT_DOUBLE_EQ(rowUnitPrice(QStringLiteral("NaN")), 0.0);
    // 3 × 3.333 is 9.999, which is rounded to two decimals.
    EXPECT_DOUBLE_EQ(lineTotalOf(3, 3.333), 10.0);
}

TEST(OrderEditorTextTest, NumbersAreWrittenWithAtLeastOneDecimal) {
    EXPECT_EQ(orderNumberText(12), QStringLiteral("12.0"));
    EXPECT_EQ(orderNumberText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(orderNumberText(0), QStringLiteral("0.0"));
    // The text has to carry enough digits for a third of a hundred to read back as the same
    // amount.
    EXPECT_DOUBLE_EQ(readOrderNumber(orderNumberText(100.0 / 3)).value(), 100.0 / 3);
}

TEST(OrderEditorTextTest, DatesRoundTripAsLocalCalendarDays) {
    EXPECT_EQ(formatOrderDate(std::nullopt), QString());
    EXPECT_EQ(formatOrderDate(QDateTime(QDate(2024, 3, 9), QTime(23, 30))), QStringLiteral("2024-03-09"));
    EXPECT_EQ(parseOrderDate(QStringLiteral(" 2024-03-09 ")), QDate(2024, 3, 9).startOfDay());
    EXPECT_EQ(parseOrderDate(QStringLiteral("2024-03-09T10:15:00")),
              QDateTime(QDate(2024, 3, 9), QTime(10, 15)));
    EXPECT_EQ(parseOrderDate(QStringLiteral("9 March")), std::nullopt);
    EXPECT_EQ(parseOrderDate(QStringLiteral("  ")), std::nullopt);
}

TEST(OrderEditorTextTest, PickerDatesStayInsideTheOfferedRange) {
    // Both ends of the range can be picked themselves.
    EXPECT_EQ(clampToPickableRange(QDate(1999, 12, 31)), QDate(2000, 1, 1));
    EXPECT_EQ(clampToPickableRange(QDate(2100, 1, 2)), QDate(2100, 1, 1));
    EXPECT_EQ(clampToPickableRange(QDate(2024, 6, 1)), QDate(2024, 6, 1));
}

}  // namespace
