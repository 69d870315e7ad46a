/*
 * Finds the city and state of a postcode in a hash table built from a JSON asset. The first
 * lookup() calls build(), which walks states, cities and postcodes and skips entries without a
 * name or list; later lookups only read the table.
 */
#include "directory/PostcodeLookup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray readBundledAsset() {
    QFile file(QStringLiteral(":/assets/malaysia_postcodes.json"));
    // A file that cannot be opened yields empty bytes, which end as an empty table, not an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text form of a postcode given as text or as a number.
QString postcodeText(const QJsonValue& value) {
    if (value.isString()) {
        return value.toString().trimmed();
    }
    if (value.isDouble()) {
        // Seventeen significant digits print a whole number without exponent or fraction: 50000
        // becomes "50000". JSON numbers cannot start with zero, so a postcode such as 01000 has to
        // be text in the asset.
        return QString::number(value.toDouble(), 'g', 17);
    }
    return {};
}

}  // namespace

const Provider<PostcodeLookup> postcodeLookupProvider("postcodeLookupProvider", [](ProviderScope&) {
    return std::make_unique<PostcodeLookup>();
});

QString postcodeDigits(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        // The comparison accepts ASCII digits only; QChar::isDigit would also let through digits
        // of other scripts, which match no ASCII key.
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
        }
    }
    return digits;
}

PostcodeLookup::PostcodeLookup(AssetLoader loadAsset)
    : loadAsset_(loadAsset ? std::move(loadAsset) : AssetLoader(readBundledAsset)) {}

std::optional<PostcodeEntry> PostcodeLookup::lookup(const QString& postcode) {
    if (!table_) {
        build();
    }
    // "50-000" is looked up as "50000", while "5000" is refused before the table is searched.
    const QString digits = postcodeDigits(postcode);
    if (digits.size() != 5) {
        return std::nullopt;
    }
    const auto found = table_->constFind(digits);
    return found == table_->constEnd() ? std::nullopt : std::optional(*found);
}

void PostcodeLookup::build() {
    // The table exists from here on even if the asset is unusable, so a failed build is not
    // repeated at each lookup.
    table_.emplace();
    // Qt's JSON accessors return empty values on a type mismatch, so malformed input simply leaves
    // the loops nothing to visit.
    const QJsonValue states = QJsonDocument::fromJson(loadAsset_()).object().value(QStringLiteral("states"));
    for (const QJsonValue& stateValue : states.toArray()) {
        const QJsonObject state = stateValue.toObject();
        const QString stateName = state.value(QStringLiteral("name")).toString().trimmed();
        const QJsonValue cities = state.value(QStringLiteral("cities"));
        if (stateName.isEmpty() || !cities.isArray()) {
            continue;
        }
        for (const QJsonValue& cityValue : cities.toArray()) {
            const QJsonObject city = cityValue.toObject();
            const QString cityName = city.value(QStringLiteral("name")).toString().trimmed();
            const QJsonValue postcodes = city.value(QStringLiteral("postcodes"));
            if (cityName.isEmpty() || !postcodes.isArray()) {
                continue;
            }
            for (const QJsonValue& postcode : postcodes.toArray()) {
                const QString text = postcodeText(postcode);
                if (!text.isEmpty()) {
                    // A postcode listed again replaces the earlier entry: the last one wins.
                    table_->insert(text, PostcodeEntry{cityName, stateName});
                }
            }
        }
    }
}
