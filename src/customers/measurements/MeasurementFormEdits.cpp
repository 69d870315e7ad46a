/*
 * Implements each edit of the form layout as a function that leaves its input alone and returns a
 * new layout. An edit copies the layout, changes the copy and passes it through
 * normalizeMeasurementFormCustomization. None of them updates orderedFieldIds by hand:
 * normalisation brings it back in line with the sections. Most requests that make no sense, such
 * as a blank name or a move past the end, return the input as it is.
 */
#include "customers/measurements/MeasurementFormEdits.h"

#include "customers/measurements/MeasurementFormNormalization.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace {

// The prefix and the current time in milliseconds; counted up past ids already in the layout, so two
// made within one millisecond still differ.
QString newId(const QString& prefix, const QStringList& existing) {
    qint64 stamp = appClock().now().toMSecsSinceEpoch();
    // With the clock at 1000 and custom_1000 and custom_1001 taken, the loop ends at custom_1002.
    while (existing.contains(prefix + QString::number(stamp))) {
        ++stamp;
    }
    return prefix + QString::number(stamp);
}

// Returns -1 when no section has the id; callers check for that before indexing.
qsizetype indexOfSection(const MeasurementFormCustomization& layout, const QString& sectionId) {
    const auto found =
        std::find_if(layout.sections.cbegin(), layout.sections.cend(),
                     [&](const MeasurementFormSection& section) { return section.id == sectionId; });
    return found == layout.sections.cend() ? -1 : found - layout.sections.cbegin();
}

template <class List>
bool canMove(const List& list, qsizetype position, int step) {
    // The start is checked as well as the target: a position of -1, which indexOf gives for a
    // missing field, plus a step of 1 would land on a valid 0. In a list of three, position 2 with
    // step 1 fails because 3 < 3 is false.
    return position >= 0 && position < list.size() && position + step >= 0 && position + step < list.size();
}

QStringList sectionIds(const MeasurementFormCustomization& layout) {
    QStringList ids;
    for (const MeasurementFormSection& section : layout.sections) {
        ids.append(section.id);
    }
    return ids;
}

QStringList customFieldIds(const MeasurementFormCustomization& layout) {
    QStringList ids;
    for (const MeasurementCustomField& field : layout.customFields) {
        ids.append(field.id);
    }
    return ids;
}

}  // namespace

MeasurementFormCustomization moveFieldInSection(const MeasurementFormCustomization& layout,
                                                const QString& sectionId, const QString& fieldId, int step) {
    const qsizetype sectionIndex = indexOfSection(layout, sectionId);
    if (sectionIndex < 0) {
        return layout;
    }
    const qsizetype position = layout.sections[sectionIndex].fieldIds.indexOf(fieldId);
    if (!canMove(layout.sections[sectionIndex].fieldIds, position, step)) {
        return layout;
    }
    MeasurementFormCustomization changed = layout;
    // The position found in the original also holds for the untouched copy. For fields a, b, c,
    // moving position 2 by -1 gives a, c, b.
    changed.sections[sectionIndex].fieldIds.move(position, position + step);
    return normalizeMeasurementFormCustomization(changed);
}

