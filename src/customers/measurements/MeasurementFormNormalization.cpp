/*
 * Rebuilds a layout in steps that depend on each other. The custom fields are settled first, since
 * together with the built-in ones they decide which field ids are allowed; the allowed ids then
 * filter both the overall order and the sections. Fields that no section holds are added to the
 * last one, and the final order is read back from the finished sections. Ids are trimmed before
 * they are compared, so spaces around an id do not make it a different one.
 */
#include "customers/measurements/MeasurementFormNormalization.h"

#include "customers/measurements/DefaultMeasurementFields.h"

#include <QSet>

namespace {

// Appends ids not added before, remembering each so later calls skip it too.
class UniqueIdList {
public:
    bool contains(const QString& id) const { return seen_.contains(id); }
    void append(const QString& id) {
        if (!seen_.contains(id)) {
            seen_.insert(id);
            ids_.append(id);
        }
    }
    const QStringList& ids() const { return ids_; }

private:
    // Holds the same ids as ids_, for quick lookup; ids_ keeps the order in which they were added.
    // Both change together in append.
    QSet<QString> seen_;
    QStringList ids_;
};

// Drops a field whose id or label is blank after trimming. The trimmed copy is kept because its id
// must match the trimmed ids of the sections and the order.
QList<MeasurementCustomField> retainedCustomFields(const QList<MeasurementCustomField>& fields) {
    QList<MeasurementCustomField> retained;
    for (const MeasurementCustomField& field : fields) {
        const MeasurementCustomField trimmed{field.id.trimmed(), field.label.trimmed(), field.type};
        if (!trimmed.id.isEmpty() && !trimmed.label.isEmpty()) {
            retained.append(trimmed);
        }
    }
    return retained;
}

QSet<QString> allowedIds(const QList<MeasurementCustomField>& customFields) {
    QSet<QString> allowed(defaultMeasurementFieldIds().cbegin(), defaultMeasurementFieldIds().cend());
    for (const MeasurementCustomField& field : customFields) {
        allowed.insert(field.id);
    }
    return allowed;
}

// The given order without foreign ids or repeats, then the built-in and custom fields it missed.
QStringList workingOrder(const QStringList& orderedFieldIds, const QSet<QString>& allowed,
                         const QList<MeasurementCustomField>& customFields) {
    // With built-in fields a, b, c and a custom field d, the given order c, x, c becomes c, a, b,
    // d: x is not allowed, the second c is a repeat, and the rest follow in their own order.
    UniqueIdList order;
    for (const QString& raw : orderedFieldIds) {
        const QString id = raw.trimmed();
        if (allowed.contains(id)) {
            order.append(id);
        }
    }
    for (const QString& id : defaultMeasurementFieldIds()) {
        order.append(id);
    }
    for (const MeasurementCustomField& field : customFields) {
        order.append(field.id);
    }
    return order.ids();
}

// Keeps the first section of each id; a field belongs to the first place where it occurs.
QList<MeasurementFormSection> repairedSections(const QList<MeasurementFormSection>& given,
                                               const QSet<QString>& allowed) {
    QList<MeasurementFormSection> sections;
    QSet<QString> sectionIds;
    // Shared by all sections, so a field claimed by one is skipped in later ones: waist, hip
    // followed by hip, chest leaves chest alone in the second. A section that ends up without
    // fields is still kept.
    UniqueIdList taken;
    for (const MeasurementFormSection& section : given) {
        const QString id = section.id.trimmed();
        // The fields of a skipped section are not marked as taken. A later section can still claim
        // them; otherwise appendLeftovers puts them in the last one.
        if (id.isEmpty() || sectionIds.contains(id)) {
            continue;
        }
        sectionIds.insert(id);
        const QString name = section.name.trimmed();
        MeasurementFormSection repaired{id, name.isEmpty() ? QStringLiteral("Section") : name, {}};
        for (const QString& raw : section.fieldIds) {
            const QString fieldId = raw.trimmed();
            if (allowed.contains(fieldId) && !taken.contains(fieldId)) {
                taken.append(fieldId);
                repaired.fieldIds.append(fieldId);
            }
        }
        sections.append(repaired);
    }
    return sections;
}

// A layout that was never arranged gets the default sections; anything else keeps its order in one.
QList<MeasurementFormSection> fallbackSections(const MeasurementFormCustomization& given,
                                               const QList<MeasurementCustomField>& customFields,
                                               const QStringList& order) {
    if (given.hiddenDefaultFieldIds.isEmpty() && customFields.isEmpty() &&
        isDefaultMeasurementFieldOrder(order)) {
        return defaultMeasurementFormCustomization().sections;
    }
    // The single section takes the complete order, so nothing is left over for appendLeftovers.
    return {MeasurementFormSection{QStringLiteral("measurements"), QStringLiteral("Measurements"), order}};
}

// Needs at least one section, because last() is not valid on an empty list; the fallback before
// the call provides it. For the order a, b, c, d and sections holding b and c, the second section
// becomes c, a, d.
void appendLeftovers(QList<MeasurementFormSection>& sections, const QStringList& order) {
    QSet<QString> held;
    for (const MeasurementFormSection& section : sections) {
        held.unite(QSet<QString>(section.fieldIds.cbegin(), section.fieldIds.cend()));
    }
    for (const QString& id : order) {
        if (!held.contains(id)) {
            sections.last().fieldIds.append(id);
        }
    }
}

// Custom field ids are filtered out here, so the hidden list can name built-in fields alone, each
// once.
QStringList builtInHiddenIds(const QStringList& hidden) {
    UniqueIdList ids;
    for (const QString& raw : hidden) {
        const QString id = raw.trimmed();
        if (isDefaultMeasurementFieldId(id)) {
            ids.append(id);
        }
    }
    return ids.ids();
}

}  // namespace

MeasurementFormCustomization normalizeMeasurementFormCustomization(
    const MeasurementFormCustomization& layout) {
    MeasurementFormCustomization normalized;
    normalized.customFields = retainedCustomFields(layout.customFields);
    // Built from the retained fields and not the given ones, so the id of a dropped custom field
    // counts as foreign in the sections and the order.
    const QSet<QString> allowed = allowedIds(normalized.customFields);
    const QStringList order = workingOrder(layout.orderedFieldIds, allowed, normalized.customFields);

    normalized.sections = repairedSections(layout.sections, allowed);
    if (normalized.sections.isEmpty()) {
        normalized.sections = fallbackSections(layout, normalized.customFields, order);
    }
    appendLeftovers(normalized.sections, order);

    // The order comes from the sections and not from the working order, so where the two disagree
    // the sections win. The working order just places leftovers and fills the fallback.
    for (const MeasurementFormSection& section : normalized.sections) {
        normalized.orderedFieldIds.append(section.fieldIds);
    }
    normalized.hiddenDefaultFieldIds = builtInHiddenIds(layout.hiddenDefaultFieldIds);
    return normalized;
}
