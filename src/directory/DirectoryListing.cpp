/*
 * Converts a listing to and from its JSON form and makes changed copies of it. toJson writes one
 * fixed set of keys, while fromJson also reads other spellings, so the same reader serves cached
 * copies and service answers. Reading follows two policies: firstNonEmptyText accepts what has a
 * usable text form and trims it, while exactText takes strings unchanged and throws on other
 * types.
 */
#include "directory/DirectoryListing.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

using TextField = std::pair<const char*, QString DirectoryListing::*>;

// The fields read as plain text under their own name.
const std::array plainTextFields{
    TextField{"shopName", &DirectoryListing::shopName},
    TextField{"address", &DirectoryListing::address},
    TextField{"postcode", &DirectoryListing::postcode},
    TextField{"city", &DirectoryListing::city},
    TextField{"state", &DirectoryListing::state},
    TextField{"contactNumber", &DirectoryListing::contactNumber},
    TextField{"facebook", &DirectoryListing::facebook},
    TextField{"instagram", &DirectoryListing::instagram},
    TextField{"tiktok", &DirectoryListing::tiktok},
    TextField{"services", &DirectoryListing::services},
};

Json jsonOf(const QString& text) {
    return text.toStdString();
}

// An empty optional becomes JSON null, so its key still appears in the output. Text needs the
// QString overload, whereas numbers convert to Json directly.
template <class T>
Json jsonOf(const std::optional<T>& value) {
    if (!value) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, QString>) {
        return jsonOf(*value);
    } else {
        return *value;
    }
}

// Gives none when valueAt finds no value, but throws on a number, object or other type. The text
// is not trimmed, so spaces the user typed survive a round trip through the cache.
std::optional<QString> exactText(const Json& object, const char* key) {
    const Json* value = valueAt(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw DirectoryListingFormatError(
            QStringLiteral("The listing's \"%1\" is not text.").arg(QLatin1String(key)));
    }
    return QString::fromStdString(value->get_ref<const std::string&>());
}

}  // namespace

// Blank candidates are passed over, not returned: for the values "  " and " u7 " the result is
// "u7". The fallback is returned as it is, without trimming.
QString firstNonEmptyText(std::initializer_list<const Json*> values, const QString& fallback) {
    for (const Json* value : values) {
        const QString text = value ? jsonTextForm(*value).trimmed() : QString();
        if (!text.isEmpty()) {
            return text;
        }
    }
    return fallback;
}

Json DirectoryListing::toJson() const {
    return Json{
        {"id", jsonOf(id)},
        {"userId", jsonOf(userId)},
        {"status", jsonOf(status)},
        {"reviewNotes", jsonOf(reviewNotes)},
        {"version", jsonOf(version)},
        {"createdAtIso", jsonOf(createdAtIso)},
        {"publishedAtIso", jsonOf(publishedAtIso)},
        {"shopName", jsonOf(shopName)},
        {"logoUrl", jsonOf(logoUrl)},
        {"logoPath", jsonOf(logoPath)},
        {"address", jsonOf(address)},
        {"postcode", jsonOf(postcode)},
        {"city", jsonOf(city)},
        {"state", jsonOf(state)},
        {"latitude", jsonOf(latitude)},
        {"longitude", jsonOf(longitude)},
        {"contactNumber", jsonOf(contactNumber)},
        {"facebook", jsonOf(facebook)},
        {"instagram", jsonOf(instagram)},
        {"tiktok", jsonOf(tiktok)},
        {"services", jsonOf(services)},
        {"updatedAtIso", jsonOf(updatedAtIso)},
    };
}

DirectoryListing DirectoryListing::fromJson(const Json& object) {
    DirectoryListing listing;
    // firstNonEmptyText returns a plain QString, so after reading, id holds a value even when the
    // key is missing: an empty string, not none. The same goes for userId, createdAtIso and
    // publishedAtIso.
    listing.id = firstNonEmptyText({valueAt(object, "id")});
    listing.userId = firstNonEmptyText({valueAt(object, "userId"), valueAt(object, "user_id")});
    listing.status = firstNonEmptyText({valueAt(object, "status")}, QStringLiteral("draft"));
    listing.reviewNotes =
        firstNonEmptyText({valueAt(object, "reviewNotes"), valueAt(object, "review_notes")});
    const Json* version = valueAt(object, "version");
    // The rounding handed over cuts toward zero, so 3.9 would count as version 3.
    listing.version =
        version ? wholeNumberOf(*version, [](double v) { return std::trunc(v); }) : std::nullopt;
    // The key without "Iso" is tried first; the second is the one toJson writes, which lets a
    // cached listing be read back.
    listing.createdAtIso = firstNonEmptyText({valueAt(object, "createdAt"), valueAt(object, "createdAtIso")});
    listing.publishedAtIso =
        firstNonEmptyText({valueAt(object, "publishedAt"), valueAt(object, "publishedAtIso")});
    listing.logoUrl = firstNonEmptyText({valueAt(object, "logoUrl"), valueAt(object, "logo_url")});
    for (auto [key, field] : {std::pair{"latitude", &DirectoryListing::latitude},
                              std::pair{"longitude", &DirectoryListing::longitude}}) {
        const Json* value = valueAt(object, key);
        listing.*field = value ? realNumberOf(*value) : std::nullopt;
    }
    // These two stay optional, so an absent value remains distinct from an empty text. The plain
    // text fields below lose that difference and become empty.
    listing.logoPath = exactText(object, "logoPath");
    listing.updatedAtIso = exactText(object, "updatedAtIso");
    for (const auto& [key, field] : plainTextFields) {
        listing.*field = exactText(object, key).value_or(QString());
    }
    return listing;
}

DirectoryListing DirectoryListing::copyWith(const ListingLogoChange& change) const {
    DirectoryListing copy = *this;
    // An address that is given but empty still counts as a change and blanks the old one; only
    // nullopt keeps it.
    if (change.logoUrl) {
        copy.logoUrl = *change.logoUrl;
    }
    if (change.clearLogoPath) {
        copy.logoPath.reset();
    } else if (change.logoPath) {
        copy.logoPath = change.logoPath;
    }
    return copy;
}
