/*
 * Keeps the custom values of all profiles in one stored JSON text, so reading one profile parses
 * the whole text and writing one rewrites it. Both go through readAllCustomValues, which turns
 * missing, blank or unreadable text into an empty object; callers can therefore look up and set
 * members without checking the type.
 */
#include "customers/measurements/PreferenceMeasurementCustomValuesStore.h"

#include "platform/core/PreferenceStore.h"

namespace {

// Text comes back without its quotes, null as an empty string, and other values as their JSON
// text: 92.5 gives "92.5".
QString jsonValueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_null()) {
        return {};
    }
    return QString::fromStdString(value.dump());
}

}  // namespace

nlohmann::ordered_json PreferenceMeasurementCustomValuesStore::readAllCustomValues() const {
    const std::optional<QString> text = preferenceStore().getString(preferenceKey());
    if (!text || text->trimmed().isEmpty()) {
        return nlohmann::ordered_json::object();
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // falls through to the empty one.
    nlohmann::ordered_json all = nlohmann::ordered_json::parse(text->toStdString(), nullptr, false);
    return all.is_object() ? all : nlohmann::ordered_json::object();
}

QMap<QString, QString> PreferenceMeasurementCustomValuesStore::readProfileCustomValues(
    std::int64_t profileId) const {
    const nlohmann::ordered_json all = readAllCustomValues();
    const auto member = all.find(std::to_string(profileId));
    QMap<QString, QString> values;
    if (member == all.end() || !member->is_object()) {
        return values;
    }
    for (const auto& [name, value] : member->items()) {
        // Names that become equal after trimming share one entry, and the later one wins.
        const QString fieldId = QString::fromStdString(name).trimmed();
        if (!fieldId.isEmpty()) {
            values.insert(fieldId, jsonValueText(value));
        }
    }
    return values;
}

void PreferenceMeasurementCustomValuesStore::writeProfileCustomValues(std::int64_t profileId,
                                                                     const QMap<QString, QString>& values) {
    nlohmann::ordered_json all = readAllCustomValues();
    // Starts empty instead of from the stored entry, so a field absent from the given values is
    // dropped.
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString fieldId = it.key().trimmed();
        const QString text = it.value().trimmed();
        if (!fieldId.isEmpty() && !text.isEmpty()) {
            profile[fieldId.toStdString()] = text.toStdString();
        }
    }
    const std::string key = std::to_string(profileId);
    // A profile with only blank values loses its entry; erasing a key that was not there changes
    // nothing.
    if (profile.empty()) {
        all.erase(key);
    } else {
        all[key] = std::move(profile);
    }
    preferenceStore().setString(preferenceKey(), QString::fromStdString(all.dump()));
}
