/*
 * Keeps one listing as JSON text under a single preference key. load() turns unreadable content
 * into none, so callers handle a damaged copy like a missing one, and save() overwrites the whole
 * text.
 */
#include "directory/DirectoryListingStore.h"

#include "platform/core/PreferenceStore.h"

namespace {

const QString key = QStringLiteral("directory_listing_v1");

}  // namespace

const Provider<DirectoryListingStore> directoryListingStoreProvider{
    "directoryListingStoreProvider",
    [](ProviderScope&) { return std::make_unique<DirectoryListingStore>(); }};

std::optional<DirectoryListing> DirectoryListingStore::load() const {
    // A preference that was never set goes through the parser as empty text and needs no branch of
    // its own.
    const std::optional<Json> object =
        parseJsonObject(preferenceStore().getString(key).value_or(QString()).toUtf8());
    if (!object) {
        return std::nullopt;
    }
    try {
        return DirectoryListing::fromJson(*object);
    } catch (const DirectoryListingFormatError&) {
        return std::nullopt;
    }
}

void DirectoryListingStore::save(const DirectoryListing& listing) const {
    preferenceStore().setString(key, QString::fromStdString(listing.toJson().dump()));
}
