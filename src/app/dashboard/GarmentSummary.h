#pragma once

#include <QString>

// The money collected for one product name and how many bookings went to it.
struct GarmentSummary {
    QString name;
    double collected = 0;
    int count = 0;

    bool operator==(const GarmentSummary&) const = default;
};
