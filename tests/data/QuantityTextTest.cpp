/*
 * Checks how a quantity is turned into text, including values that are not finite and those that
 * rounding makes whole.
 */
#include "data/QuantityText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
    double value;
    const char* text;
};

TEST(FormatQuantityTest, WholeNumbersLoseTheirDecimalsAndOthersKeepAtMostThree) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Zero and anything below it reads as "1". Others are rounded to three decimals and lose
    // trailing zeros: 0.3333333 gives "0.333", and 100.0004 gives "100". Large values are written
    // out without an exponent.
    const Case cases[] = {
        {nan, "NaN"},
        {0, "1"},
        {-2, "1"},
        {-infinity, "1"},
        {2, "2"},
        {2.5, "2.5"},
        {1.25, "1.25"},
        {0.3333333, "0.333"},
        {1 + 1e-10, "1"},
        {3 - 1e-10, "3"},
        {2.0000001, "2"},
        {0.1 + 0.2, "0.3"},
        {10.0000001, "10"},
        {100.0004, "100"},
        {250.05, "250.05"},
        {1e15, "1000000000000000"},
        {infinity, "Infinity"},
    };
    for (const auto& [quantity, text] : cases) {
        EXPECT_EQ(formatQuantity(quantity), QString::fromLatin1(text)) << "quantity " << quantity;
    }
}

}  // namespace
