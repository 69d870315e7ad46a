#pragma once

#include "directory/DirectoryListing.h"
#include "platform/core/Provider.h"

#include <optional>

// The last known listing, kept in the preference store under "directory_listing_v1".
class DirectoryListingStore {
public:
    // None for anything that is not a readable listing; never fails.
    std::optional<DirectoryListing> load() const;
    // Replaces the stored copy; throws when the preference file cannot be written.
    void save(const DirectoryListing& listing) const;
};

extern const Provider<DirectoryListingStore> directoryListingStoreProvider;