// The field goes to the end of the target section. Nothing changes when no section holds it or
// when it is already in the target.
MeasurementFormCustomization moveFieldToSection(const MeasurementFormCustomization& layout,
                                                const QString& fieldId, const QString& targetSectionId) {
    const auto source = std::find_if(
        layout.sections.cbegin(), layout.sections.cend(),
        [&](const MeasurementFormSection& section) { return section.fieldIds.contains(fieldId); });
    if (source == layout.sections.cend() || source->id == targetSectionId) {
        return layout;
    }
    const QString sourceId = source->id;
    MeasurementFormCustomization changed = layout;
    // If no section has the target id, the field is taken out of its source and added nowhere, so
    // its place is then left to normalisation.
    for (MeasurementFormSection& section : changed.sections) {
        if (section.id == sourceId) {
            section.fieldIds.removeAll(fieldId);
        }
        if (section.id == targetSectionId) {
            section.fieldIds.append(fieldId);
        }
    }
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization setDefaultFieldVisible(const MeasurementFormCustomization& layout,
                                                    const QString& fieldId, bool visible) {
    MeasurementFormCustomization changed = layout;
    if (visible) {
        changed.hiddenDefaultFieldIds.removeAll(fieldId);
    } else if (!changed.hiddenDefaultFieldIds.contains(fieldId)) {
        changed.hiddenDefaultFieldIds.append(fieldId);
    }
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization addCustomField(const MeasurementFormCustomization& layout, const QString& label,
                                            const QString& sectionId, MeasurementCustomFieldType type) {
    if (label.trimmed().isEmpty()) {
        return layout;
    }
    // The id is compared with the other custom fields only; no built-in id starts with this
    // prefix.
    const QString id = newId(QStringLiteral("custom_"), customFieldIds(layout));
    MeasurementFormCustomization changed = layout;
    changed.customFields.append(MeasurementCustomField{id, label, type});
    // The field goes to the end of the first section with this id. With no match it exists only in
    // customFields until normalisation.
    for (MeasurementFormSection& section : changed.sections) {
        if (section.id == sectionId) {
            section.fieldIds.append(id);
            break;
        }
    }
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization deleteCustomField(const MeasurementFormCustomization& layout,
                                               const QString& fieldId) {
    MeasurementFormCustomization changed = layout;
    changed.customFields.removeIf([&](const MeasurementCustomField& field) { return field.id == fieldId; });
    // The id has to leave the sections as well as customFields, or a section would still refer to
    // a field that has no definition.
    for (MeasurementFormSection& section : changed.sections) {
        section.fieldIds.removeAll(fieldId);
    }
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization addSection(const MeasurementFormCustomization& layout, const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return layout;
    }
    MeasurementFormCustomization changed = layout;
    // The new section starts empty and goes last, where the customisation screen looks for it to
    // mark it open.
    changed.sections.append(
        MeasurementFormSection{newId(QStringLiteral("section_"), sectionIds(layout)), trimmed, {}});
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization renameSection(const MeasurementFormCustomization& layout,
                                           const QString& sectionId, const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return layout;
    }
    MeasurementFormCustomization changed = layout;
    for (MeasurementFormSection& section : changed.sections) {
        if (section.id == sectionId) {
            // Only the name changes. The id stays, so the section keeps its fields and its open or
            // closed state on the screen.
            section.name = trimmed;
        }
    }
    return normalizeMeasurementFormCustomization(changed);
}

// Works on an index, not an id, so position has to come from this same layout.
MeasurementFormCustomization moveSection(const MeasurementFormCustomization& layout, int position, int step) {
    if (!canMove(layout.sections, position, step)) {
        return layout;
    }
    MeasurementFormCustomization changed = layout;
    changed.sections.move(position, position + step);
    return normalizeMeasurementFormCustomization(changed);
}

MeasurementFormCustomization deleteSection(const MeasurementFormCustomization& layout,
                                           const QString& sectionId) {
    const qsizetype index = indexOfSection(layout, sectionId);
    // The last remaining section cannot be deleted, as its fields would have no section to go to.
    if (index < 0 || layout.sections.size() < 2) {
        return layout;
    }
    MeasurementFormCustomization changed = layout;
    const MeasurementFormSection removed = changed.sections.takeAt(index);
    // The fields go, in their order, to the end of the section before. With A, B, C, deleting C
    // (index 2) gives them to B at index 1; deleting A gives them to B, which has moved up to
    // index 0.
    changed.sections[index == 0 ? 0 : index - 1].fieldIds.append(removed.fieldIds);
    return normalizeMeasurementFormCustomization(changed);
}
