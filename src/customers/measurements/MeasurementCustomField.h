#pragma once

#include <QString>

enum class MeasurementCustomFieldType { number, text };

// A measurement field of the shop's own, next to the built-in ones.
struct MeasurementCustomField {
    QString id;
    QString label;
    MeasurementCustomFieldType type = MeasurementCustomFieldType::number;

    bool operator==(const MeasurementCustomField&) const = default;
};
