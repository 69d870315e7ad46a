/*
 * Checks that parseMeasurementText turns typed text into a double or nothing, and that
 * measurementText writes a double as text which the parser reads back as the same number.
 */
#include "customers/measurements/MeasurementProfileFields.h"

#include <gtest/gtest.h>

namespace {

TEST(MeasurementTextTest, ReadsOnlyDecimalLiteralsWithAPoint) {
    const struct {
        const char* text;
        // Empty means refused, not zero: 1e999 gives nothing because it is past the range of a
        // double.
        std::optional<double> expected;
    } cases[] = {
        {"36", 36},  {"36.5", 36.5}, {" 36.5 ", 36.5}, {".5", 0.5},  {"3.65e1", 36.5}, {"-2", -2},
        {"+2.", 2},  {"36,5", {}},   {"36 cm", {}},    {"abc", {}},  {"", {}},         {"nan", {}},
        {"inf", {}}, {"1e999", {}},  {"٣٦", {}},       {"0x10", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseMeasurementText(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(MeasurementTextTest, ShowsTheShortestTextThatReadsBackKeepingAPointOnWholeNumbers) {
    EXPECT_EQ(measurementText(36), QStringLiteral("36.0"));
    EXPECT_EQ(measurementText(36.5), QStringLiteral("36.5"));
    EXPECT_EQ(measurementText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    // Equality is exact, so a writer rounding 0.1 + 0.2 to 0.3 would fail.
    for (double value : {36.0, 36.5, 0.1 + 0.2, 1e-7, 123456.789}) {
        EXPECT_EQ(parseMeasurementText(measurementText(value)), value);
    }
}

}  // namespace
