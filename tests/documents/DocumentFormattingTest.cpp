/*
 * Checks that amounts and dates come out as fixed text, whatever the default locale or the time
 * zone a moment is given in.
 */
#include "documents/DocumentFormatting.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>


namespace {

template <class Value>
struct Case {
    Value value;
    const char* text;
};

TEST(FormatAmountTest, TwoDecimalsNoSeparatorsWhateverTheLocale) {
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for other tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 0.125 lies exactly halfway and rounds away from zero to 0.13; -0.001 rounds to zero and
    // loses its sign.
    const Case<double> cases[] = {
        {12, "12.00"},
        {1234.5, "1234.50"},
        {-3, "-3.00"},
        {0, "0.00"},
        {0.125, "0.13"},
        {1234567.891, "1234567.89"},
        {1e12, "1000000000000.00"},
        {-0.001, "0.00"},
        {-0.0, "0.00"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(formatAmount(amount), QString::fromLatin1(text)) << "amount " << amount;
    }
    EXPECT_EQ(formatRinggit(1234.5), QStringLiteral("RM 1234.50"));
    EXPECT_EQ(formatRinggit(-3), QStringLiteral("RM -3.00"));
    QLocale::setDefault(previous);
}

TEST(IsoDateTextTest, GivesTheLocalCalendarDate) {
    // The tests run in Malaysian time (UTC+8).
    const QDateTime lateEvening(QDate(2025, 3, 7), QTime(23, 59, 59));
    // 16:30 UTC is 00:30 on the next day at UTC+8, so 6 March becomes 7 March.
    const QDateTime utcAfternoonBefore(QDate(2025, 3, 6), QTime(16, 30), QTimeZone::utc());
    const QDateTime earlyMorning(QDate(2025, 1, 1), QTime(0, 0));
    const Case<QDateTime> cases[] = {
        {lateEvening, "2025-03-07"},
        {utcAfternoonBefore, "2025-03-07"},
        {earlyMorning, "2025-01-01"},
    };
    for (const auto& [moment, text] : cases) {
        EXPECT_EQ(isoDateText(moment), QString::fromLatin1(text))
            << moment.toString(Qt::ISODate).toStdString();
    }
}

}  // namespace
