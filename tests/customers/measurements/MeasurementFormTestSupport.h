#pragma once

#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementFormCustomization.h"
#include "customers/measurements/MeasurementFormJson.h"
#include "platform/core/Clock.h"

#include <ostream>

// Readable failure messages: the layout as it is, without the normalisation toJson applies.
inline void PrintTo(const MeasurementFormCustomization& layout, std::ostream* out) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const MeasurementFormSection& section : layout.sections) {
        sections.push_back(toJson(section));
    }
    nlohmann::ordered_json customFields = nlohmann::ordered_json::array();
    for (const MeasurementCustomField& field : layout.customFields) {
        customFields.push_back(toJson(field));
    }
    *out << nlohmann::ordered_json{{"sections", sections},
                                   {"orderedFieldIds", layout.orderedFieldIds.join(',').toStdString()},
                                   {"hiddenDefaultFieldIds",
                                    layout.hiddenDefaultFieldIds.join(',').toStdString()},
                                   {"customFields", customFields}}
                .dump();
}

inline void PrintTo(const MeasurementFormSection& section, std::ostream* out) {
    *out << toJson(section).dump();
}

// Built-in ids by position in the default order.
inline QStringList builtInIds(qsizetype from, qsizetype count = -1) {
    return defaultMeasurementFieldIds().mid(from, count);
}

inline QStringList builtInIdsWithout(const QStringList& removed) {
    QStringList ids = defaultMeasurementFieldIds();
    for (const QString& id : removed) {
        ids.removeAll(id);
    }
    return ids;
}

// Wall time frozen at a chosen instant, so made ids are predictable.
class FixedClock : public Clock {
public:
    explicit FixedClock(qint64 msecsSinceEpoch) : now_(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch)) {}
    QDateTime now() const override { return now_; }

private:
    QDateTime now_;
    ProgramInstance<Clock>::ScopedOverride override_{*this};
};
