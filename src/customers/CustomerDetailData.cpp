/*
 * Derives the label lookup, the money still owed and the number of active orders from one
 * customer's loaded rows, without reading the database.
 */
#include "customers/CustomerDetailData.h"

#include "data/OrderStatus.h"

#include <algorithm>

ProfileLabels profileLabelsOf(const CustomerDetailData& data) {
    ProfileLabels labels;
    for (const MeasurementProfile& profile : data.profiles) {
        labels.insert(profile.id, profile.label);
    }
    return labels;
}

double customerOutstandingBalance(const CustomerDetailData& data) {
    double sum = 0;
    for (const OrderSummary& order : data.orders) {
        // A NaN balance fails the comparison and is skipped with the others.
        if (order.balance > 0) {
            sum += order.balance;
        }
    }
    return sum;
}

int activeOrderCount(const std::vector<OrderSummary>& orders) {
    return int(
        std::count_if(orders.begin(), orders.end(), [](const OrderSummary& order) { return isActiveOrder(order); }));
}
