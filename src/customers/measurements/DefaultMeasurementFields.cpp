/*
 * Keeps the built-in fields and sections in compile-time tables and derives the id list, the
 * labels and the default layout from them. Lookups by id scan the field table from the start. The
 * order of its rows is also the order of the default form, so adding, removing or moving a row
 * changes what counts as the default order.
 */
#include "customers/measurements/DefaultMeasurementFields.h"

#include <array>

namespace {

// The Malay label comes before the English one. sectionId has to equal the id of a defaultSections
// row, or defaultMeasurementFormCustomization puts the field in no section.
struct DefaultField {
    const char* id;
    const char* sectionId;
    const char* malayLabel;
    const char* englishLabel;
};

// Some ids name an older meaning of the field (chestLegacy, underbust, trouserWaist…): profiles store
// their values under these ids, so the ids stay while the labels say what the shop measures today.
constexpr std::array<DefaultField, 29> defaultFields{{
    {"head", "body", "Lilit kepala", "Head circumference"},
    {"neck", "body", "Leher", "Neck"},
    {"shoulderWidth", "body", "Bahu", "Shoulder width"},
    {"shoulderToBust", "body", "Bahu ke mercu", "Shoulder to bust point"},
    {"chestCircumferenceNew", "body", "Ukur lilit dada", "Bust / chest circumference"},
    {"frontChestWidth", "body", "Bidang dada depan", "Front chest width"},
    {"backChestWidthNew", "body", "Bidang dada belakang", "Back chest width"},
    {"bustToBust", "body", "Mercu ke mercu", "Bust point to bust point"},
    {"shoulderToWaist", "body", "Bahu ke pinggang (depan)", "Shoulder to waist (front)"},
    {"shoulderToWaistBack", "body", "Bahu ke pinggang (belakang)", "Shoulder to waist (back)"},
    {"shoulderToHem", "body", "Labuh jubah/dress", "Dress length (shoulder to hem)"},
    {"chestDepth", "body", "Labuh baju", "Top length"},
    {"armhole", "arms", "Ketiak", "Armhole"},
    {"bicep", "arms", "Lilit Lengan atas", "Upper arm circumference"},
    {"elbow", "arms", "Lilit Siku", "Elbow circumference"},
    {"chestLegacy", "arms", "Panjang Siku", "Sleeve length to elbow"},
    {"wrist", "arms", "Pergelangan tangan", "Wrist circumference"},
    {"sleeveLength", "arms", "Labuh tangan", "Sleeve length"},
    {"backWidthLegacy", "arms", "Bukaan tangan", "Sleeve opening"},
    {"underbust", "arms", "Tangan zip/wudhuk", "Sleeve zip opening (wudhu)"},
    {"trouserWaist", "arms", "Cuff", "Cuff width"},
    {"waist", "waist_down", "Pinggang", "Waist"},
    {"hip", "waist_down", "Punggung", "Hip"},
    {"riseBack", "waist_down", "Pinggang ke punggung", "Waist to hip"},
    {"thigh", "waist_down", "Peha", "Thigh circumference"},
    {"knee", "waist_down", "Lutut", "Knee circumference"},
    {"riseFront", "waist_down", "Cawat", "Crotch rise"},
    {"outseam", "waist_down", "Labuh kain/seluar", "Skirt/pants length"},
    {"legOpening", "waist_down", "Bukaan kaki seluar", "Leg opening"},
}};

struct DefaultSection {
    const char* id;
    const char* name;
};

// English in both languages: these names become the shop's own once the layout is stored.
constexpr std::array<DefaultSection, 3> defaultSections{{
    {"body", "Body"},
    {"arms", "Arms"},
    {"waist_down", "Waist Down"},
}};

// Returns a pointer into the static table, valid for the whole run and not to be freed, or null
// when no row has this id.
const DefaultField* findDefaultField(const QString& id) {
    for (const DefaultField& field : defaultFields) {
        if (id == QLatin1String(field.id)) {
            return &field;
        }
    }
    return nullptr;
}

}  // namespace

const QStringList& defaultMeasurementFieldIds() {
    // Built on the first call and shared afterwards, so callers may keep the returned reference.
    static const QStringList ids = [] {
        QStringList list;
        for (const DefaultField& field : defaultFields) {
            list.append(QString::fromLatin1(field.id));
        }
        return list;
    }();
    return ids;
}

bool isDefaultMeasurementFieldId(const QString& id) {
    return findDefaultField(id) != nullptr;
}

QString defaultMeasurementFieldLabel(const QString& id, const AppLocalizations& localizations) {
    const DefaultField* field = findDefaultField(id);
    if (field == nullptr) {
        return id;
    }
    // pick gets the English text first, the reverse of the table's column order.
    return localizations.pick(QString::fromUtf8(field->englishLabel), QString::fromUtf8(field->malayLabel));
}

// Compares length and position by position: the same ids with two of them swapped give false.
bool isDefaultMeasurementFieldOrder(const QStringList& ids) {
    return ids == defaultMeasurementFieldIds();
}

MeasurementFormCustomization defaultMeasurementFormCustomization() {
    MeasurementFormCustomization layout;
    for (const DefaultSection& section : defaultSections) {
        MeasurementFormSection made{QString::fromLatin1(section.id), QString::fromLatin1(section.name), {}};
        for (const DefaultField& field : defaultFields) {
            // Compares the characters; == on these pointers would compare addresses.
            if (qstrcmp(field.sectionId, section.id) == 0) {
                made.fieldIds.append(QString::fromLatin1(field.id));
            }
        }
        layout.sections.append(made);
    }
    // Equals the sections' ids joined together only because the table's rows are grouped by
    // section, in section order: 12 for body, 9 for arms, 8 for waist_down. A row placed outside
    // its group would break that.
    layout.orderedFieldIds = defaultMeasurementFieldIds();
    return layout;
}
