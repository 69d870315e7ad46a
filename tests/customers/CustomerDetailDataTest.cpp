/*
 * Checks which balances count towards a customer's outstanding amount.
 */
#include "customers/CustomerDetailData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CustomerDetailDataTest, OutstandingBalanceAddsOnlyPositiveBalances) {
    CustomerDetailData data;
    // 50 and 12.5 make 62.5. Adding the NaN would turn the whole sum into NaN.
    for (double balance : {50.0, 0.0, -10.0, std::nan(""), 12.5}) {
        OrderSummary o;
        o.balance = balance;
        o.status = QStringLiteral("picked up");
        data.orders.push_back(o);
    }
    EXPECT_DOUBLE_EQ(customerOutstandingBalance(data), 62.5);
    EXPECT_EQ(customerOutstandingBalance(CustomerDetailData{}), 0);
}

}  // namespace
