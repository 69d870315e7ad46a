/*
 * Turns a form layout into JSON text and back. Writing normalises the layout, then builds nested
 * arrays and objects from it, with one toJson overload for each kind of value. Reading parses the
 * text, collects sections and custom fields through readObjects, and passes the result to
 * normalisation, which mends what lenient reading let through. Two outcomes are kept apart on the
 * way: a missing or odd list counts as empty, while a section or custom field with a text of the
 * wrong kind makes the entire result none.
 */
#include "customers/measurements/MeasurementFormJson.h"

#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementFormNormalization.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Starting from array() matters for an empty list: it is written as [], where a
// default-constructed value would be written as null.
ordered_json idsToJson(const QStringList& ids) {
    ordered_json array = ordered_json::array();
    for (const QString& id : ids) {
        array.push_back(id.toStdString());
    }
    return array;
}

template <class T>
ordered_json toJsonArray(const QList<T>& values) {
    ordered_json array = ordered_json::array();
    for (const T& value : values) {
        array.push_back(toJson(value));
    }
    return array;
}

// Null means the key is absent; a key holding JSON null gives a pointer to that null value, so
// callers check the kind as well. The pointer refers into the object and is valid no longer than
// it.
const json* member(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A string, trimmed; absent or null reads as empty; any other kind makes the text unreadable.
std::optional<QString> readText(const json& object, const char* key) {
    const json* value = member(object, key);
    if (value == nullptr || value->is_null()) {
        return QString();
    }
    if (!value->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(value->get<std::string>()).trimmed();
}

// The string elements of an array, trimmed, without empty ones; anything else reads as no ids.
QStringList readIds(const json& object, const char* key) {
    QStringList ids;
    const json* value = member(object, key);
    if (value == nullptr || !value->is_array()) {
        return ids;
    }
    for (const json& element : *value) {
        if (element.is_string()) {
            const QString id = QString::fromStdString(element.get<std::string>()).trimmed();
            if (!id.isEmpty()) {
                ids.append(id);
            }
        }
    }
    return ids;
}

// A bad type does not make the field unreadable, unlike a bad id or label: an absent type, a
// number or "Text" with a capital all read as number.
MeasurementCustomFieldType readType(const json& object) {
    const json* value = member(object, "type");
    if (value != nullptr && value->is_string() &&
        QString::fromStdString(value->get<std::string>()).trimmed() == QLatin1String("text")) {
        return MeasurementCustomFieldType::text;
    }
    return MeasurementCustomFieldType::number;
}

// The test is for texts of the wrong kind, not for empty ones. An absent id passes as an empty
// string and normalisation then drops the section; an absent name is replaced there. A missing
// "fieldIds" gives a section without fields.
std::optional<MeasurementFormSection> readSection(const json& object) {
    const std::optional<QString> id = readText(object, "id");
    const std::optional<QString> name = readText(object, "name");
    if (!id || !name) {
        return std::nullopt;
    }
    return MeasurementFormSection{*id, *name, readIds(object, "fieldIds")};
}

// An empty id or label passes here too, and normalisation leaves such a field out.
std::optional<MeasurementCustomField> readCustomField(const json& object) {
    const std::optional<QString> id = readText(object, "id");
    const std::optional<QString> label = readText(object, "label");
    if (!id || !label) {
        return std::nullopt;
    }
    return MeasurementCustomField{*id, *label, readType(object)};
}

// Each object element of the array read by readElement; other elements are skipped, and one
// unreadable object makes the whole list unreadable.
template <class T>
std::optional<QList<T>> readObjects(const json& root, const char* key,
                                    std::optional<T> (*readElement)(const json&)) {
    QList<T> values;
    const json* array = member(root, key);
    // A missing list is an empty one, not a failure. In a "sections" array, [5, {"id": "a"}] gives
    // one section because 5 is skipped, whereas [{"id": 3}] gives none for the entire list.
    if (array == nullptr || !array->is_array()) {
        return values;
    }
    for (const json& element : *array) {
        if (!element.is_object()) {
            continue;
        }
        std::optional<T> value = readElement(element);
        if (!value) {
            return std::nullopt;
        }
        values.append(*value);
    }
    return values;
}

}  // namespace

ordered_json toJson(MeasurementCustomFieldType type) {
    return type == MeasurementCustomFieldType::text ? "text" : "number";
}

ordered_json toJson(const MeasurementCustomField& field) {
    return ordered_json{
        {"id", field.id.toStdString()}, {"label", field.label.toStdString()}, {"type", toJson(field.type)}};
}

ordered_json toJson(const MeasurementFormSection& section) {
    return ordered_json{{"id", section.id.toStdString()},
                        {"name", section.name.toStdString()},
                        {"fieldIds", idsToJson(section.fieldIds)}};
}

ordered_json toJson(const MeasurementFormCustomization& layout) {
    // After this, "orderedFieldIds" matches the field ids of the sections read one after the
    // other, so the two written lists cannot disagree.
    const MeasurementFormCustomization normalized = normalizeMeasurementFormCustomization(layout);
    return ordered_json{
        {"sections", toJsonArray(normalized.sections)},
        {"orderedFieldIds", idsToJson(normalized.orderedFieldIds)},
        {"hiddenDefaultFieldIds", idsToJson(normalized.hiddenDefaultFieldIds)},
        {"customFields", toJsonArray(normalized.customFields)},
    };
}

QString toJsonText(const MeasurementFormCustomization& layout) {
    return QString::fromStdString(toJson(layout).dump());
}

std::optional<MeasurementFormCustomization> parseMeasurementFormCustomization(const QString& text) {
    // With exceptions off, a syntax error comes back as a discarded value. It has to be tested
    // before is_object, because a discarded value is not an object either and broken text would
    // then give the default layout.
    const json root = json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        return std::nullopt;
    }
    if (!root.is_object()) {
        return defaultMeasurementFormCustomization();
    }
    const std::optional<QList<MeasurementFormSection>> sections = readObjects(root, "sections", &readSection);
    const std::optional<QList<MeasurementCustomField>> customFields =
        readObjects(root, "customFields", &readCustomField);
    if (!sections || !customFields) {
        return std::nullopt;
    }
    // For the text {} both lists and both id arrays are empty, and normalisation supplies the
    // sections and the field order.
    return normalizeMeasurementFormCustomization(MeasurementFormCustomization{
        *sections, readIds(root, "orderedFieldIds"), readIds(root, "hiddenDefaultFieldIds"), *customFields});
}
