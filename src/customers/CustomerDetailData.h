#pragma once

#include "data/OrderLines.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrdersTable.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// One customer's orders and measurement profiles, as the customer detail hands them to its summary
// and orders card.
struct CustomerDetailData {
    std::vector<OrderSummary> orders;
    std::vector<MeasurementProfile> profiles;
};

// The labels of the customer's own profiles, by profile id.
ProfileLabels profileLabelsOf(const CustomerDetailData& data);

// The sum of the positive balances of every order, whatever its status; a balance that is not a number
// is skipped.
double customerOutstandingBalance(const CustomerDetailData& data);

int activeOrderCount(const std::vector<OrderSummary>& orders);
