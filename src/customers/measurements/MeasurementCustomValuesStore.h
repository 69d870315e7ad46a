#pragma once

#include "platform/core/Provider.h"

#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>

// The values profiles hold for the shop's own measurement fields, for all profiles at once.
class MeasurementCustomValuesStore {
public:
    virtual ~MeasurementCustomValuesStore() = default;

    // Every profile's member as stored (a JSON object); an empty object when nothing readable is stored.
    virtual nlohmann::ordered_json readAllCustomValues() const = 0;
    // Custom field id → text for one profile; empty when the profile has none.
    virtual QMap<QString, QString> readProfileCustomValues(std::int64_t profileId) const = 0;
    // Replaces the profile's values with the non-blank pairs given (trimmed); no pair left removes the
    // profile's member. The other profiles keep theirs.
    virtual void writeProfileCustomValues(std::int64_t profileId, const QMap<QString, QString>& values) = 0;
};

extern const Provider<MeasurementCustomValuesStore> measurementCustomValuesStoreProvider;
