/*
 * Checks the phone normalisation against a table of inputs and results.
 */
#include "customers/MalaysianPhone.h"

#include <gtest/gtest.h>

namespace {

TEST(MalaysianPhoneTest, NormalisesToSixtyAndTheNationalNumber) {
    // A lone "6" is no prefix yet and becomes "606", while "60" stays. One leading plus goes, a
    // later one remains: "++1" gives "60+1".
    const std::pair<const char*, const char*> cases[] = {
        {"0 1", "601"},
        {"+601", "601"},
        {"01", "601"},
        {"1", "601"},
        {"6", "606"},
        {"60", "60"},
        {"0", "60"},
        {"+", "60"},
        {"++1", "60+1"},
        {"1+2", "601+2"},
        {"abc", ""},
        {"", ""},
        {"012-345 6789", "60123456789"},
        {"+60 12-345 6789", "60123456789"},
        {"12345", "6012345"},
        {"(03) 1234#5678", "60312345678"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(normalizeMalaysianPhone(QString::fromUtf8(input)), QString::fromUtf8(expected)) << input;
    }
}

}  // namespace
