#pragma once

#include "customers/measurements/MeasurementCustomValuesStore.h"

// All profiles' custom values as one compact JSON object under one preference key:
// {"<profile id>":{"<custom field id>":"<text>",…},…}.
class PreferenceMeasurementCustomValuesStore : public MeasurementCustomValuesStore {
public:
    static QString preferenceKey() { return QStringLiteral("measurement_profile_custom_values_v1"); }

    nlohmann::ordered_json readAllCustomValues() const override;
    QMap<QString, QString> readProfileCustomValues(std::int64_t profileId) const override;
    void writeProfileCustomValues(std::int64_t profileId, const QMap<QString, QString>& values) override;
};
